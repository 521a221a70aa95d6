#pragma once
// Bats circling over an obstacle: when a projectile breaks it they stop circling and a
// burst of them flies off; the next use of the obstacle has them circling again.
#include "engine/core/MemoryPool.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/track/Obstacle.h"

namespace engine {
class ParticleSystem;
}

namespace tovrin {

class BatDisperse : public engine::Component, public IObstacleDestructionListener {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnObstacleSpawned() override {}
    void OnObstacleDestroyed() override;

    // Scene values: the circling bats, whose emission stops, and the bursts played on a break.
    engine::PooledVector<engine::Ref<engine::ParticleSystem>> flyingBats;
    engine::PooledVector<engine::Ref<engine::ParticleSystem>> disperseBursts;
};

}  // namespace tovrin
