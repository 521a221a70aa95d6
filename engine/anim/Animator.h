#pragma once
// Runs an AnimatorController on one object: parameter values, the current state and its
// time. It advances in Update by the frame's delta times its speed; at most one
// transition fires per update, and a transition that fires consumes its triggers.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/MemoryPool.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // passes counted: 2.5 is half way through the third pass
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const { return AnimatorHash(name) == shortNameHash; }
};

class Animator : public Component {
public:
    // Same value every run; compute once per class: static inline const int kJump = StringToHash("Jump").
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts the new controller from its default state with default parameters.
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // A missing parameter or one of another kind logs a warning (once per animator) and changes nothing.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const;
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value);
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const;
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    float speed() const { return speed_; }
    void speed(float s);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void updateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Off by default: disabling the animator (or its object) rebinds it, as players expect
    // of pooled characters coming back.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void keepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Back to the default state at time 0, every parameter back to its default.
    void Rebind();
    // Layer -1 or 0. Without a normalised time an animator already in that state carries on.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // There is no blending here: the new state starts at once.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1);

    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Moves the machine on by this much of the animator's clock (speed is applied here).
    void Advance(float seconds);

    void Update() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // The value slot of a parameter of that kind, or null (warned) when there is none.
    Value* Slot(int id, std::string_view name, AnimatorControllerParameterType type, const char* use);
    const Value* Slot(int id, std::string_view name, AnimatorControllerParameterType type, const char* use) const;
    void SetFloatSlot(Value* slot, float value);
    void EnterState(int state, float normalizedTime);
    bool Holds(const AnimatorCondition& c) const;
    bool ExitTimeReached(const AnimatorTransition& t, float before, float after) const;
    bool TryTransitions(const std::vector<int>& candidates, float before, float after, bool fromAnyState);
    void PlayState(int hash, std::string_view label, int layer, float normalizedTime);
    bool LayerOk(int layer, bool allowAll, const char* use) const;
    void Warn(const std::string& line) const;
    float NormalizedTime() const;

    std::shared_ptr<const AnimatorController> controller_;
    PooledVector<Value> values_;  // pooled: every copy the pools make has its own
    int state_ = -1;
    float stateTime_ = 0;  // seconds into the current state
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    mutable std::vector<std::string> warned_;  // lines already logged, so a per-frame call logs once
};

}  // namespace engine
