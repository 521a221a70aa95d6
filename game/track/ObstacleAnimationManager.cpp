/*
 * Plays an obstacle's break, reset, burn and cloth effects on components gathered once in Start.
 * The template flags choose which animation source breaks and resets: legacy clips first, then the
 * plant, then the animators. Burning takes ash from the shared pool for the gathered renderers.
 * OnEnable resets the pose, so an obstacle that is switched on again does not show its broken
 * state.
 */
#include "game/track/ObstacleAnimationManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/powerups/FireAshParticle.h"
#include "game/track/ObjectPooler.h"
#include "game/world/CarnivourousPlantManager.h"

namespace tovrin {
namespace {

// The components of one kind on the object and its active children, as weak handles.
template <class T>
void GatherInto(const engine::Component& self, engine::PooledVector<engine::Ref<T>>& into) {
    engine::PooledVector<T*> found;
    self.GetComponentsInChildren(found);
    into.reserve(found.size());
    for (T* t : found) into.emplace_back(t);
}

}  // namespace

void ObstacleAnimationManager::Start() {
    // Emptied first, because GatherInto appends and a copied object may arrive with filled lists.
    animators.clear();
    meshRenderers.clear();
    skinnedMeshRenderers.clear();
    GatherInto(*this, animators);
    GatherInto(*this, meshRenderers);
    GatherInto(*this, skinnedMeshRenderers);
    legacyAnimation = GetComponent<engine::Animation>();
    gathered_ = true;
}

// The first enable comes before Start has gathered anything: there is nothing to rewind.
void ObstacleAnimationManager::OnEnable() {
    // After Start this runs on every enable, which is what rewinds a reused obstacle.
    if (legacyAnimation || gathered_) ResetAnimations();
}

// Replaces each held handle with the map's answer for it, so a copy need not keep pointing at the
// components of the object it was copied from.
void ObstacleAnimationManager::RemapReferences(const engine::CloneMap& map) {
    for (auto& a : animators) a = map.Map(a);
    for (auto& r : meshRenderers) r = map.Map(r);
    for (auto& r : skinnedMeshRenderers) r = map.Map(r);
    map.MapAll(legacyAnimation);
}

void ObstacleAnimationManager::WarnMissing(const char* what) {
    if (!missingLog_.First()) return;
    engine::Debug::LogWarning("ObstacleAnimationManager on '" + gameObject()->name() + "': no " + what +
                              "; the obstacle breaks without that animation");
}

void ObstacleAnimationManager::PlayDestroyAnimation() {
    if (mAnimationsAvailable) {
        engine::Animation* legacy = legacyAnimation.get();
        // The legacy flag wins over the plant flag, and a missing component does not fall through
        // to the animators.
        if (!legacy) return WarnMissing("legacy animation component");
        for (engine::AnimationState& state : *legacy) {
            state.speed(mAnimationSpeed);
            legacy->Play(state.name());
        }
    } else if (mIsCarnivorousPlant) {
        if (auto* plant = GetComponent<CarnivourousPlantManager>()) {
            plant->PlayDestroyed();
        } else {
            WarnMissing("carnivorous plant component");
        }
    } else {
        for (const auto& a : animators) {
            if (engine::Animator* animator = a.get()) animator->SetTrigger(kDestroy);
        }
    }
}

void ObstacleAnimationManager::ResetAnimations() {
    if (mAnimationsAvailable) {
        engine::Animation* legacy = legacyAnimation.get();
        // Silent, unlike PlayDestroyAnimation, since this also runs on enable.
        if (!legacy) return;
        for (engine::AnimationState& state : *legacy) {
            // The same clips run at the negated speed: with 1, breaking plays them at 1 and this
            // at -1.
            state.speed(-mAnimationSpeed);
            legacy->Play(state.name());
        }
    } else {
        // Plant obstacles come here too, as only the legacy flag is tested.
        for (const auto& a : animators) {
            if (engine::Animator* animator = a.get()) animator->Rebind();
        }
    }
}

template <class R>
void ObstacleAnimationManager::BurnOn(const engine::PooledVector<engine::Ref<R>>& renderers) {
    ObjectPooler* pools = ObjectPooler::Instance();
    if (!pools) return WarnMissing("object pools for the fire ash");
    // The cap applies to each call: five mesh renderers and one skinned renderer take 3 + 1 = 4
    // ash objects.
    const std::size_t count = std::min<std::size_t>(renderers.size(), maxFireAshPerKind);
    for (std::size_t i = 0; i < count; ++i) {
        FireAshParticle* ash = pools->GetFireAsh();
        // An empty pool ends this kind only; ash already placed stays.
        if (!ash) return;
        // Renderer and position are set before activation, so code that runs on enable already
        // finds them.
        ash->AttachToRenderer(renderers[i].get());
        ash->transform()->position(transform()->position());
        ash->gameObject()->SetActive(true);
        ash->OnSpawned();
    }
}

void ObstacleAnimationManager::SpawnFireAsh() {
    BurnOn(meshRenderers);
    BurnOn(skinnedMeshRenderers);
}

void ObstacleAnimationManager::PlayClothAnimation(int lane) {
    // Only the first gathered animator drives the cloth; its handle is tested too, as the
    // component may be gone.
    if (animators.empty() || !animators.front()) return;
    const int trigger = lane == 0 ? kLeftCloth : lane == 1 ? kMiddleCloth : kRightCloth;
    animators.front()->SetTrigger(trigger);
}

}  // namespace tovrin
