/*
 * Holds the non-template half of a component: reads passed through to its owning object, the
 * enabled switch, and thin fronts for the engine's routines and delayed calls. With no owner the
 * reads fall back to null, false or an empty string. The counters routineCount_ and invokeCount_
 * let StopAllRoutines, the cancels and the invoke query return early when nothing is pending.
 * CastTable's writer is here too, called by SlowCast in the header.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

uint32_t NewComponentClassIndex() {
    static uint32_t next = 0;
    return ++next;  // 0 stays "not known", which always takes the slow path
}

// Index 300 lands in beyond[44]; slots added to reach it are 0, which reads as unknown.
void CastTable::Record(uint32_t classIndex, int32_t offset) {
    if (classIndex == 0) return;
    if (classIndex < kRoom) {
        inPlace[classIndex] = offset + kBias;
        return;
    }
    const std::size_t slot = classIndex - kRoom;
    if (beyond.size() <= slot) beyond.resize(slot + 1, 0);
    beyond[slot] = offset + kBias;
}

}  // namespace detail

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake, or while the object is inactive, only the flag changes; ActivateComponent
    // reads it when it runs later.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    Engine& e = Engine::Current();
    if (on) {
        e.ActivateComponent(this);
    } else if (live_) {
        // Cleared before OnDisable, so deactivating the object from inside that message does not
        // send it twice. Routines are not stopped here, unlike in DeactivateComponent.
        live_ = false;
        e.LeftLive(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) {
        Debug::LogWarning("StartRoutine: '" + name() + "' is inactive; the routine is not started");
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (auto* e = Engine::TryCurrent()) e->routines().Stop(handle);
    handle.Clear();
}

void Component::StopAllRoutines() {
    if (routineCount_ == 0) return;
    if (auto* e = Engine::TryCurrent()) e->routines().StopAll(this);
}

void Component::ScheduleInvoke(Thunk thunk, const unsigned char* method, float seconds) {
    if (destroyPending_) return;
    Engine::Current().delayedCalls().Schedule(this, thunk, method, seconds);
}

void Component::CancelInvokeOf(Thunk thunk, const unsigned char* method) {
    if (invokeCount_ == 0) return;
    Engine::Current().delayedCalls().Cancel(this, thunk, method);
}

void Component::CancelInvoke() {
    if (invokeCount_ == 0) return;
    Engine::Current().delayedCalls().Cancel(this);
}

bool Component::IsInvokingOf(Thunk thunk, const unsigned char* method) const {
    return invokeCount_ > 0 && Engine::Current().delayedCalls().Has(this, thunk, method);
}

}  // namespace engine
