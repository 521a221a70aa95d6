#pragma once
// The game scene's own start-up. Until the start screen exists nothing else starts a run, so
// at the first frame (every Start of the scene has run by then) this asks the level driver to
// start the launch level; after a restart it starts the level the restart asked for instead,
// as the start screen's restart hand-off will. Until the results screen exists it also stands
// in for its restart button: once a run has ended, Space, Return or a tap plays the level again.
#include "engine/core/Component.h"

namespace tovrin {
class Level1GameManager;
}

namespace tovrin::scenes {

class FullGameStarter : public engine::Component {
public:
    void Update() override;

    // Asks for the level just played again, as the results screen's restart does: the request
    // survives the scene reload, and the reloaded scene's starter begins that level.
    static void RestartLevel(const Level1GameManager& driver);

    // Scene value: the campaign level a launch goes straight into.
    int launchLevel = 1;
    // Scene value: real seconds after a run ends before a press restarts, so the key or touch
    // that was held through the crash does not skip the end of the run.
    float restartDelay = 0.75f;

    bool hasStarted() const { return started; }

private:
    void StartFirstRun();

    bool started = false;
    bool restartAsked = false;
    double runEndedAt = -1;
};

}  // namespace tovrin::scenes
