#pragma once
// The scene's power-up dropper; the run manager hands it to a level when the level starts.
#include "engine/core/Component.h"

namespace tovrin {

class PowerUpSpawner : public engine::Component {
public:
    // While set, no power-up is dropped (the run manager holds drops during a game over).
    void SetPaused(bool on) { paused = on; }
    bool IsPaused() const { return paused; }

private:
    bool paused = false;
};

}  // namespace tovrin
