#include "engine/core/MemoryPool.h"

#include <new>

#if !defined(__SANITIZE_ADDRESS__)
#include <sys/mman.h>
#endif

#include "engine/core/Log.h"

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
// Room one class takes at once, cut into blocks as they are first asked for, so classes
// keep their blocks together.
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

// Address space, not memory: pages are only committed once a block on them is handed out.
constexpr std::size_t kReservedBytes = std::size_t{256} << 20;
struct Reserved {
    char* next = nullptr;
    char* end = nullptr;
    bool tried = false;
};
constinit Reserved g_reserved = {};

void* FromReserved(std::size_t bytes) {
    if (!g_reserved.tried) {
        g_reserved.tried = true;
        void* p = mmap(nullptr, kReservedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                       -1, 0);
        if (p == MAP_FAILED) {
            Debug::LogWarning("MemoryPool: could not reserve address space; slabs come from the heap");
        } else {
            g_reserved.next = static_cast<char*>(p);
            g_reserved.end = g_reserved.next + kReservedBytes;
        }
    }
    if (static_cast<std::size_t>(g_reserved.end - g_reserved.next) < bytes) return nullptr;
    void* room = g_reserved.next;
    g_reserved.next += bytes;
    return room;
}
#endif

// Plain data with no destructor: the lists stay valid to the very end of the process,
// for objects that static destructors let go of.
constinit FreeBlock* g_free[kClasses] = {};
constinit std::size_t g_systemAllocations = 0;
constinit std::size_t g_roomTaken = 0;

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
        slab.next = static_cast<char*>(TakeRoom(count * bytes));
        slab.end = slab.next + count * bytes;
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

void* MemoryPool::TakeRoom(std::size_t bytes) {
    bytes = (bytes + kGranule - 1) / kGranule * kGranule;
    ++g_roomTaken;
#if !defined(__SANITIZE_ADDRESS__)
    if (void* room = FromReserved(bytes)) return room;
#endif
    ++g_systemAllocations;
    return ::operator new(bytes);
}

std::size_t MemoryPool::systemAllocations() { return g_systemAllocations; }

std::size_t MemoryPool::roomTaken() { return g_roomTaken; }

}  // namespace engine
