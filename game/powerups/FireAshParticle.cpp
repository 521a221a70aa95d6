/*
 * Times a set of four particle systems and switches its object off when they are done. Enabling
 * restarts the clock, Update advances it and asks Finished, and AttachToRenderer points the
 * emission shapes at the surface that burns.
 */
#include "game/powerups/FireAshParticle.h"

#include <algorithm>
#include <typeinfo>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace tovrin {

void FireAshParticle::RemapReferences(const engine::CloneMap& map) { map.MapAll(mAsh, mFire, mFireBurst, mFireSpray); }

// A pooled set is activated again and again; without this reset the old time would end it early.
void FireAshParticle::OnEnable() { burningSeconds = 0; }

void FireAshParticle::Update() {
    burningSeconds += engine::Time::deltaTime();
    if (Finished()) gameObject()->SetActive(false);
}

bool FireAshParticle::Finished() const {
    bool allStopped = true;
    float longest = 0;
    for (const engine::ParticleSystem* system : {mAsh.get(), mFire.get(), mFireBurst.get(), mFireSpray.get()}) {
        // Unassigned systems are skipped; with none assigned, allStopped stays true and the set
        // ends at its first update.
        if (!system) continue;
        if (!system->isStopped()) allStopped = false;
        // Systems of 2 + 1 and 5 + 0.5 seconds give 5.5, the limit for the whole set.
        longest = std::max(longest, system->main().duration() + system->main().startLifetime());
    }
    return allStopped || burningSeconds >= longest;
}

void FireAshParticle::AttachToRenderer(engine::Component* renderer) {
    // This has to come before typeid, which throws std::bad_typeid on a dereferenced null pointer.
    if (!renderer) {
        engine::Debug::LogWarning("FireAshParticle: no renderer to burn on; the set keeps its shape");
        return;
    }
    // Only the exact mesh-renderer type gets the mesh shape; every other renderer is
    // treated as an animated body.
    const bool mesh = typeid(*renderer) == typeid(engine::MeshRenderer);
    for (engine::ParticleSystem* system : {mAsh.get(), mFire.get(), mFireBurst.get(), mFireSpray.get()}) {
        if (!system) continue;
        auto& shape = system->shape();
        if (mesh) {
            shape.shapeType(engine::ParticleSystemShapeType::MeshRenderer);
            shape.meshRenderer(renderer);
        } else {
            shape.shapeType(engine::ParticleSystemShapeType::SkinnedMeshRenderer);
            shape.skinnedMeshRenderer(renderer);
        }
    }
}

}  // namespace tovrin
