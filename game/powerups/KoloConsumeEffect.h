#pragma once
// The burst shown on every collected Kolo; gems raise no Kolo event and show none.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/powerups/Kolo.h"

namespace engine {
class ParticleSystem;
}

namespace tovrin {

class KoloConsumeEffect : public engine::Component, public IKoloCollectedListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnKoloCollected() override;

    // State: the particle system on the same object.
    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace tovrin
