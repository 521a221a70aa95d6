#pragma once
// The flames and ash of a burning obstacle: four particle systems that emit from the
// surface of one of the obstacle's renderers. Pooled; a finished set is deactivated.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace tovrin {

class FireAshParticle : public engine::Component {
public:
    void OnEnable() override;
    // Ends the set once its systems are done.
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Binds all four systems to a mesh renderer or a skinned mesh renderer.
    void AttachToRenderer(engine::Component* renderer);
    // Called by the burning obstacle once the set is placed and active.
    void OnSpawned() {}

    engine::Ref<engine::ParticleSystem> mAsh;
    engine::Ref<engine::ParticleSystem> mFire;
    engine::Ref<engine::ParticleSystem> mFireBurst;
    engine::Ref<engine::ParticleSystem> mFireSpray;

    // Game seconds since the set was last activated.
    float burningSeconds = 0;

private:
    // Looping systems never stop by themselves, so the set also ends after the longest
    // cycle plus the last particle's life.
    bool Finished() const;
};

}  // namespace tovrin
