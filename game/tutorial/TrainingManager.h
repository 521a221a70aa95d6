#pragma once
// The first-run tutorial. Its steps hold the runner still while a hint is shown and make
// edge bumps harmless while the player learns the lanes. Until its steps are played in a
// run, starting it marks it done and hands the run back to level 1 on the next frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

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

    // The stored "training finished".
    bool IsTrainingDone() const;
    // The level has already announced the run and its speed.
    void StartTraining();

    // Scene value: the runner's movement.
    engine::Ref<PlayerMovement> playerMovement;

    // Set by the free-runner mode: the tutorial then hands back to a free run there.
    bool startedFromFreeRunner = false;
    int freeRunnerLevel = 1;

private:
    engine::Routine HandBackRoutine();

    engine::Ref<GameManager> gameManager;
    engine::RoutineHandle handBackRoutine;
    // Without saved progress the hand-back must still find the tutorial done.
    bool finishedThisRun = false;
};

}  // namespace tovrin
