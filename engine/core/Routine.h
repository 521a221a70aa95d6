#pragma once
// Routines: timed sequences written as C++20 coroutines, owned by a component and
// stepped once per frame by the engine. Frames come from a pool, so steady play
// allocates nothing.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

class Component;
struct RoutineState;

class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* p, std::size_t size);
    // Slabs of frames, and frames too big to pool, taken so far; reuse does not count.
    static std::size_t roomTaken();
};

enum class WaitKind : uint8_t { None, Seconds, Realtime, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;  // the frame in which the routine suspended
    TimeStamp until = 0;
    bool (*predicate)(void*) = nullptr;
    void* predicateContext = nullptr;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t n) { return RoutineFramePool::Allocate(n); }
        static void operator delete(void* p, std::size_t n) { RoutineFramePool::Release(p, n); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // `co_await Child()` runs the child as part of the caller and resumes the caller when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Handle to a started routine; stale handles (finished or stopped) are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Clear() { *this = RoutineHandle(); }

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineState* s, uint32_t g) : state_(s), generation_(g) {}
    RoutineState* state_ = nullptr;
    uint32_t generation_ = 0;
};

namespace detail {
void SetWait(Routine::Handle h, const RoutineWait& wait);
}

// Scaled game time: stands still while the time scale is 0. A wait of 0 resumes next frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SetWait(h, {WaitKind::Seconds, Time::frameCount(), Time::time() + (seconds > 0 ? seconds : 0)});
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SetWait(h, {WaitKind::Realtime, Time::frameCount(),
                            Time::realtimeSinceStartup() + (seconds > 0 ? seconds : 0)});
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SetWait(h, {WaitKind::Seconds, Time::frameCount(), Time::time()});
    }
    void await_resume() const noexcept {}
};

// Checked once a frame from the next frame on; the predicate lives in the awaiting frame.
// GCC 12 destroys a lambda that captures by value twice when it is written inside the
// co_await: name it first (`auto ready = [op] {...}; co_await WaitUntil(ready);`).
template <class Pred>
struct WaitUntil {
    Pred predicate;
    explicit WaitUntil(Pred p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineWait w;
        w.kind = WaitKind::Until;
        w.frame = Time::frameCount();
        w.predicate = [](void* ctx) { return static_cast<bool>((*static_cast<Pred*>(ctx))()); };
        w.predicateContext = &predicate;
        detail::SetWait(h, w);
    }
    void await_resume() const noexcept {}
};

template <class Pred>
struct WaitWhile {
    Pred predicate;
    explicit WaitWhile(Pred p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineWait w;
        w.kind = WaitKind::Until;
        w.frame = Time::frameCount();
        w.predicate = [](void* ctx) { return !static_cast<bool>((*static_cast<Pred*>(ctx))()); };
        w.predicateContext = &predicate;
        detail::SetWait(h, w);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
