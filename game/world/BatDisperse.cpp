/*
 * Swaps one set of particle systems for another when the obstacle reports its destruction: the
 * first set stops emitting and the second is played. Enabling the component turns the first set's
 * emission back on. Empty references are skipped in both lists.
 */
#include "game/world/BatDisperse.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovrin {

void BatDisperse::OnEnable() {
    for (const auto& p : flyingBats) {
        engine::ParticleSystem* system = p.get();
        if (system && !system->emission().enabled()) system->emission().enabled(true);
    }
}

void BatDisperse::RemapReferences(const engine::CloneMap& map) {
    for (auto& p : flyingBats) p = map.Map(p);
    for (auto& p : disperseBursts) p = map.Map(p);
}

void BatDisperse::OnObstacleDestroyed() {
    engine::Debug::Log("---------------------------------------------------Got Destroy Signal");
    for (const auto& p : flyingBats) {
        if (engine::ParticleSystem* system = p.get()) system->emission().enabled(false);
    }
    for (const auto& p : disperseBursts) {
        if (engine::ParticleSystem* system = p.get()) system->Play();
    }
}

}  // namespace tovrin
