#pragma once
// The first-run tutorial. Its steps hold the runner still while a hint is shown and make
// edge bumps harmless while the player learns the lanes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class GameManager;
class PlayerMovement;

class TrainingManager : public engine::Component {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A step begins: the runner stands still and edge bumps cannot end the run.
    void BeginStep();
    // The hint is over: the runner moves again; bumps stay harmless until the step ends.
    void ReleaseRunner();
    void EndStep();

    // Scene value: the runner's movement.
    engine::Ref<PlayerMovement> playerMovement;

private:
    engine::Ref<GameManager> gameManager;
};

}  // namespace tovrin
