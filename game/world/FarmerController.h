#pragma once
// The chaser's grip on the runner: the first time the runner enters the chaser's reach, the
// chaser picks it up (the farmer carries it off, a dog drags it), stops, and its capture
// sound plays.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace tovrin {

class ChaserMover;
class TovrinAnimationManager;

class FarmerController : public engine::Component {
public:
    // Which chaser this is; the dog and the hyena share the runner's dragged-off pose.
    enum class ChaserKind : int { FARMER = 0, DOG = 1, HYENA = 2 };

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    bool HasCaught() const { return caught; }

    // Scene values.
    ChaserKind chaserKind = ChaserKind::FARMER;
    // References the scene sets.
    engine::Ref<TovrinAnimationManager> tovrinAnimationManager;
    engine::Ref<engine::AudioSource> captureSource;

private:
    engine::Ref<engine::Animator> farmerAnimator;
    engine::Ref<ChaserMover> chaser;
    bool caught = false;
};

}  // namespace tovrin
