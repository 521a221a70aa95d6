#pragma once
// A small animation state machine defined in code: parameters with defaults, states with
// clip lengths, and transitions on parameter conditions and exit times. Built once and
// shared (std::shared_ptr<const AnimatorController>) by every Animator that runs it.
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Stable across runs and builds (FNV-1a), so ids can be computed once, even at compile time.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot: a bool is true or false, a trigger is set. Greater / Less: floats and ints.
// Equals / NotEqual: ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the parameters; -1 (a name that was not found) never holds
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float length = 1;  // seconds of the clip; states without a clip last one second
    bool loop = false;
    float speed = 1;
};

struct AnimatorTransition {
    int from = -1;  // AnimatorController::kAnyState for any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalised time of the source state. Below 1 on a looping state it is reached once
    // per pass; otherwise once the state's time is past it.
    float exitTime = 1;
    // Any-state transitions only: off, so a held bool does not restart its state every frame.
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    // Adds conditions to the transition just made; names are looked up at once.
    class TransitionBuilder {
    public:
        TransitionBuilder& If(std::string_view parameter);
        TransitionBuilder& IfNot(std::string_view parameter);
        TransitionBuilder& Greater(std::string_view parameter, float threshold);
        TransitionBuilder& Less(std::string_view parameter, float threshold);
        TransitionBuilder& Equals(std::string_view parameter, int value);
        TransitionBuilder& NotEqual(std::string_view parameter, int value);
        TransitionBuilder& ExitTime(float normalizedTime);
        TransitionBuilder& CanTransitionToSelf(bool on);

    private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController* controller, std::size_t index) : controller_(controller), index_(index) {}
        TransitionBuilder& Condition(AnimatorConditionMode mode, std::string_view parameter, float threshold);
        AnimatorTransition* transition() const;

        AnimatorController* controller_;
        std::size_t index_;  // npos: the transition was refused, conditions are dropped
    };

    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void AddTrigger(std::string name);
    void AddBool(std::string name, bool defaultValue = false);
    void AddFloat(std::string name, float defaultValue = 0);
    void AddInteger(std::string name, int defaultValue = 0);

    // The first state added is the default state. Returns the state's index (-1 if refused).
    int AddState(std::string name, float clipLength, bool loop = false, float speed = 1);
    void SetDefaultState(std::string_view name);
    TransitionBuilder AddTransition(std::string_view from, std::string_view to);
    TransitionBuilder AddAnyStateTransition(std::string_view to);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    int FindParameter(int nameHash) const;
    int FindState(int nameHash) const;
    // Indices into transitions(), in the order they were added.
    const std::vector<int>& anyStateTransitions() const { return anyStateTransitions_; }
    const std::vector<int>& TransitionsFrom(int state) const;

private:
    void AddParameter(AnimatorControllerParameter p);
    TransitionBuilder AddTransitionFrom(int from, std::string_view fromName, std::string_view to);
    std::string Describe() const;

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyStateTransitions_;
    std::vector<std::vector<int>> stateTransitions_;
    std::unordered_map<int, int> parameterByHash_;
    std::unordered_map<int, int> stateByHash_;
    int defaultState_ = 0;
};

}  // namespace engine
