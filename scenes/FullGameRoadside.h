#pragma once
// The small scenery of the game scene: carnivorous plants and a platform with its prize box
// beside the track of levels 1 and 2 with a sign that turns, bats over the high bars, and the
// night's dark cloud.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class DayNightManager;
class ObjectPooler;
class WorldAudioManager;
}  // namespace tovrin

namespace tovrin::scenes {

// What the roadside is built into, built before it.
struct RoadsideHooks {
    engine::GameObject* level1World = nullptr;
    engine::GameObject* level2World = nullptr;
    ObjectPooler* pools = nullptr;         // its high-bar template takes the bats
    DayNightManager* looks = nullptr;      // the night look shows the dark cloud
    WorldAudioManager* audio = nullptr;    // takes the plants' clip
};

void BuildRoadside(const FullGameValues::Roadside& values, const RoadsideHooks& hooks);

}  // namespace tovrin::scenes
