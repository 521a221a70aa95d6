#pragma once
// Free lists by size class for what the engine makes and unmakes all through play:
// objects, components, their life tokens and small arrays. A block given back is handed
// out again for the next request of its class, so play that has warmed up makes and
// destroys objects without the heap. A class with no free block cuts a new one from room
// it takes from the system a slab at a time. Game thread only; nothing is ever given back
// to the system.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class MemoryPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* p, std::size_t size) noexcept;
    // Heap allocations made so far: one per slab (per block in address-checked builds);
    // reuse and cutting from a slab do not count.
    static std::size_t systemAllocations();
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
