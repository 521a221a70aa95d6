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
// Room taken from the system at once for one class, cut into blocks as they are first asked
// for: a new peak of live objects then costs one heap allocation per slab, not one per block.
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

#if !defined(__SANITIZE_ADDRESS__)
// The part of a class's latest slab not yet handed out.
struct Slab {
    char* next;
    char* end;
};
constinit Slab g_slabs[kClasses] = {};
#endif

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
    const std::size_t bytes = cls * kGranule;
#if defined(__SANITIZE_ADDRESS__)
    // One system block each, so the address checker keeps every block's own bounds.
    ++g_systemAllocations;
    return ::operator new(bytes);
#else
    Slab& slab = g_slabs[cls];
    if (slab.next == slab.end) {
        const std::size_t count = kSlabBytes / bytes;
        slab.next = static_cast<char*>(::operator new(count * bytes));
        slab.end = slab.next + count * bytes;
        ++g_systemAllocations;
    }
    void* block = slab.next;
    slab.next += bytes;
    return block;
#endif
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
