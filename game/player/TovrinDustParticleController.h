#pragma once
// The running dust: hidden between runs, and during a run kept on the ground under the
// runner whatever the runner's height.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class TovrinDustParticleController : public engine::Component, public IRunStartedListener, public IRunEndedListener {
public:
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnRunStarted() override;
    void OnRunEnded() override;

    // Scene value: the runner, whose position is read.
    engine::Ref<engine::GameObject> followTarget;
};

}  // namespace tovrin
