#include "game/world/BatDisperse.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovrin {

void BatDisperse::RemapReferences(const engine::CloneMap& map) {
    for (auto& p : roostingBats) p = map.Map(p);
    for (auto& p : departingBats) p = map.Map(p);
}

void BatDisperse::OnObstacleDestroyed() {
    engine::Debug::Log("---------------------------------------------------Got Destroy Signal");
    for (const auto& p : roostingBats) {
        if (engine::ParticleSystem* system = p.get()) system->emission().enabled(false);
    }
    for (const auto& p : departingBats) {
        if (engine::ParticleSystem* system = p.get()) system->Play();
    }
}

}  // namespace tovrin
