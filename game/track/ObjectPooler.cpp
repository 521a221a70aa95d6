/*
 * Keeps the track's reuse pools: templates are copied into inactive instances, the first idle one
 * is handed out, and marked instances that go unused are destroyed. Start fills the pools that do
 * not depend on the level; InitLevelPools builds the others, when called or at the first hand-out
 * that needs them. The getters pick a pool and pass it to HandOut, which reuses or grows it and
 * records usage in the marks. Between run start and run end a routine calls SweepPools, which
 * reads and resets those marks. Hand-outs also adjust the size settings, so a later level build
 * starts from the updated counts.
 */
#include "game/track/ObjectPooler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/powerups/FireAshParticle.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/ThrowAble.h"
#include "game/shop/PrizeBox.h"
#include "game/track/Obstacle.h"
#include "game/track/SkewedRandom.h"
#include "game/world/Platform.h"

namespace tovrin {
namespace {

// The three skew values belong together: uniformLevel has to equal skewAtLevel0 / skewPerLevel,
// here 1.5 / 0.06 = 25. If one changes alone, the direction turns around at a level where the skew
// is not zero, and the choice of kinds jumps there.
struct PoolTuning {
    float firstSweepDelay = 10.0f;  // seconds of game time from the run start to the first sweep
    float sweepInterval = 15.0f;    // seconds between later sweeps
    float skewPerLevel = 0.06f;     // obstacle-kind skew = |difficulty x skewPerLevel - skewAtLevel0|
    float skewAtLevel0 = 1.5f;      // the skew at difficulty 0, where the first kinds are favoured most
    int uniformLevel = 25;          // difficulty at which the kind choice is uniform and turns around
    int levelOne = 1;               // the level with the first set of obstacle templates
    int levelTwo = 2;               // the level with the second set
    int levelThree = 3;             // the level with its own Kolo, fire and fire-ash looks, and no platforms
    std::size_t sweepLogRoom = 8192;  // characters of the sweep's log text
};
constexpr PoolTuning kTuning{};

// How a growing hand-out raises the pool's size setting.
enum class SizeRule { AtLeastLength, Length };

// The marked flag decides whether Fill and HandOut keep the marks list in step with the instances.
// Sweep indexes marks without looking at the flag, so a pool may be swept only if it is marked
// here; SweepPools covers exactly the three marked families.
struct PoolSpec {
    const char* name;
    bool marked;          // carries usage marks and is swept
    SizeRule sizeRule;
    bool sizeOnReuse;     // the size setting follows the pool's length after every reuse too
};
// In the order of ObjectPooler::PoolId.
constexpr PoolSpec kPools[] = {
    {"bone", true, SizeRule::Length, false},
    {"fire", false, SizeRule::Length, false},
    {"obstacle", true, SizeRule::AtLeastLength, false},
    {"platform", false, SizeRule::AtLeastLength, false},
    {"special Kolo", true, SizeRule::Length, true},
    {"underground Kolo", false, SizeRule::Length, false},
    {"Kolo", false, SizeRule::Length, false},
    {"prize box", false, SizeRule::Length, false},
    {"power-up", false, SizeRule::AtLeastLength, false},
    {"fire ash", false, SizeRule::Length, false},
};

// Kept apart from 0, which means handed out once but idle since the last sweep; only the latter
// makes an instance eligible for destruction.
constexpr int kNeverHandedOut = -1;

// Copies come out of Instantiate active; a pooled instance waits inactive.
template <class T>
T* MakeInactiveCopy(const engine::Ref<T>& source) {
    // Returns null for an unset template, one without a game object or a failed copy. Fill and
    // HandOut treat these alike, as a missing template.
    T* original = source.get();
    if (!original || !original->gameObject()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original->gameObject());
    if (!copy) return nullptr;
    copy->SetActive(false);
    return copy->GetComponent<T>();
}

// An instance counts as gone as soon as its destruction is pending, so one that is about to
// disappear is neither handed out nor destroyed a second time.
template <class T>
bool Gone(T* instance) {
    return !instance || instance->gameObject()->destroyPending();
}

}  // namespace

engine::Ref<ObjectPooler> ObjectPooler::instance;

void ObjectPooler::Awake() { instance = this; }

void ObjectPooler::RemapReferences(const engine::CloneMap& map) { map.MapAll(debugText); }

namespace {

template <class T>
void ReportTemplate(std::vector<std::string>& out, const engine::Ref<T>& source, const char* what, const char* effect) {
    if (!source) out.push_back(std::string("no ") + what + " template: " + effect);
}

// `what` names the list ("obstacle templates for level 2").
template <class T>
void ReportTemplates(std::vector<std::string>& out, const std::vector<engine::Ref<T>>& sources, const char* what,
                     const char* effect) {
    // An empty list gives one line and a missing entry one line each, with the index counted from
    // 0: a gap in the second place is reported as entry 1.
    if (sources.empty()) out.push_back(std::string("no ") + what + ": " + effect);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i]) {
            out.push_back(std::string("entry ") + std::to_string(i) + " of the " + what +
                          " is missing: that kind is never handed out");
        }
    }
}

}  // namespace

// Looks only at the scene's templates, not at the ones chosen by a level build, so the report does
// not depend on a level having been loaded.
void ObjectPooler::ReportConfiguration(std::vector<std::string>& out) const {
    ReportTemplates(out, obstacleTemplatesLevel1, "obstacle templates for level 1", "no obstacle is handed out");
    ReportTemplates(out, obstacleTemplatesLevel2, "obstacle templates for level 2", "no obstacle is handed out");
    ReportTemplates(out, obstacleTemplatesOther, "obstacle templates for level 3 and the other levels",
                    "no obstacle is handed out");
    ReportTemplates(out, platformTemplates, "platform templates", "no platform is handed out");
    ReportTemplates(out, powerUpTemplates, "power-up templates", "no power-up is dropped");
    ReportTemplate(out, boneTemplate, "bone projectile", "a bone throw throws nothing");
    ReportTemplate(out, fireTemplate, "fire projectile", "a fire throw throws nothing outside level 3");
    ReportTemplate(out, fireTemplateLevel3, "level-3 fire projectile", "a fire throw throws nothing in level 3");
    ReportTemplate(out, koloTemplate, "Kolo", "no Kolo is laid outside level 3");
    ReportTemplate(out, koloTemplateLevel3, "level-3 Kolo", "no Kolo is laid in level 3");
    ReportTemplate(out, specialKoloTemplate, "special Kolo", "no Kolo line is laid outside level 3");
    ReportTemplate(out, specialKoloTemplateLevel3, "level-3 special Kolo", "no Kolo line is laid in level 3");
    ReportTemplate(out, undergroundKoloTemplate, "underground Kolo", "the egg dive's rows stay empty");
    ReportTemplate(out, fireAshTemplate, "fire-ash", "a burnt obstacle shows no ash outside level 3");
    ReportTemplate(out, fireAshTemplateLevel3, "level-3 fire-ash", "a burnt obstacle shows no ash in level 3");
    ReportTemplate(out, prizeBoxTemplate, "prize-box", "platforms carry no prize box");
}

// Fills only the pools whose templates are the same on every level. A missing run manager costs
// just the automatic sweeps; the pools are filled and hand out as usual.
void ObjectPooler::Start() {
    // The sweep's marks line grows with the pools; its room is taken here, not in play.
    sweepLog_.reserve(kTuning.sweepLogRoom);
    if (GameManager* manager = GameManager::instance.get()) {
        manager->AddRunEndedListener(this);
        manager->AddRunStartedListener(this);
    } else {
        engine::Debug::LogWarning("ObjectPooler: no run manager; the pools will not sweep during runs");
    }
    Fill(bonePool_, boneTemplate, bonePoolSize, BONES);
    Fill(undergroundKoloPool_, undergroundKoloTemplate, undergroundKoloPoolSize, UNDERGROUND_KOLO);
    Fill(prizeBoxPool_, prizeBoxTemplate, prizeBoxPoolSize, PRIZE_BOXES);
    // Each power-up kind has its own pool of powerUpPoolSize instances, so 4 templates with a size
    // of 5 make 20 objects. The pool index is also the template index, which GetPowerUp relies on.
    powerUpPools_.assign(powerUpTemplates.size(), {});
    for (std::size_t i = 0; i < powerUpTemplates.size(); ++i) {
        Fill(powerUpPools_[i], powerUpTemplates[i], powerUpPoolSize, POWER_UPS);
    }
}

void ObjectPooler::InitLevelPools() {
    GameManager* manager = GameManager::instance.get();
    Level* level = manager ? manager->GetCurrentLevel() : nullptr;
    if (level) {
        levelNumber = level->LevelNumber();
    } else {
        // With 0 the obstacle list falls to the "other" templates, the remaining looks to the ones
        // used outside level 3, and GetPlatform hands out nothing.
        levelNumber = 0;
        engine::Debug::LogWarning("ObjectPooler: no current level; the level pools are built from the default templates");
    }
    const bool three = levelNumber == kTuning.levelThree;

    // The chosen list is copied, and obstaclePools_ gets one pool per entry in the same order.
    // GetObstacle uses one index for both, so neither may be changed without the other.
    currentObstacleTemplates = levelNumber == kTuning.levelTwo   ? obstacleTemplatesLevel2
                               : levelNumber == kTuning.levelOne ? obstacleTemplatesLevel1
                                                                 : obstacleTemplatesOther;
    obstaclePools_.assign(currentObstacleTemplates.size(), {});
    for (std::size_t i = 0; i < currentObstacleTemplates.size(); ++i) {
        Fill(obstaclePools_[i], currentObstacleTemplates[i], obstaclePoolSize, OBSTACLES);
    }
    platformPools_.assign(platformTemplates.size(), {});
    for (std::size_t i = 0; i < platformTemplates.size(); ++i) {
        Fill(platformPools_[i], platformTemplates[i], platformPoolSize, PLATFORMS);
    }
    currentSpecialKoloTemplate = three ? specialKoloTemplateLevel3 : specialKoloTemplate;
    Fill(specialKoloPool_, currentSpecialKoloTemplate, specialKoloPoolSize, SPECIAL_KOLO);
    currentKoloTemplate = three ? koloTemplateLevel3 : koloTemplate;
    Fill(koloPool_, currentKoloTemplate, koloPoolSize, KOLO);
    currentFireTemplate = three ? fireTemplateLevel3 : fireTemplate;
    Fill(firePool_, currentFireTemplate, firePoolSize, FIRES);
    currentFireAshTemplate = three ? fireAshTemplateLevel3 : fireAshTemplate;
    Fill(fireAshPool_, currentFireAshTemplate, fireAshPoolSize, FIRE_ASH);
    // A new level may bring the missing templates; say so again if it does not.
    for (engine::LogOnce& log : missingLogs_) log.Reset();
    levelPoolsBuilt = true;
}

// Starts from an empty pool and stops at the first copy that fails, since the same template would
// fail again. A count of zero or less leaves the pool empty without a warning; the first hand-out
// then makes an instance on demand.
template <class T>
void ObjectPooler::Fill(Pool<T>& pool, const engine::Ref<T>& source, int count, PoolId id) {
    pool = {};
    for (int i = 0; i < count; ++i) {
        T* made = MakeInactiveCopy(source);
        if (!made) {
            LogMissingOnce(id, std::string("ObjectPooler: the ") + kPools[id].name +
                                   " pool has no template; it starts empty");
            return;
        }
        pool.instances.emplace_back(made);
        if (kPools[id].marked) pool.marks.push_back(kNeverHandedOut);
    }
}

// Scans from the front, so early instances are reused most and the surplus at the back stays idle
// for the sweep to find. The result is still inactive: a caller that asks again before activating
// it gets the same instance twice. When no instance is idle, a new copy is appended and returned.
template <class T>
T* ObjectPooler::HandOut(Pool<T>& pool, const engine::Ref<T>& source, int& sizeSetting, PoolId id) {
    const PoolSpec& spec = kPools[id];
    auto& instances = pool.instances;
    for (std::size_t i = 0; i < instances.size();) {
        T* candidate = instances[i].get();
        // Something other than the sweep destroyed it: the entry is dead weight.
        if (Gone(candidate)) {
            instances.erase(instances.begin() + static_cast<std::ptrdiff_t>(i));
            // The mark goes with its instance; otherwise every later mark would describe the wrong
            // neighbour.
            if (spec.marked) pool.marks.erase(pool.marks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!candidate->gameObject()->activeInHierarchy()) {
            if (spec.marked) {
                std::int32_t& mark = pool.marks[i];
                // The first hand-out sets 1 instead of adding to -1. The sum would be 0, which the
                // next sweep reads as unused and would destroy if the instance were idle by then.
                mark = mark == kNeverHandedOut ? 1 : mark + 1;
            }
            // Lets the setting come down as well: if a sweep has cut the pool from 8 to 5, the
            // next reuse sets it to 5.
            if (spec.sizeOnReuse) sizeSetting = static_cast<int>(instances.size());
            return candidate;
        }
        ++i;
    }
    T* made = MakeInactiveCopy(source);
    if (!made) {
        LogMissingOnce(id, std::string("ObjectPooler: every ") + spec.name +
                               " instance is in use and there is no template to make one more; none handed out");
        return nullptr;
    }
    instances.emplace_back(made);
    if (spec.marked) pool.marks.push_back(1);
    const int length = static_cast<int>(instances.size());
    // Obstacle kinds share one setting, as do platform and power-up kinds, so those only ever
    // raise it: with the setting at 5, a kind growing to 4 leaves it at 5. The Length rule takes
    // the pool's own length, which may be lower than before if sweeps have shrunk it.
    sizeSetting = spec.sizeRule == SizeRule::AtLeastLength ? std::max(sizeSetting, length) : length;
    return made;
}

// The limit is per family, not per kind or message. A warning from Fill therefore silences the one
// from HandOut, and one obstacle kind silences the others, until a level build resets the logs.
void ObjectPooler::LogMissingOnce(PoolId id, const std::string& line) {
    if (!missingLogs_[id].First()) return;
    engine::Debug::LogWarning(line);
}

int ObjectPooler::ChooseObstacleKind(int difficultyLevel, int kinds) {
    if (kinds <= 1) return 0;
    const float skew = std::fabs(static_cast<float>(difficultyLevel) * kTuning.skewPerLevel - kTuning.skewAtLevel0);
    const auto direction = difficultyLevel < kTuning.uniformLevel ? SkewedRandom::FALLING : SkewedRandom::RISING;
    const float value = SkewedRandom::RangeSlope(0.0f, static_cast<float>(kinds - 1), skew, direction);
    // Rounding gives the two end kinds half the span of an inner one: with 4 kinds the draw covers
    // 0 to 3, kind 0 takes values up to about 0.5 and kind 1 those from there to about 1.5. The
    // clamp keeps the result a valid index.
    return std::clamp(engine::Mathf::RoundToInt(value), 0, kinds - 1);
}

Obstacle* ObjectPooler::GetObstacle(int difficultyLevel) {
    if (!levelPoolsBuilt) InitLevelPools();
    const int kinds = static_cast<int>(obstaclePools_.size());
    if (kinds == 0) {
        LogMissingOnce(OBSTACLES, "ObjectPooler: level " + std::to_string(levelNumber) +
                                      " has no obstacle templates; no obstacle handed out");
        return nullptr;
    }
    const int kind = ChooseObstacleKind(difficultyLevel, kinds);
    if (engine::Text* label = debugText.get()) {
        label->text("difficulty = " + std::to_string(difficultyLevel) + " RandSelection = " + std::to_string(kind));
    }
    return HandOut(obstaclePools_[static_cast<std::size_t>(kind)],
                   currentObstacleTemplates[static_cast<std::size_t>(kind)], obstaclePoolSize, OBSTACLES);
}

Kolo* ObjectPooler::GetSpecialKolo() {
    if (!levelPoolsBuilt) InitLevelPools();
    return HandOut(specialKoloPool_, currentSpecialKoloTemplate, specialKoloPoolSize, SPECIAL_KOLO);
}

Kolo* ObjectPooler::GetKolo() {
    if (!levelPoolsBuilt) InitLevelPools();
    return HandOut(koloPool_, currentKoloTemplate, koloPoolSize, KOLO);
}

// Level-independent like the bones, prize boxes and power-ups, so it does not trigger a level
// build.
Kolo* ObjectPooler::GetUndergroundKolo() {
    return HandOut(undergroundKoloPool_, undergroundKoloTemplate, undergroundKoloPoolSize, UNDERGROUND_KOLO);
}

ThrowAble* ObjectPooler::GetBoneThrowable() { return HandOut(bonePool_, boneTemplate, bonePoolSize, BONES); }

ThrowAble* ObjectPooler::GetFireThrowable() {
    if (!levelPoolsBuilt) InitLevelPools();
    return HandOut(firePool_, currentFireTemplate, firePoolSize, FIRES);
}

FireAshParticle* ObjectPooler::GetFireAsh() {
    if (!levelPoolsBuilt) InitLevelPools();
    return HandOut(fireAshPool_, currentFireAshTemplate, fireAshPoolSize, FIRE_ASH);
}

PrizeBox* ObjectPooler::GetPrizeBox() { return HandOut(prizeBoxPool_, prizeBoxTemplate, prizeBoxPoolSize, PRIZE_BOXES); }

PowerUp* ObjectPooler::GetPowerUp() {
    // The pools are sized once in Start while the template list is public, so the shorter length
    // bounds the index into both. Before Start there are no pools and the result is null.
    const int kinds = static_cast<int>(std::min(powerUpPools_.size(), powerUpTemplates.size()));
    if (kinds == 0) {
        LogMissingOnce(POWER_UPS, "ObjectPooler: no power-up templates; no power-up handed out");
        return nullptr;
    }
    const auto kind = static_cast<std::size_t>(engine::Random::Range(0, kinds));
    return HandOut(powerUpPools_[kind], powerUpTemplates[kind], powerUpPoolSize, POWER_UPS);
}

Platform* ObjectPooler::GetPlatform() {
    // The number is 0 until a level build has found a level, so this call does not start the first
    // build itself: InitLevelPools or another level-dependent hand-out has to come first.
    if (levelNumber == 0 || levelNumber == kTuning.levelThree) return nullptr;
    if (!levelPoolsBuilt) InitLevelPools();
    const int kinds = static_cast<int>(platformPools_.size());
    if (kinds == 0) return nullptr;
    const auto kind = static_cast<std::size_t>(engine::Random::Range(0, kinds));
    return HandOut(platformPools_[kind], platformTemplates[kind], platformPoolSize, PLATFORMS);
}

void ObjectPooler::OnRunStarted() {
    // A second routine would reset the marks in between the first one's sweeps, and instances
    // would be destroyed after a shorter idle time.
    if (trimRoutine_) return;
    trimRoutine_ = StartRoutine(TrimPools());
}

// The handle is let go so that the next run starts its own sweep.
void ObjectPooler::OnRunEnded() {
    if (!trimRoutine_) return;
    StopRoutine(trimRoutine_);
}

// Sweeps fall at 10, 25, 40 seconds and so on after the run start. The loop has no exit of its
// own; OnRunEnded stops it.
engine::Routine ObjectPooler::TrimPools() {
    co_await engine::WaitForSeconds{kTuning.firstSweepDelay};
    for (;;) {
        SweepPools();
        co_await engine::WaitForSeconds{kTuning.sweepInterval};
    }
}

// An instance handed out before the last sweep but not since, and idle now, is destroyed;
// instances never handed out stay for good.
template <class T>
void ObjectPooler::Sweep(Pool<T>& pool, std::string* log) {
    for (std::size_t i = 0; i < pool.instances.size();) {
        const std::int32_t mark = pool.marks[i];
        if (log) {
            *log += std::to_string(mark);
            *log += ' ';
        }
        // Resetting opens the next counting period. An instance with mark 2 drops to 0 here and
        // survives; if it is not handed out again and is idle at the following sweep, it is
        // destroyed. One still active then keeps its 0 and goes at a later sweep that finds it
        // idle.
        if (mark != kNeverHandedOut) pool.marks[i] = 0;
        T* entry = pool.instances[i].get();
        // Entries that are already gone are left in place; HandOut drops them when its scan
        // reaches them.
        if (mark == 0 && !Gone(entry) && !entry->gameObject()->activeInHierarchy()) {
            pool.instances.erase(pool.instances.begin() + static_cast<std::ptrdiff_t>(i));
            pool.marks.erase(pool.marks.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Destroy(entry->gameObject());
            continue;  // the next entry has moved into this place
        }
        ++i;
    }
}

void ObjectPooler::SweepPools() {
    ++sweepsRun_;
    sweepLog_.clear();
    // Each obstacle kind writes one line of marks as they stood before the reset, for example "2 0
    // -1" for one reused, one idle and one never used.
    for (auto& pool : obstaclePools_) {
        Sweep(pool, &sweepLog_);
        sweepLog_ += '\n';
    }
    engine::Debug::Log(sweepLog_);
    Sweep(specialKoloPool_, nullptr);
    Sweep(bonePool_, nullptr);
    sweepLog_ += '\n';
    engine::Debug::Log(sweepLog_);
}

}  // namespace tovrin
