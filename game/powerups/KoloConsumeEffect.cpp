#include "game/powerups/KoloConsumeEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace tovrin {

void KoloConsumeEffect::Start() {
    particles = GetComponent<engine::ParticleSystem>();
    if (GameManager* manager = GameManager::instance.get()) manager->AddKoloCollectedListener(this);
}

void KoloConsumeEffect::OnKoloCollected() {
    // The burst has no systems under it; looking for them would cost a list per Kolo.
    if (engine::ParticleSystem* p = particles.get()) p->Play(false);
}

void KoloConsumeEffect::RemapReferences(const engine::CloneMap& map) { map.MapAll(particles); }

}  // namespace tovrin
