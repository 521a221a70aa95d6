/*
 * Fills the tables of an animation state machine: parameters, states and transitions, each stored
 * in a vector and referred to by index. Names are hashed on the way in, and two maps lead from
 * hash to index for parameters and states. Adding a transition returns a builder that appends
 * conditions and an exit time to it, looking parameter names up at once, so states and parameters
 * must be added before whatever names them. Mistakes are logged rather than thrown, and building
 * carries on.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Index held by a builder whose transition was refused. No real transition can have it, and every
// builder call checks for it, so a chain after a failed add does nothing.
constexpr std::size_t kRefused = static_cast<std::size_t>(-1);

// Which parameter kinds each condition can test.
bool Accepts(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using T = AnimatorControllerParameterType;
    // There is no default label, so a compiler can point out a mode added later but not handled
    // here. Float parameters are kept out of Equals and NotEqual.
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: return type == T::Bool || type == T::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: return type == T::Float || type == T::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == T::Int;
    }
    return false;
}

}  // namespace

std::string AnimatorController::Describe() const {
    return name_.empty() ? std::string("AnimatorController") : "AnimatorController \"" + name_ + "\"";
}

// All four public adders end here, so the hash is always computed from the name; the 0 they pass
// is a placeholder.
void AnimatorController::AddParameter(AnimatorControllerParameter p) {
    p.nameHash = AnimatorHash(p.name);
    // The lookup is by hash, so a different name with the same hash is refused too. The first
    // definition stays, with its type and default.
    if (parameterByHash_.count(p.nameHash)) {
        Debug::LogError(Describe() + ": parameter \"" + p.name + "\" is already defined (or shares its id); ignored");
        return;
    }
    // The size before the push is the index the new parameter gets: with two already stored, the
    // third is mapped to 2.
    parameterByHash_[p.nameHash] = static_cast<int>(parameters_.size());
    parameters_.push_back(std::move(p));
}

void AnimatorController::AddTrigger(std::string name) {
    AddParameter({std::move(name), 0, AnimatorControllerParameterType::Trigger});
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorControllerParameter p{std::move(name), 0, AnimatorControllerParameterType::Bool};
    p.defaultBool = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorControllerParameter p{std::move(name), 0, AnimatorControllerParameterType::Float};
    p.defaultFloat = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddInteger(std::string name, int defaultValue) {
    AnimatorControllerParameter p{std::move(name), 0, AnimatorControllerParameterType::Int};
    p.defaultInt = defaultValue;
    AddParameter(std::move(p));
}

// Returns the index that transitions and the default state use. States are never removed here, so
// an index stays good for the controller's life.
int AnimatorController::AddState(std::string name, float clipLength, bool loop, float speed) {
    // Hashed before the name is moved into the state below.
    const int hash = AnimatorHash(name);
    if (stateByHash_.count(hash)) {
        Debug::LogError(Describe() + ": state \"" + name + "\" is already defined; ignored");
        return -1;
    }
    // The finite test catches NaN, which would pass a plain comparison with 0. A length of exactly
    // 0 is accepted without a warning.
    if (!std::isfinite(clipLength) || clipLength < 0) {
        Debug::LogWarning(Describe() + ": state \"" + name + "\" has clip length " + std::to_string(clipLength) +
                          "; using 1 s");
        // The 0 is turned into one second where the state is stored, the same path a state without
        // a clip takes.
        clipLength = 0;
    }
    // Only NaN and infinities are replaced; zero and negative speeds are stored as given.
    if (!std::isfinite(speed)) {
        Debug::LogWarning(Describe() + ": state \"" + name + "\" has a non-finite speed; using 1");
        speed = 1;
    }
    const int index = static_cast<int>(states_.size());
    stateByHash_[hash] = index;
    states_.push_back(AnimatorState{std::move(name), hash, clipLength > 0 ? clipLength : 1.0f, loop, speed});
    // Keeps one transition list per state at the same index. TransitionsFrom and AddTransitionFrom
    // depend on both vectors growing together.
    stateTransitions_.emplace_back();
    return index;
}

// The state must already have been added. An unknown name leaves the earlier default in place.
void AnimatorController::SetDefaultState(std::string_view name) {
    const int s = FindState(AnimatorHash(name));
    if (s < 0) {
        Debug::LogError(Describe() + ": default state \"" + std::string(name) + "\" is not defined");
        return;
    }
    defaultState_ = s;
}

int AnimatorController::FindParameter(int nameHash) const {
    auto it = parameterByHash_.find(nameHash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

int AnimatorController::FindState(int nameHash) const {
    auto it = stateByHash_.find(nameHash);
    return it == stateByHash_.end() ? -1 : it->second;
}

const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    // One shared empty list lets an out-of-range state, such as -1, still yield a valid reference.
    // A reference to a real list may dangle once AddState grows the outer vector.
    static const std::vector<int> kNone;
    return state >= 0 && state < static_cast<int>(stateTransitions_.size()) ? stateTransitions_[state] : kNone;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    // The source is checked first, so when both names are unknown only this one is logged.
    const int f = FindState(AnimatorHash(from));
    if (f < 0) {
        Debug::LogError(Describe() + ": transition from unknown state \"" + std::string(from) + "\"; ignored");
        return TransitionBuilder(this, kRefused);
    }
    return AddTransitionFrom(f, from, to);
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view to) {
    // The text is used only in the error message; no state of that name is looked up.
    return AddTransitionFrom(kAnyState, "Any State", to);
}

// The caller guarantees that from is kAnyState or a valid state index, because it is used below
// without a range check.
AnimatorController::TransitionBuilder AnimatorController::AddTransitionFrom(int from, std::string_view fromName,
                                                                           std::string_view to) {
    const int t = FindState(AnimatorHash(to));
    if (t < 0) {
        Debug::LogError(Describe() + ": transition from \"" + std::string(fromName) + "\" to unknown state \"" +
                        std::string(to) + "\"; ignored");
        return TransitionBuilder(this, kRefused);
    }
    // The transition itself lives in one vector, and its index goes into the list of its source.
    // Each list therefore keeps the order of adding.
    const int index = static_cast<int>(transitions_.size());
    AnimatorTransition transition;
    transition.from = from;
    transition.to = t;
    transitions_.push_back(std::move(transition));
    (from == kAnyState ? anyStateTransitions_ : stateTransitions_[from]).push_back(index);
    return TransitionBuilder(this, static_cast<std::size_t>(index));
}

// ---- transition builder -----------------------------------------------------------

AnimatorTransition* AnimatorController::TransitionBuilder::transition() const {
    // Looked up afresh on every call, since adding another transition may move the vector's
    // storage. An index survives that where a kept pointer would not.
    return index_ == kRefused ? nullptr : &controller_->transitions_[index_];
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Condition(AnimatorConditionMode mode,
                                                                                        std::string_view parameter,
                                                                                        float threshold) {
    AnimatorTransition* t = transition();
    if (!t) return *this;
    // The name becomes an index here, so a parameter added later is not picked up by this
    // condition.
    AnimatorCondition c{mode, controller_->FindParameter(AnimatorHash(parameter)), threshold};
    if (c.parameter < 0) {
        Debug::LogError(controller_->Describe() + ": condition on unknown parameter \"" + std::string(parameter) +
                        "\"; the transition never fires");
    } else if (!Accepts(mode, controller_->parameters_[static_cast<std::size_t>(c.parameter)].type)) {
        Debug::LogError(controller_->Describe() + ": parameter \"" + std::string(parameter) +
                        "\" cannot be tested that way; the transition never fires");
        // Gives a wrong kind the same mark as an unknown name. Greater on a bool, for example,
        // ends up as parameter -1.
        c.parameter = -1;
    }
    // A bad condition is stored too. If it were dropped, a transition whose only condition was
    // misspelled would be left with none and could fire freely.
    t->conditions.push_back(c);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::If(std::string_view parameter) {
    // A bool or trigger test compares with nothing, so 0 just fills the threshold.
    return Condition(AnimatorConditionMode::If, parameter, 0);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::IfNot(std::string_view parameter) {
    return Condition(AnimatorConditionMode::IfNot, parameter, 0);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Greater(std::string_view parameter,
                                                                                      float threshold) {
    return Condition(AnimatorConditionMode::Greater, parameter, threshold);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Less(std::string_view parameter,
                                                                                   float threshold) {
    return Condition(AnimatorConditionMode::Less, parameter, threshold);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Equals(std::string_view parameter,
                                                                                     int value) {
    // Conditions share one float threshold, so the integer is converted to fit it.
    return Condition(AnimatorConditionMode::Equals, parameter, static_cast<float>(value));
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::NotEqual(std::string_view parameter,
                                                                                       int value) {
    return Condition(AnimatorConditionMode::NotEqual, parameter, static_cast<float>(value));
}

// A second call overwrites the first, unlike conditions, which add up. Values above 1 are kept, so
// 2.5 stays 2.5.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(float normalizedTime) {
    AnimatorTransition* t = transition();
    if (!t) return *this;
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) {
        Debug::LogWarning(controller_->Describe() + ": exit time " + std::to_string(normalizedTime) + " replaced by 1");
        normalizedTime = 1;
    }
    t->hasExitTime = true;
    t->exitTime = normalizedTime;
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::CanTransitionToSelf(bool on) {
    // A refused transition has nothing to set, and the chain goes on.
    if (AnimatorTransition* t = transition()) t->canTransitionToSelf = on;
    return *this;
}

}  // namespace engine
