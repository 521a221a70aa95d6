#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPool.h"

namespace engine {

// ---- frame pool -------------------------------------------------------------------

namespace {

constexpr std::size_t kSizeClass = 64;
constexpr std::size_t kPooledClasses = 64;  // frames up to 4 KiB are pooled

// A released frame holds the link to the next free one of its class, so giving frames back
// never grows a list on the heap.
struct FreeFrame {
    FreeFrame* next;
};

// Frames of a class are cut from slabs of this many, taken from the engine's memory pool's
// reserved room, so a new peak of live routines in play does not reach the heap.
constexpr std::size_t kSlabFrames = 32;

// Plain data with no destructor: frames stay valid to the very end of the process.
struct FramePool {
    FreeFrame* free[kPooledClasses] = {};
    std::size_t roomTaken = 0;
};
constinit FramePool g_pool = {};

FramePool& Pool() { return g_pool; }

std::size_t ClassOf(std::size_t size) { return (size + kSizeClass - 1) / kSizeClass; }

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    std::size_t cls = ClassOf(size);
    FramePool& pool = Pool();
    if (cls >= kPooledClasses) {
        pool.roomTaken++;
        return ::operator new(size);
    }
    if (!pool.free[cls]) {
        const std::size_t frameBytes = cls * kSizeClass;
        char* frames = static_cast<char*>(MemoryPool::TakeRoom(kSlabFrames * frameBytes));
        pool.roomTaken++;
        for (std::size_t i = kSlabFrames; i-- > 0;) {
            auto* f = reinterpret_cast<FreeFrame*>(frames + i * frameBytes);
            f->next = pool.free[cls];
            pool.free[cls] = f;
        }
    }
    FreeFrame* f = pool.free[cls];
    pool.free[cls] = f->next;
    return f;
}

void RoutineFramePool::Release(void* p, std::size_t size) {
    std::size_t cls = ClassOf(size);
    if (cls < kPooledClasses) {
        FramePool& pool = Pool();
        auto* f = static_cast<FreeFrame*>(p);
        f->next = pool.free[cls];
        pool.free[cls] = f;
    } else {
        ::operator delete(p);
    }
}

std::size_t RoutineFramePool::roomTaken() { return Pool().roomTaken; }

// ---- coroutine plumbing -------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine ended by an unknown exception");
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    child.state = parent.promise().state;
    child.parent = parent;
    if (child.state) child.state->leaf = h_;
    return h_;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(state_, generation_); }

void detail::SetWait(Routine::Handle h, const RoutineWait& wait) {
    if (RoutineState* s = h.promise().state) s->wait = wait;
}

// ---- scheduler ----------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() {
    active_.reserve(kInitialSlots);
    free_.reserve(kInitialSlots);
    for (std::size_t i = 0; i < kInitialSlots; ++i) slots_.emplace_back();
    // Handed out in slot order, as if each had been made on demand.
    for (std::size_t i = kInitialSlots; i-- > 0;) free_.push_back(&slots_[i]);
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    RoutineState* s;
    if (!free_.empty()) {
        s = free_.back();
        free_.pop_back();
    } else {
        s = &slots_.emplace_back();
    }
    s->root = root;
    s->leaf = root;
    s->owner = owner;
    s->wait = {};
    s->alive = true;
    s->running = false;
    root.promise().state = s;
    owner->routineCount_++;
    active_.push_back(s);
    live_++;
    RoutineHandle handle(s, s->generation);
    Resume(s);
    return handle;
}

void RoutineScheduler::Resume(RoutineState* s) {
    s->running = true;
    s->wait = {};
    s->leaf.resume();
    s->running = false;
    if (s->alive && s->root.done()) Kill(s);
    if (s->alive) {
        NoteWait(s->wait);
    } else {
        Release(s);
    }
}

void RoutineScheduler::NoteWait(const RoutineWait& w) {
    switch (w.kind) {
        case WaitKind::Seconds: nextDue_ = std::min(nextDue_, w.until); break;
        case WaitKind::Realtime: nextRealDue_ = std::min(nextRealDue_, w.until); break;
        case WaitKind::Until: hasPolledWaits_ = true; break;
        default: nextDue_ = -1; break;
    }
}

void RoutineScheduler::Kill(RoutineState* s) {
    if (!s->alive) return;
    s->alive = false;
    s->generation++;
    s->owner->routineCount_--;
    live_--;
    hasEnded_ = true;
}

void RoutineScheduler::Release(RoutineState* s) {
    if (!s->root) return;
    Routine::Handle root = s->root;
    s->root = {};
    s->leaf = {};
    root.destroy();  // takes any nested routine frames with it
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle.state_, handle.generation_)) return;
    RoutineState* s = handle.state_;
    Kill(s);
    // A routine stopping itself keeps its frame until it suspends.
    if (!s->running) Release(s);
}

void RoutineScheduler::StopAll(Component* owner) {
    for (std::size_t i = 0; i < active_.size() && owner->routineCount_ > 0; ++i) {
        RoutineState* s = active_[i];
        if (s->alive && s->owner == owner) {
            Kill(s);
            if (!s->running) Release(s);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (RoutineState* s : active_) {
        Kill(s);
        Release(s);
    }
}

void RoutineScheduler::Tick() {
    const int64_t frame = Time::frameCount();
    const TimeStamp now = Time::time() + kDueSlack;
    const TimeStamp realNow = Time::realtimeSinceStartup() + kDueSlack;
    if (!hasEnded_ && !hasPolledWaits_ && now < nextDue_ && realNow < nextRealDue_) return;
    nextDue_ = nextRealDue_ = std::numeric_limits<TimeStamp>::infinity();
    hasPolledWaits_ = false;
    hasEnded_ = false;
    // One pass resumes what is due and compacts out what ended. Routines started during
    // the pass are appended; having begun their wait in this frame, they are not resumed.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        RoutineState* s = active_[i];
        if (s->alive && !s->running && s->wait.frame < frame) {
            const RoutineWait& w = s->wait;
            bool due;
            switch (w.kind) {
                case WaitKind::Seconds: due = w.until <= now; break;
                case WaitKind::Realtime: due = w.until <= realNow; break;
                case WaitKind::Until: due = w.predicate(w.predicateContext); break;
                default: due = true; break;
            }
            if (due) Resume(s);
        }
        if (s->alive || s->running) {
            if (s->alive) NoteWait(s->wait);
            active_[keep++] = s;
        } else {
            Release(s);
            free_.push_back(s);
        }
    }
    active_.resize(keep);
}

}  // namespace engine
