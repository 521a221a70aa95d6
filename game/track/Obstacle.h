#pragma once
// An obstacle on the track: what the spawner needs to place it (lane span and flags) and
// what happens when the runner or a projectile touches it. A broken obstacle puts itself
// away 5 s later; one that passes the runner is put away by the recycler.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Object.h"

namespace tovrin {

class GameManager;
class ObstacleAnimationManager;
class ObstacleSpawner;
class PowerUpManager;

class IObstacleDestructionListener {
public:
    virtual ~IObstacleDestructionListener() = default;
    // Nothing calls it; kept so listeners keep their shape.
    virtual void OnObstacleSpawned() = 0;
    // A projectile broke the obstacle.
    virtual void OnObstacleDestroyed() = 0;
};

class Obstacle : public engine::Component {
public:
    enum Span : int { EMPTY = 0, ONE = 1, TWO = 2, FULL = 3 };
    enum ObstacleType : int { BREAKABLE = 0, RAMP = 1, SPECIAL = 2 };
    enum Lane : int { LEFT = 0, MIDDLE = 1, RIGHT = 2 };

    static constexpr int scoreMultiplier = 2;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The destroy reaction: animation, sound, a falling part stopped, put away 5 s later.
    // Does not look at `handled`: each call schedules one more put-away.
    void DestroyObstacle();
    // The points pop-up and the run score.
    void AwardBreakPoints();
    // The break by a fire projectile: fire ash, then the destroy reaction.
    void BurnObstacle();
    // Rewinds the animations and deactivates the obstacle (back to its pool).
    void Recycle();

    Lane GetLane() const { return lane; }
    void SetLane(Lane l) { lane = l; }

    // Shows the obstacle mirrored exactly when it is side-only and stands right of x 10;
    // set absolutely because pooled obstacles keep their scale between uses.
    void SetSideMirroring(float x);

    // Scene values (set on the templates).
    Span span = EMPTY;
    int level = 0;
    // Doubled once per object at its start.
    int mScorePoint = 0;
    // x distance from the centre line when placed off centre.
    float halfWidth = 0;
    bool needsRoom = false;
    bool ignoresContacts = false;
    bool catchesCharacter = false;
    bool sideOnly = false;
    // A break leaves it armed: it can still end the run or be broken again.
    bool stayArmedWhenBroken = false;

    // State.
    // Only the lane-shifting behaviour reads and writes it.
    Lane lane = LEFT;
    // The obstacle has reacted and ignores contacts until it is enabled again.
    bool handled = false;
    engine::Ref<GameManager> gameManager;
    engine::Ref<PowerUpManager> powerUpManager;
    engine::Ref<ObstacleAnimationManager> animationManager;
    engine::Ref<ObstacleSpawner> spawner;
    engine::PooledVector<engine::Ref<IObstacleDestructionListener>> destructionListeners;

private:
    // Both scene look-ups found something; logs once when not.
    bool SceneReady();
    void HitByCharacter();
    void HitByProjectile(engine::GameObject& projectile);

    engine::LogOnce missingSceneLog_;
};

}  // namespace tovrin
