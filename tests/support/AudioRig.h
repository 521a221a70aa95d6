#pragma once
// The sound sources a scene gives the audio manager, for tests: the run manager's object and
// the runner, each with its sources in the manager's order and a named clip where the source
// plays its own.
#include <array>

#include "engine/audio/AudioSource.h"
#include "game/audio/WorldAudioManager.h"

namespace tovrin_test {

struct AudioRig {
    std::array<engine::AudioSource*, tovrin::WorldAudioManager::kControllerSourceCount> controller{};
    std::array<engine::AudioSource*, tovrin::WorldAudioManager::kPlayerSourceCount> player{};
};

// On the objects named "GameController" and "Tovrin", each made when the scene has none. Call it
// in a build scope, before the manager awakes.
AudioRig AddAudioRig();

}  // namespace tovrin_test
