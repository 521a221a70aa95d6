#pragma once
// Bats roosting on an obstacle: when a projectile breaks it they stop circling and fly off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/track/Obstacle.h"

namespace engine {
class ParticleSystem;
}

namespace tovrin {

class BatDisperse : public engine::Component, public IObstacleDestructionListener {
public:
    void RemapReferences(const engine::CloneMap& map) override;

    void OnObstacleSpawned() override {}
    void OnObstacleDestroyed() override;

    // Scene values: the circling bats, whose emission stops, and the ones that fly off.
    std::vector<engine::Ref<engine::ParticleSystem>> roostingBats;
    std::vector<engine::Ref<engine::ParticleSystem>> departingBats;
};

}  // namespace tovrin
