#pragma once
// Free lists by size class for what the engine makes and unmakes all through play:
// objects, components, their life tokens and small arrays. A block given back is handed
// out again for the next request of its class, so play that has warmed up makes and
// destroys objects without the heap. A class with no free block cuts a new one from a slab
// of its own, and slabs come from one stretch of address space reserved at the first
// request: the system commits its pages as they are first touched, so a new peak of live
// objects deep into play costs no heap allocation either. Game thread only; nothing is
// ever given back to the system.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class MemoryPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* p, std::size_t size) noexcept;
    // Room that is never given back, 16-byte aligned, from the reserved stretch while it
    // lasts and from the heap after (and always in address-checked builds); for other pools.
    static void* TakeRoom(std::size_t bytes);
    // Heap allocations made for the pools so far: room once the reserved stretch is used up,
    // every block in address-checked builds. Blocks over the largest class go straight to the
    // heap and are not counted here; reuse and cutting never reach the heap.
    static std::size_t systemAllocations();
    // Slabs and other room taken so far, wherever it came from: each one a new peak of
    // what is alive at once.
    static std::size_t roomTaken();
};

template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(MemoryPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { MemoryPool::Release(p, n * sizeof(T)); }
    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }
};

// For lists inside components that every copy fills again (gathered at Start, say).
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
