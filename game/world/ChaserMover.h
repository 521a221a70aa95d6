#pragma once
// The level's chaser (the farmer or his dogs). After an edge bump it stays close behind the
// runner for a while; a second bump while it is close ends the run.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class ChaserMover : public engine::Component,
                    public IRunStartedListener,
                    public IRunEndedListener,
                    public ISpeedChangedListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnRunStarted() override;
    void OnRunEnded() override;
    void OnSpeedChanged(float newSpeed) override;

    bool IsClose() const { return isClose; }
    // Starts the close window unless one is already open; it is not lengthened.
    void BeginCloseWindow();

private:
    engine::Routine CloseWindowRoutine();

    bool isClose = false;
    engine::RoutineHandle closeWindowRoutine;
};

}  // namespace tovrin
