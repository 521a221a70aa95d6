/*
 * Decides what a touch by the runner or a projectile does to an obstacle, and returns a broken one
 * to its pool. OnTriggerEnter filters contacts and passes them to HitByCharacter or
 * HitByProjectile. Both break through DestroyObstacle, which schedules Recycle, while an
 * unprotected runner ends the run instead. The handled flag mutes further contacts until OnEnable
 * clears it for the next use.
 */
#include "game/track/Obstacle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/hud/BreakScore.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/FallingObstacleTriggerListner.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/track/ObstacleSpawner.h"

namespace tovrin {
namespace {

struct ObstacleTuning {
    float recycleDelay = 5.0f;    // seconds of game time from a break to the put-away
    float mirrorBeyondX = 10.0f;  // a side-only obstacle right of this x is shown mirrored
};
constexpr ObstacleTuning kTuning{};

}  // namespace

// Caches the scene objects found by tag. Any of them may stay null here, since SceneReady repeats
// the look-up at a contact.
void Obstacle::Start() {
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
        gameManager = controller->GetComponent<GameManager>();
        powerUpManager = controller->GetComponent<PowerUpManager>();
    }
    if (engine::GameObject* spawnerObject = engine::GameObject::FindWithTag(tags::kObstacleSpawner)) {
        spawner = spawnerObject->GetComponent<ObstacleSpawner>();
    }
    destructionListeners.clear();
    engine::PooledVector<IObstacleDestructionListener*> found;
    gameObject()->GetComponents(found);
    destructionListeners.reserve(found.size());
    for (IObstacleDestructionListener* listener : found) destructionListeners.emplace_back(listener);
    animationManager = GetComponent<ObstacleAnimationManager>();
    // A template value of 50 becomes 100. Reuse from the pool passes through OnEnable, not Start,
    // so the value is not doubled again.
    mScorePoint *= scoreMultiplier;
}

void Obstacle::OnEnable() {
    // Drops a put-away left from the previous use. Without it, an obstacle broken at second 0 and
    // reused at second 3 would vanish at second 5, in the middle of its new use.
    CancelInvoke();
    handled = false;
}

// Only references within the obstacle's own object are mapped; the managers and the spawner belong
// to the scene and are shared by all copies.
void Obstacle::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(animationManager);
    for (auto& listener : destructionListeners) listener = map.Map(listener);
}

// Pooled obstacles are first started by the spawner's activation; a scene that gains its
// run manager or spawner later is picked up at the next contact.
bool Obstacle::SceneReady() {
    if (!gameManager || !powerUpManager) {
        if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
            gameManager = controller->GetComponent<GameManager>();
            powerUpManager = controller->GetComponent<PowerUpManager>();
        }
    }
    if (!spawner) {
        if (engine::GameObject* spawnerObject = engine::GameObject::FindWithTag(tags::kObstacleSpawner)) {
            spawner = spawnerObject->GetComponent<ObstacleSpawner>();
        }
    }
    // The contact code uses all three without null checks, so nothing may get past this point with
    // one of them missing.
    if (gameManager && powerUpManager && spawner) return true;
    if (missingSceneLog_.First()) {
        engine::Debug::LogWarning("Obstacle '" + gameObject()->name() +
                                  "': the scene has no run manager with a power-up manager (\"" +
                                  std::string(tags::kGameController) + "\") or no obstacle spawner (\"" +
                                  std::string(tags::kObstacleSpawner) + "\"); contacts are ignored");
    }
    return false;
}

void Obstacle::OnTriggerEnter(engine::Collider& other) {
    if (handled || ignoresContacts) return;
    const bool obstacleTag = CompareTag(tags::kObstacle);
    if (!obstacleTag && !CompareTag(tags::kRunningObstacle)) return;
    engine::GameObject* otherObject = other.gameObject();
    if (!otherObject) return;
    // SceneReady has to come first because it may be what fills in the spawner. A contact ignored
    // here leaves handled unset, so a later one still counts.
    if (!SceneReady() || spawner->ignoreObstacleHits) return;

    if (otherObject->CompareTag(tags::kTovrin) || otherObject->CompareTag(tags::kTovrinHead)) {
        // Only the plain obstacle tag reacts to projectiles; a running obstacle reacts to the
        // character alone.
        HitByCharacter();
    } else if (obstacleTag && otherObject->CompareTag(tags::kThrowable)) {
        HitByProjectile(*otherObject);
    }
}

// The shield is tested first and is used up by the break, even if a dash or glide is active too;
// those and the grace period are left as they are. Destruction listeners are not told of a break
// by the character.
void Obstacle::HitByCharacter() {
    handled = true;
    if (powerUpManager->IsShieldActive()) {
        DestroyObstacle();
        powerUpManager->SetShieldActive(false);
        AwardBreakPoints();
    } else if (powerUpManager->IsDashActive() || powerUpManager->IsGliding() || powerUpManager->IsGracePeriod()) {
        DestroyObstacle();
        AwardBreakPoints();
    } else {
        gameManager->GameOver(catchesCharacter);
    }
}

void Obstacle::HitByProjectile(engine::GameObject& projectile) {
    ThrowAble* thrown = projectile.GetComponent<ThrowAble>();
    if (!thrown) {
        engine::Debug::LogWarning("Obstacle '" + gameObject()->name() + "': '" + projectile.name() +
                                  "' is tagged as a projectile but carries none; ignored");
        return;
    }
    // A bone is spent on its first hit, and deactivating it makes it available to its pool again.
    // Fire stays active and can burn further obstacles.
    if (thrown->kind != ThrowAble::BONE) {
        BurnObstacle();  // fire flies on
    } else {
        projectile.SetActive(false);
        DestroyObstacle();
    }
    AwardBreakPoints();
    if (!stayArmedWhenBroken) handled = true;
    for (const auto& listener : destructionListeners) {
        if (IObstacleDestructionListener* l = listener.get()) {
            engine::Debug::Log("Notifying destruction listener");
            l->OnObstacleDestroyed();
        }
    }
}

// The animation manager, falling part and audio are all optional, but the put-away is scheduled
// regardless, so a broken obstacle returns to its pool even without them.
void Obstacle::DestroyObstacle() {
    if (!stayArmedWhenBroken) handled = true;
    if (ObstacleAnimationManager* animations = animationManager.get()) animations->PlayDestroyAnimation();
    if (auto* falling = GetComponentInChildren<FallingObstacleTriggerListner>()) falling->SetHasFallen(true);
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayObstacleSound();
    Invoke(&Obstacle::Recycle, kTuning.recycleDelay);
}

void Obstacle::AwardBreakPoints() {
    if (BreakScore* popUp = BreakScore::Instance()) popUp->Show(gameObject(), mScorePoint);
    // The score is added only when the run manager is a Level1GameManager; with another kind only
    // the pop-up appears.
    if (auto* levelDriver = dynamic_cast<Level1GameManager*>(gameManager.get())) levelDriver->AddScore(mScorePoint);
}

void Obstacle::BurnObstacle() {
    if (!stayArmedWhenBroken) handled = true;
    if (ObstacleAnimationManager* animations = animationManager.get()) animations->SpawnFireAsh();
    DestroyObstacle();
}

void Obstacle::Recycle() {
    // Rewound while still active, so the next hand-out does not begin in the broken pose.
    // Deactivating is what marks the obstacle as free for the pooler.
    if (ObstacleAnimationManager* animations = animationManager.get()) animations->ResetAnimations();
    gameObject()->SetActive(false);
}

void Obstacle::SetSideMirroring(float x) {
    engine::Transform* t = transform();
    engine::Vector3 scale = t->localScale();
    // Starting from the absolute value makes repeated calls harmless: a side-only obstacle with
    // scale -2 stays at -2 for x 12 and returns to 2 for x 5. Exactly 10 is not mirrored.
    const float magnitude = std::fabs(scale.x);
    scale.x = (sideOnly && x > kTuning.mirrorBeyondX) ? -magnitude : magnitude;
    t->localScale(scale);
}

}  // namespace tovrin
