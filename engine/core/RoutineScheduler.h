#pragma once
// Steps the routines once a frame, in the order they were started, and keeps their
// frames pooled.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// The fields the frame's scan reads come first.
struct RoutineState {
    bool alive = false;
    bool running = false;
    uint32_t generation = 0;
    RoutineWait wait;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    void StopEverything();
    // Resumes every routine whose wait is over; a wait never ends in the frame it began.
    void Tick();
    std::size_t activeCount() const { return live_; }
    // Slots made so far, live or free; ended routines hand theirs on, so steady play keeps this flat.
    std::size_t slotCount() const { return slots_.size(); }

    static bool IsRunning(const RoutineState* s, uint32_t generation) {
        return s && s->alive && s->generation == generation;
    }

private:
    void Resume(RoutineState* s);
    void Kill(RoutineState* s);
    void Release(RoutineState* s);
    void NoteWait(const RoutineWait& w);

    // Slots made up front, so a new peak of live routines in play takes none from the heap.
    static constexpr std::size_t kInitialSlots = 1024;

    // Live routines in start order, which is also the order they resume in.
    std::vector<RoutineState*> active_;
    std::deque<RoutineState> slots_;  // stable addresses, laid out together
    std::vector<RoutineState*> free_;
    std::size_t live_ = 0;
    // The earliest moment any wait can end, kept so frames in which nothing is due skip the walk.
    TimeStamp nextDue_ = 0;
    TimeStamp nextRealDue_ = 0;
    bool hasPolledWaits_ = false;
    bool hasEnded_ = false;  // something to compact out of active_
};

}  // namespace engine
