#pragma once
// The tunnel transition that hides the runner's move between the surface and the
// underground: a flash on the tunnel piece, the tunnel camera while the world bends, a
// second flash and the main camera again. Reached through its class-wide instance.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace tovrin {

class TunnelWarp;

class TunnelController : public engine::Component {
public:
    // Seconds from the start of a transition to the runner's move, which the tunnel
    // camera's view hides.
    static inline const float switchDelay = 1.0f;
    // Seconds from a transition's start until the tunnel camera comes on, and from its
    // second flash to its end.
    static constexpr float kCueSeconds = 0.5f;
    static inline const int kFlashLight = engine::Animator::StringToHash("TriggerFlashLight");

    static TunnelController* Instance() { return instance.get(); }
    // The tunnel piece's states: dark, and a flash on "TriggerFlashLight".
    static std::shared_ptr<const engine::AnimatorController> TunnelStates();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Plays one transition lasting `duration` + 0.5 s of game time. Transitions may overlap:
    // the cameras switch back only when the last one ends.
    void EnterTunnel(float duration);
    bool IsInTunnel() const { return runningTransitions > 0; }

    // Scene values.
    engine::Ref<engine::GameObject> tunnelTemplate;      // the animated tunnel piece, copied once
    engine::Ref<engine::GameObject> undergroundScenery;  // hidden at creation, flipped by every transition

    // Found on the first frame.
    engine::Ref<TunnelWarp> tunnelWarp;
    engine::Ref<engine::Camera> tunnelCamera;
    engine::Ref<engine::GameObject> tunnelInstance;
    engine::Ref<engine::Animator> tunnelAnimator;
    // The main camera as it was when the tunnel camera first came on.
    engine::Ref<engine::Camera> mainCamera;

private:
    engine::Routine TransitionRoutine(float duration);
    void Flash();

    static engine::Ref<TunnelController> instance;
    int runningTransitions = 0;  // from the call to the end
    int inTunnel = 0;            // from the tunnel camera coming on to the end
};

}  // namespace tovrin
