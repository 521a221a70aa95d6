#pragma once
// The level's chaser (the farmer, the dog or the hyena). It rides the level's world and runs
// forward at the run speed, so it keeps its place behind the runner; when the world stops at
// game over it keeps running and reaches the runner. After an edge bump it stays close for a
// while: a second bump then ends the run. Once the run is over it clears the obstacles it meets.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class Rigidbody;
}

namespace tovrin {

class GameManager;

class ChaserMover : public engine::Component,
                    public IRunStartedListener,
                    public IRunEndedListener,
                    public ISpeedChangedListener {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnRunStarted() override;
    void OnRunEnded() override;
    // The run driver's final 0 is ignored: the chaser keeps its last speed.
    void OnSpeedChanged(float value) override;

    bool IsClose() const { return isClose; }
    // Starts the close window unless one is already open; it is not lengthened.
    void BeginCloseWindow();
    bool IsRunOver() const { return isRunOver; }
    float GetSpeed() const { return speed; }

    // Scene values.
    float speed = 0;        // forward speed until the first run speed is announced
    bool isMoving = false;  // the code never changes it

private:
    engine::Routine CloseWindowRoutine();

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Rigidbody> body;
    bool isClose = false;
    bool isRunOver = false;
    engine::RoutineHandle closeWindowRoutine;
};

}  // namespace tovrin
