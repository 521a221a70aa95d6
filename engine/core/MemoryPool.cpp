#include "engine/core/MemoryPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TOVRIN_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TOVRIN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TOVRIN_POISON(p, n) ((void)(p), (void)(n))
#define TOVRIN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;   // the system allocator's own alignment
constexpr std::size_t kClasses = 128;  // blocks up to 2 KiB are pooled; larger ones go to the system

struct FreeBlock {
    FreeBlock* next;
};

// Plain data with no destructor: the lists stay valid to the very end of the process,
// for objects that static destructors let go of.
constinit FreeBlock* g_free[kClasses] = {};
constinit std::size_t g_systemAllocations = 0;

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* MemoryPool::Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size ? size : 1);
    if (cls >= kClasses) return ::operator new(size);
    if (FreeBlock* b = g_free[cls]) {
        TOVRIN_UNPOISON(b, cls * kGranule);
        g_free[cls] = b->next;
        return b;
    }
    ++g_systemAllocations;
    return ::operator new(cls * kGranule);
}

void MemoryPool::Release(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t cls = ClassOf(size ? size : 1);
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = g_free[cls];
    g_free[cls] = b;
    // A read of a destroyed object's memory still trips the address checker in the test build.
    TOVRIN_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), cls * kGranule - sizeof(FreeBlock));
}

std::size_t MemoryPool::systemAllocations() { return g_systemAllocations; }

}  // namespace engine
