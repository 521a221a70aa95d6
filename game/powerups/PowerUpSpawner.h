#pragma once
// The scene's power-up dropper; the run manager hands it to a level when the level starts.
#include "engine/core/Component.h"

namespace tovrin {

class PowerUpSpawner : public engine::Component {};

}  // namespace tovrin
