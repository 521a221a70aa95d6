#pragma once
// An obstacle's looks when it breaks, burns, is put away, or (in the tutorial) is run
// into: animator triggers, legacy clips, or the carnivorous plant's own animation.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace tovrin {

class ObstacleAnimationManager : public engine::Component {
public:
    static constexpr int maxFireAshPerKind = 3;
    static inline const int kDestroy = engine::Animator::StringToHash("Destroy");
    static inline const int kLeftCloth = engine::Animator::StringToHash("LeftCloth");
    static inline const int kMiddleCloth = engine::Animator::StringToHash("MiddleCloth");
    static inline const int kRightCloth = engine::Animator::StringToHash("RightCloth");

    void Start() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void PlayDestroyAnimation();
    // Back to the start pose.
    void ResetAnimations();
    // Fire ash on the first renderers of each kind, from the fire-ash pool.
    void SpawnFireAsh();
    // The drying cloth: 0 left, 1 middle, anything else right.
    void PlayClothAnimation(int lane);

    // Gathered at start from the object and its active children; pooled lists, since every
    // copy the pools make gathers afresh.
    engine::PooledVector<engine::Ref<engine::Animator>> animators;
    engine::PooledVector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    engine::PooledVector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    engine::Ref<engine::Animation> legacyAnimation;

    // Template values.
    bool mAnimationsAvailable = false;  // legacy clips instead of animators
    bool mIsCarnivorousPlant = false;
    float mAnimationSpeed = 1;

private:
    template <class R>
    void BurnOn(const engine::PooledVector<engine::Ref<R>>& renderers);
    void WarnMissing(const char* what);

    bool gathered_ = false;
    engine::LogOnce missingLog_;
};

}  // namespace tovrin
