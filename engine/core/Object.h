#pragma once
// Identity and liveness of everything the engine owns. A Ref<T> reads as null once
// its target is gone, so nothing can call into a destroyed object.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/MemoryPool.h"

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : token_(NewToken()) {}
    // A copy is a new object with its own identity.
    Object(const Object&) : token_(NewToken()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { token_->alive = false; }

    // Objects and components come from the engine's free lists, and so do their tokens.
    static void* operator new(std::size_t size) { return MemoryPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { MemoryPool::Release(p, size); }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool IsAlive() const { return token_->alive; }

protected:
    void MarkDead() { token_->alive = false; }

private:
    static std::shared_ptr<LifeToken> NewToken() { return std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>{}); }

    std::shared_ptr<LifeToken> token_;
};

class Transform;

namespace detail {
// A transform lives and dies with its GameObject.
const Object* OwnerOf(const Transform* transform);

template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
        return OwnerOf(p);
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Object*>(p);
    } else {
        return nullptr;
    }
}
}  // namespace detail

// Weak handle to an engine object, a component, or an interface a component implements.
// Targets that are not engine objects (plain test doubles) count as always alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) {
            if (const Object* o = detail::AsObject(p)) token_ = o->lifeToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

    T* get() const { return (ptr_ && (!token_ || token_->alive)) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    // True when the handle was set and its target has since been destroyed.
    bool expired() const { return ptr_ && token_ && !token_->alive; }
    // The address it was made from, alive or not; for identity comparisons only.
    const T* address() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
