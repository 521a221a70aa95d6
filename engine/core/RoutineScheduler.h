#pragma once
// Steps the routines once a frame and keeps their frames pooled.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

struct RoutineState {
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
    RoutineWait wait;
    uint32_t generation = 0;
    bool alive = false;
    bool running = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    void StopEverything();
    // Resumes every routine whose wait is over; routines started this frame wait for the next.
    void Tick();
    std::size_t activeCount() const;

    static bool IsRunning(const RoutineState* s, uint32_t generation) {
        return s && s->alive && s->generation == generation;
    }

private:
    void Resume(RoutineState* s);
    void Kill(RoutineState* s);
    void DestroyFrame(RoutineState* s);
    bool Ready(const RoutineState* s) const;

    std::vector<RoutineState*> active_;
    std::vector<std::unique_ptr<RoutineState>> slots_;
    std::vector<RoutineState*> free_;
};

}  // namespace engine
