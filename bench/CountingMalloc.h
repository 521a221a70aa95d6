#pragma once
// Every malloc-family call of the process, the libraries' own included (OpenSSL's, the C++
// runtime's): the program's malloc, calloc, realloc, the aligned kinds and free take the place
// of the C library's for every shared library too, tally the call and hand it to glibc.
// Include it in one file of a benchmark program only.
#include <cerrno>
#include <atomic>
#include <cstddef>

namespace bench {
inline std::atomic<long long> g_mallocFamilyCalls{0};
inline void CountMallocCall() { g_mallocFamilyCalls.fetch_add(1, std::memory_order_relaxed); }
}  // namespace bench

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    bench::CountMallocCall();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    bench::CountMallocCall();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    bench::CountMallocCall();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    bench::CountMallocCall();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    bench::CountMallocCall();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    bench::CountMallocCall();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    if (!p) return;
    bench::CountMallocCall();
    __libc_free(p);
}
}
