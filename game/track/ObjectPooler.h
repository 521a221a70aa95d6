#pragma once
// Owner of everything the track reuses during a run: obstacles, platforms, Kolo,
// projectiles, fire-ash effects, prize boxes and power-up pick-ups. A hand-out returns
// the first inactive instance of its pool (growing the pool by one when none is free)
// and leaves it inactive; the caller places and activates it. An instance goes back by
// being deactivated, never by a call, and only the sweep destroys instances.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tovrin {

class FireAshParticle;
class Kolo;
class Obstacle;
class Platform;
class PowerUp;
class PrizeBox;
class ThrowAble;

class ObjectPooler : public engine::Component, public IRunStartedListener, public IRunEndedListener {
public:
    // The scene's pooler, the one created last.
    static ObjectPooler* Instance() { return instance.get(); }

    // One pool: its instances in hand-out order and, for the marked families, one usage
    // mark per instance (-1 never handed out, else hand-outs since the last sweep).
    template <class T>
    struct Pool {
        // From the engine's free lists, so a pool outgrowing its room in play reuses freed blocks.
        engine::PooledVector<engine::Ref<T>> instances;
        engine::PooledVector<std::int32_t> marks;
    };

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void OnRunStarted() override;
    void OnRunEnded() override;

    // Builds the pools that depend on the level being played, from the current level's
    // templates; each call makes fresh pools from the current size settings.
    void InitLevelPools();

    // Hand-outs. Each returns null only when its pool has no usable template (logged once).
    Obstacle* GetObstacle(int difficultyLevel);
    Kolo* GetSpecialKolo();
    Kolo* GetKolo();
    Kolo* GetUndergroundKolo();
    ThrowAble* GetBoneThrowable();
    ThrowAble* GetFireThrowable();
    FireAshParticle* GetFireAsh();
    PrizeBox* GetPrizeBox();
    PowerUp* GetPowerUp();
    // Null before any level build and on level 3, which has no platforms.
    Platform* GetPlatform();

    // The obstacle kind for a difficulty level: nearest integer of a draw over
    // [0, kinds - 1] skewed toward the first kinds early and the last kinds late.
    static int ChooseObstacleKind(int difficultyLevel, int kinds);

    // One sweep of the marked pools, as the sweep routine runs it every 15 s.
    void SweepPools();
    // Sweeps run so far, so a benchmark can tell the frames that swept.
    int sweepsRun() const { return sweepsRun_; }

    // Scene values.
    engine::Ref<ThrowAble> boneTemplate;
    int bonePoolSize = 0;
    engine::Ref<ThrowAble> fireTemplate;
    engine::Ref<ThrowAble> fireTemplateLevel3;
    int firePoolSize = 0;
    std::vector<engine::Ref<Obstacle>> obstacleTemplatesLevel1;
    std::vector<engine::Ref<Obstacle>> obstacleTemplatesLevel2;
    std::vector<engine::Ref<Obstacle>> obstacleTemplatesOther;
    int obstaclePoolSize = 0;
    std::vector<engine::Ref<Platform>> platformTemplates;
    int platformPoolSize = 0;
    engine::Ref<Kolo> specialKoloTemplate;
    engine::Ref<Kolo> specialKoloTemplateLevel3;
    int specialKoloPoolSize = 0;
    engine::Ref<Kolo> undergroundKoloTemplate;
    int undergroundKoloPoolSize = 0;
    engine::Ref<Kolo> koloTemplate;
    engine::Ref<Kolo> koloTemplateLevel3;
    int koloPoolSize = 0;
    engine::Ref<PrizeBox> prizeBoxTemplate;
    int prizeBoxPoolSize = 0;
    std::vector<engine::Ref<PowerUp>> powerUpTemplates;
    int powerUpPoolSize = 0;
    engine::Ref<FireAshParticle> fireAshTemplate;
    engine::Ref<FireAshParticle> fireAshTemplateLevel3;
    int fireAshPoolSize = 0;
    // Shows the last obstacle choice; may be unset.
    engine::Ref<engine::Text> debugText;

    // Chosen by the last level build.
    engine::Ref<ThrowAble> currentFireTemplate;
    std::vector<engine::Ref<Obstacle>> currentObstacleTemplates;
    engine::Ref<Kolo> currentSpecialKoloTemplate;
    engine::Ref<Kolo> currentKoloTemplate;
    engine::Ref<FireAshParticle> currentFireAshTemplate;
    // Read by the last level build; 0 before the first.
    int levelNumber = 0;
    bool levelPoolsBuilt = false;

    // The pools, readable for the track's tests and diagnostics.
    const Pool<ThrowAble>& bonePool() const { return bonePool_; }
    const Pool<ThrowAble>& firePool() const { return firePool_; }
    const std::vector<Pool<Obstacle>>& obstaclePools() const { return obstaclePools_; }
    const std::vector<Pool<Platform>>& platformPools() const { return platformPools_; }
    const Pool<Kolo>& specialKoloPool() const { return specialKoloPool_; }
    const Pool<Kolo>& undergroundKoloPool() const { return undergroundKoloPool_; }
    const Pool<Kolo>& koloPool() const { return koloPool_; }
    const Pool<PrizeBox>& prizeBoxPool() const { return prizeBoxPool_; }
    const std::vector<Pool<PowerUp>>& powerUpPools() const { return powerUpPools_; }
    const Pool<FireAshParticle>& fireAshPool() const { return fireAshPool_; }
    // The sweep routine, once started; cleared when a run end stops it.
    const engine::RoutineHandle& trimRoutine() const { return trimRoutine_; }

private:
    // Which pool a hand-out serves; indexes the pool table of the source file.
    enum PoolId : int { BONES, FIRES, OBSTACLES, PLATFORMS, SPECIAL_KOLO, UNDERGROUND_KOLO, KOLO, PRIZE_BOXES,
                        POWER_UPS, FIRE_ASH, POOL_COUNT };

    static engine::Ref<ObjectPooler> instance;

    engine::Routine TrimPools();
    template <class T>
    void Fill(Pool<T>& pool, const engine::Ref<T>& source, int count, PoolId id);
    template <class T>
    T* HandOut(Pool<T>& pool, const engine::Ref<T>& source, int& sizeSetting, PoolId id);
    template <class T>
    void Sweep(Pool<T>& pool, std::string* log);
    void LogMissingOnce(PoolId id, const std::string& line);

    Pool<ThrowAble> bonePool_;
    Pool<ThrowAble> firePool_;
    std::vector<Pool<Obstacle>> obstaclePools_;
    std::vector<Pool<Platform>> platformPools_;
    Pool<Kolo> specialKoloPool_;
    Pool<Kolo> undergroundKoloPool_;
    Pool<Kolo> koloPool_;
    Pool<PrizeBox> prizeBoxPool_;
    std::vector<Pool<PowerUp>> powerUpPools_;
    Pool<FireAshParticle> fireAshPool_;
    engine::RoutineHandle trimRoutine_;
    std::array<engine::LogOnce, POOL_COUNT> missingLogs_{};
    std::string sweepLog_;
    int sweepsRun_ = 0;
};

}  // namespace tovrin
