#pragma once
// The runner's throwing. While the bone or the fire power-up runs, each tap throws one
// projectile of that kind from the throw point, never sooner than a cooldown after the
// last. One mode runs at a time: a pick-up of the other kind waits its turn and is served
// when the running mode ends.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/player/SwipeDetector.h"
#include "game/powerups/PowerUp.h"

namespace engine {
class Transform;
}

namespace tovrin {

class GameManager;
class PowerUpManager;
class TovrinAnimationManager;

class PlayerAction : public engine::Component,
                     public ITapListener,
                     public IBoneCollectedListener,
                     public IFireCollectedListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Every tap of a multi-tap counts as one throw attempt.
    void OnTap(int tapCount) override;
    void OnBoneCollected() override;
    void OnFireCollected() override;

    // The level driver takes the thrower off the tap list at a fatal hit and back on at a revive.
    void StopListeningForTaps();
    void ListenForTaps();

    // Scene values.
    float throwCooldown = 0;
    engine::Ref<engine::Transform> throwPoint;

    // A throw is allowed only when the game time is strictly later than this.
    engine::TimeStamp nextThrowTime = 0;
    bool boneActive = false;
    bool fireActive = false;
    engine::Ref<TovrinAnimationManager> animationManager;
    engine::Ref<GameManager> gameManager;
    engine::Ref<PowerUpManager> powerUpManager;
    engine::TimeStamp boneStartTime = 0;
    engine::RoutineHandle boneRoutine;
    // Bones picked up while the fire mode ran, served one per fire mode end.
    int pendingBones = 0;
    engine::TimeStamp fireStartTime = 0;
    engine::RoutineHandle fireRoutine;
    // Fires picked up while the bone mode ran, served one per bone mode end.
    int pendingFires = 0;
    engine::RoutineHandle throwAnimationRoutine;

    // Projectiles thrown since the scene started.
    int throwCount() const { return throwCount_; }

private:
    engine::Routine BoneRoutine();
    engine::Routine FireRoutine();
    engine::Routine ThrowAnimationRoutine();

    int throwCount_ = 0;
    engine::LogOnce missingThrowPointLog_;
};

}  // namespace tovrin
