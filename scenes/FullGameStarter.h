#pragma once
// The game scene's own start-up. Until the start screen exists nothing else starts a run, so
// at the first frame (every Start of the scene has run by then) this asks the level driver to
// start the launch level; after a restart it starts the level the restart asked for instead,
// as the start screen's restart hand-off will.
#include "engine/core/Component.h"

namespace tovrin::scenes {

class FullGameStarter : public engine::Component {
public:
    void Update() override;

    // Scene value: the campaign level a launch goes straight into.
    int launchLevel = 1;

    bool hasStarted() const { return started; }

private:
    bool started = false;
};

}  // namespace tovrin::scenes
