/*
 * Runs a one-layer state machine described by a shared, read-only controller, while the parameter
 * values, the current state and its time belong to each Animator. Callers set parameters by id or
 * name through Slot, which checks existence and type. Update passes the frame time to Advance,
 * which moves the state's time and then tries transitions against those values. Setting a
 * controller has to go through Rebind, because values_ is indexed by the controller's parameter
 * order and state_ by its state list; state_ is -1 while there is no controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

const char* TypeName(Type t) {
    switch (t) {
        case Type::Float: return "float";
        case Type::Int: return "int";
        case Type::Bool: return "bool";
        case Type::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    runtimeAnimatorController(std::move(controller));
}

// Setting a controller, even the same one again, drops all parameter values and the current state.
// Warnings already given may then be logged once more.
void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    warned_.clear();
    Rebind();
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<AnimatorControllerParameter> kNone;
    return controller_ ? controller_->parameters() : kNone;
}

void Animator::speed(float s) {
    if (!std::isfinite(s)) {
        Debug::LogWarning("Animator: ignoring a non-finite speed");
        return;
    }
    speed_ = s;
}

// Pushes exactly one value per parameter, in the controller's order, so one index serves both
// lists. Pointers obtained from Slot do not survive this call.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    stateTime_ = 0;
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters()) {
        // A trigger starts unset whatever its defaultBool says; that default counts for bools
        // alone.
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool && p.type == Type::Bool});
    }
    state_ = controller_->defaultState();
}

// Logs each distinct line once until another controller is set, so a bad call made every frame
// does not flood the log. The object's name is added after the lookup and plays no part in the
// comparison.
void Animator::Warn(const std::string& line) const {
    if (std::find(warned_.begin(), warned_.end(), line) != warned_.end()) return;
    warned_.push_back(line);
    const std::string where = gameObject() ? " on \"" + gameObject()->name() + "\"" : std::string();
    Debug::LogWarning("Animator" + where + ": " + line);
}

// The lookup goes by id alone; name serves the warning text and is empty when the caller passed an
// id. Returns null after a warning if the controller or the parameter is missing or the type
// differs, so setters then do nothing and getters give false or 0.
const Animator::Value* Animator::Slot(int id, std::string_view name, Type type, const char* use) const {
    auto what = [&] { return name.empty() ? "with id " + std::to_string(id) : "\"" + std::string(name) + "\""; };
    if (!controller_) {
        Warn(std::string(use) + "(" + what() + ") without a controller");
        return nullptr;
    }
    const int i = controller_->FindParameter(id);
    if (i < 0) {
        Warn(std::string(use) + ": parameter " + what() + " does not exist");
        return nullptr;
    }
    const AnimatorControllerParameter& p = controller_->parameters()[static_cast<std::size_t>(i)];
    if (p.type != type) {
        Warn(std::string(use) + ": parameter \"" + p.name + "\" is a " + TypeName(p.type));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(i)];
}

Animator::Value* Animator::Slot(int id, std::string_view name, Type type, const char* use) {
    // Casting const away is allowed here because this overload is called on a non-const Animator,
    // whose values_ may be changed.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Slot(id, name, type, use));
}

void Animator::SetFloatSlot(Value* slot, float value) {
    if (!slot) return;
    // The old value stays. A stored NaN would make both Greater and Less fail in Holds.
    if (!std::isfinite(value)) {
        Warn("SetFloat: ignoring a non-finite value");
        return;
    }
    slot->f = value;
}

void Animator::SetTrigger(int id) {
    if (Value* v = Slot(id, {}, Type::Trigger, "SetTrigger")) v->b = true;
}
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Slot(StringToHash(name), name, Type::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Slot(id, {}, Type::Trigger, "ResetTrigger")) v->b = false;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Slot(StringToHash(name), name, Type::Trigger, "ResetTrigger")) v->b = false;
}
bool Animator::IsTriggerSet(int id) const {
    const Value* v = Slot(id, {}, Type::Trigger, "IsTriggerSet");
    return v && v->b;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, Type::Trigger, "IsTriggerSet");
    return v && v->b;
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = Slot(id, {}, Type::Bool, "SetBool")) v->b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Slot(StringToHash(name), name, Type::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(int id) const {
    const Value* v = Slot(id, {}, Type::Bool, "GetBool");
    return v && v->b;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, Type::Bool, "GetBool");
    return v && v->b;
}

void Animator::SetFloat(int id, float value) { SetFloatSlot(Slot(id, {}, Type::Float, "SetFloat"), value); }
void Animator::SetFloat(std::string_view name, float value) {
    SetFloatSlot(Slot(StringToHash(name), name, Type::Float, "SetFloat"), value);
}
float Animator::GetFloat(int id) const {
    const Value* v = Slot(id, {}, Type::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, Type::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (Value* v = Slot(id, {}, Type::Int, "SetInteger")) v->i = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Slot(StringToHash(name), name, Type::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(int id) const {
    const Value* v = Slot(id, {}, Type::Int, "GetInteger");
    return v ? v->i : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Slot(StringToHash(name), name, Type::Int, "GetInteger");
    return v ? v->i : 0;
}

// ---- states -----------------------------------------------------------------------

bool Animator::LayerOk(int layer, bool allowAll, const char* use) const {
    // Layer -1 is accepted just where the caller allows it, as PlayState does; the state queries
    // want 0.
    if (layer == 0 || (allowAll && layer == -1)) return true;
    Warn(std::string(use) + ": only layer 0 exists, not " + std::to_string(layer));
    return false;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    static const std::string kNone;
    if (!LayerOk(layer, false, "GetCurrentStateName") || !controller_ || state_ < 0) return kNone;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

bool Animator::IsInState(std::string_view stateName) const {
    return controller_ && state_ >= 0 &&
           controller_->states()[static_cast<std::size_t>(state_)].nameHash == AnimatorHash(stateName);
}

// Counts passes through the state and is not wrapped: with length 2 and 5 seconds played it is
// 2.5, halfway through the third pass of a looping state.
float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    return stateTime_ / controller_->states()[static_cast<std::size_t>(state_)].length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!LayerOk(layer, false, "GetCurrentAnimatorStateInfo") || !controller_ || state_ < 0) return {};
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
    return AnimatorStateInfo{s.nameHash, NormalizedTime(), s.length, s.loop};
}

void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    const float length = controller_->states()[static_cast<std::size_t>(state)].length;
    // The start is a fraction of the length: 0.25 in a state of length 2 starts at 0.5 seconds.
    // Negative and non-finite values start at 0.
    stateTime_ = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * length : 0.0f;
}

void Animator::PlayState(int hash, std::string_view label, int layer, float normalizedTime) {
    if (!LayerOk(layer, true, "Play")) return;
    const int s = controller_ ? controller_->FindState(hash) : -1;
    if (s < 0) {
        Warn("Play: state " + std::string(label) + " could not be found");
        return;
    }
    // Negative infinity means no start time was asked for, so a state that is already current
    // keeps running. Any other value, 0 included, enters it again at that point.
    if (s == state_ && std::isinf(normalizedTime) && normalizedTime < 0) return;
    EnterState(s, normalizedTime);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayState(AnimatorHash(stateName), "\"" + std::string(stateName) + "\"", layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    PlayState(stateNameHash, "with id " + std::to_string(stateNameHash), layer, normalizedTime);
}

// The target is entered at once from its start, and a state that is already current restarts.
void Animator::CrossFade(std::string_view stateName, float /*normalizedTransitionDuration*/, int layer) {
    Play(stateName, layer, 0.0f);
}

// ---- advancing --------------------------------------------------------------------

bool Animator::Holds(const AnimatorCondition& c) const {
    // A condition without a valid parameter index never holds, so it blocks its transition instead
    // of being ignored.
    if (c.parameter < 0) return false;
    const AnimatorControllerParameter& p = controller_->parameters()[static_cast<std::size_t>(c.parameter)];
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const float x = p.type == Type::Float ? v.f : p.type == Type::Int ? static_cast<float>(v.i) : (v.b ? 1.0f : 0.0f);
    switch (c.mode) {
        case AnimatorConditionMode::If: return v.b;
        case AnimatorConditionMode::IfNot: return !v.b;
        case AnimatorConditionMode::Greater: return x > c.threshold;
        case AnimatorConditionMode::Less: return x < c.threshold;
        // The threshold is a float and is cut to a whole number before the comparison, so 2.9
        // counts as 2.
        case AnimatorConditionMode::Equals: return v.i == static_cast<int>(c.threshold);
        case AnimatorConditionMode::NotEqual: return v.i != static_cast<int>(c.threshold);
    }
    return false;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, float before, float after) const {
    if (!t.hasExitTime) return true;
    const bool loop = controller_->states()[static_cast<std::size_t>(state_)].loop;
    // In a looping state an early exit time comes round once per pass. With exitTime 0.25, going
    // from 0.8 to 1.3 passes 1.25: floor(1.05) is 1 and floor(0.55) is 0, so it is reached. Going
    // from 0.3 to 0.8 gives 0 for both, so it is not. The conditions must therefore hold in the
    // very update that passes the point.
    if (loop && t.exitTime < 1) {
        // The points exitTime, 1 + exitTime, 2 + exitTime, ...: was one passed in this update?
        return std::floor(after - t.exitTime) > std::floor(before - t.exitTime);
    }
    // Here the exit time stays reached once passed, so a condition that becomes true later can
    // still start the transition.
    return after >= t.exitTime;
}

// Takes the first candidate in list order that passes all tests and ignores the rest, so the order
// of the controller's lists is their priority.
bool Animator::TryTransitions(const std::vector<int>& candidates, float before, float after, bool fromAnyState) {
    for (int index : candidates) {
        const AnimatorTransition& t = controller_->transitions()[static_cast<std::size_t>(index)];
        if (fromAnyState && t.to == state_ && !t.canTransitionToSelf) continue;
        if (!ExitTimeReached(t, before, after)) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        // Triggers are used up only after all conditions have held. One that is set while another
        // condition fails stays set for a later update.
        for (const AnimatorCondition& c : t.conditions) {
            if (c.parameter >= 0 && controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
                values_[static_cast<std::size_t>(c.parameter)].b = false;
        }
        EnterState(t.to, 0);
        return true;
    }
    return false;
}

// Takes at most one transition per call, and time left over beyond the exit point is not carried
// into the new state. With seconds at 0, transitions without an exit time can still be taken.
void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state_)];
    const float before = NormalizedTime();
    // Clamped at 0, so a negative speed runs back to the start of the state and stays there.
    stateTime_ = std::max(0.0f, stateTime_ + seconds * speed_ * s.speed);
    const float after = NormalizedTime();
    // Any-state transitions take precedence over the state's own.
    if (!TryTransitions(controller_->anyStateTransitions(), before, after, true)) {
        // Reached only while state_ is unchanged, since before and after are measured in the
        // length of the state that was just advanced.
        TryTransitions(controller_->TransitionsFrom(state_), before, after, false);
    }
}

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::OnDisable() {
    // Rebind also puts the parameters back to their defaults, so values set before disabling are
    // lost unless keepStateOnDisable_ is on.
    if (!keepStateOnDisable_) Rebind();
}

}  // namespace engine
