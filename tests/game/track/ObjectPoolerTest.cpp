/*
 * Checks the pooler that hands out obstacles, platforms, pick-ups and throwables for the track.
 * Some pools are filled at start-up, while others wait for a level build that selects templates by
 * level number. Each hand-out looks for an idle instance, counts the use in a mark beside it, and
 * grows the pool when all are active. During a run a timed sweep reads those marks, destroys
 * instances that sat idle since the last sweep and resets the counts. The tests follow this cycle
 * through the pools' instances, their marks, the size settings and the log.
 */
#include "game/track/ObjectPooler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/powerups/FireAshParticle.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/ThrowAble.h"
#include "game/shop/PrizeBox.h"
#include "game/track/Obstacle.h"
#include "game/world/Platform.h"
#include "tests/game/track/TrackScene.h"

namespace {

using tovrin::Obstacle;
using tovrin::ObjectPooler;
using Marks = decltype(ObjectPooler::Pool<Obstacle>::marks);

// A pooler with one template of every kind, two instances per pool, and three obstacle
// kinds for level 1.
class ObjectPoolerTest : public tovrin_test::TrackScene {
protected:
    // All templates and sizes are set inside the build block, before the Step in which the pooler
    // starts and fills its first pools. The level pools are not built here, so a test can still
    // change the level or the templates.
    void SetUp() override {
        BeginBuild();
        MakeTrackServices(false);
        pooler = Make("Pools")->AddComponent<ObjectPooler>();
        label = Make("DebugLabel")->AddComponent<engine::Text>();
        pooler->debugText = label;
        for (const char* name : {"Rock", "Log", "Cart"}) {
            pooler->obstacleTemplatesLevel1.emplace_back(Template<Obstacle>(name, "Obstacle"));
        }
        // Level 2 has a single obstacle kind. Tests that need to know which pool an obstacle comes
        // from use this level, since the random choice can then only give pool 0.
        pooler->obstacleTemplatesLevel2.emplace_back(Template<Obstacle>("Fence", tovrin::tags::kObstacle));
        pooler->obstacleTemplatesOther.emplace_back(Template<Obstacle>("Stalagmite", tovrin::tags::kObstacle));
        pooler->obstaclePoolSize = 2;
        pooler->platformTemplates.emplace_back(Template<tovrin::Platform>("Bridge", tovrin::tags::kPlatform));
        pooler->platformPoolSize = 2;
        pooler->boneTemplate = Template<tovrin::ThrowAble>("Bone", tovrin::tags::kThrowable);
        pooler->bonePoolSize = 2;
        pooler->fireTemplate = Template<tovrin::ThrowAble>("Fire", tovrin::tags::kThrowable);
        pooler->fireTemplateLevel3 = Template<tovrin::ThrowAble>("FireL3", tovrin::tags::kThrowable);
        pooler->firePoolSize = 2;
        pooler->specialKoloTemplate = Template<tovrin::Kolo>("KoloLine", tovrin::tags::kKolo);
        pooler->specialKoloTemplateLevel3 = Template<tovrin::Kolo>("KoloLineL3", tovrin::tags::kKolo);
        pooler->specialKoloPoolSize = 2;
        pooler->undergroundKoloTemplate = Template<tovrin::Kolo>("UndergroundKolo", tovrin::tags::kKolo);
        pooler->undergroundKoloPoolSize = 2;
        pooler->koloTemplate = Template<tovrin::Kolo>("Kolo", tovrin::tags::kKolo);
        pooler->koloTemplateLevel3 = Template<tovrin::Kolo>("KoloL3", tovrin::tags::kKolo);
        pooler->koloPoolSize = 2;
        pooler->prizeBoxTemplate = Template<tovrin::PrizeBox>("PrizeBox", tovrin::tags::kPrizeBox);
        pooler->prizeBoxPoolSize = 2;
        pooler->powerUpTemplates.emplace_back(Template<tovrin::PowerUp>("Magnet", tovrin::tags::kPowerUp));
        pooler->powerUpPoolSize = 2;
        pooler->fireAshTemplate = Template<tovrin::FireAshParticle>("Ash");
        pooler->fireAshTemplateLevel3 = Template<tovrin::FireAshParticle>("AshL3");
        pooler->fireAshPoolSize = 2;
        EndBuild();
        Step();
    }

    // Which obstacle kind an instance belongs to; -1 when it is in no pool.
    int KindOf(const Obstacle* obstacle) const {
        // Only the pointers are compared, so the obstacle itself is never read.
        const auto& pools = pooler->obstaclePools();
        for (std::size_t k = 0; k < pools.size(); ++k) {
            for (const auto& i : pools[k].instances) {
                if (i.get() == obstacle) return static_cast<int>(k);
            }
        }
        return -1;
    }

    // Recognises sweep output by its characters: a line counts when it holds nothing but digits,
    // minus signs, spaces and line breaks. With one obstacle kind a sweep logs two such lines, so
    // the timing tests expect twice the number of sweeps.
    int SweepLines() const {
        int n = 0;
        for (const auto& line : log.lines()) {
            n += !line.text.empty() && line.text.find_first_not_of("-0123456789 \n") == std::string::npos;
        }
        return n;
    }

    ObjectPooler* pooler = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(ObjectPoolerTest, StartUpBuildsTheFourRunIndependentPoolsInactive) {
    EXPECT_EQ(pooler->bonePool().instances.size(), 2u);
    // A mark of -1 means that the instance has not been handed out yet.
    EXPECT_EQ(pooler->bonePool().marks, (Marks{-1, -1}));
    EXPECT_EQ(pooler->undergroundKoloPool().instances.size(), 2u);
    EXPECT_EQ(pooler->prizeBoxPool().instances.size(), 2u);
    ASSERT_EQ(pooler->powerUpPools().size(), 1u);
    EXPECT_EQ(pooler->powerUpPools()[0].instances.size(), 2u);
    for (const auto& bone : pooler->bonePool().instances) EXPECT_FALSE(bone->gameObject()->activeInHierarchy());
    EXPECT_FALSE(pooler->levelPoolsBuilt);
    EXPECT_TRUE(pooler->obstaclePools().empty());
}

// The level number picks the template set; level 3 has its own Kolo, fire and ash looks.
TEST_F(ObjectPoolerTest, LevelBuildTakesTheLevelsTemplates) {
    struct Case {
        int level;
        const char* firstObstacle;
        std::size_t kinds;
        const char* kolo;
        const char* fire;
        const char* ash;
    };
    // Level 5 shows that the two choices are separate: it shares the obstacle set with level 3 but
    // keeps the ordinary Kolo, fire and ash.
    const Case cases[] = {
        {1, "Rock(Clone)", 3, "Kolo(Clone)", "Fire(Clone)", "Ash(Clone)"},
        {2, "Fence(Clone)", 1, "Kolo(Clone)", "Fire(Clone)", "Ash(Clone)"},
        {3, "Stalagmite(Clone)", 1, "KoloL3(Clone)", "FireL3(Clone)", "AshL3(Clone)"},
        {5, "Stalagmite(Clone)", 1, "Kolo(Clone)", "Fire(Clone)", "Ash(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        level->number = c.level;
        // The same pooler is rebuilt for each level, and a build replaces the earlier pools. Going
        // from level 1 to 2 leaves 1 obstacle kind, not 3 + 1.
        pooler->InitLevelPools();
        EXPECT_EQ(pooler->levelNumber, c.level);
        ASSERT_EQ(pooler->obstaclePools().size(), c.kinds);
        EXPECT_EQ(pooler->obstaclePools()[0].instances[0]->gameObject()->name(), c.firstObstacle);
        EXPECT_EQ(pooler->obstaclePools()[0].marks, (Marks{-1, -1}));
        EXPECT_EQ(pooler->koloPool().instances[0]->gameObject()->name(), c.kolo);
        EXPECT_EQ(pooler->firePool().instances[0]->gameObject()->name(), c.fire);
        EXPECT_EQ(pooler->fireAshPool().instances[0]->gameObject()->name(), c.ash);
    }
}

// The nearest integer of the skewed draw: the end kinds get half the share of an inner one
// at the uniform difficulty, and the skew leans toward the first kinds early, the last late.
TEST(ObstacleKindChoice, SharesFollowTheDifficulty) {
    struct Case {
        int difficulty;
        int kinds;
        std::vector<double> shares;
    };
    // With two kinds, difficulties 0 and 50 mirror each other. With three kinds at 25 the draw is
    // even over 0 to 2, and rounding gives kind 0 only the stretch up to 0.5, a quarter of the
    // range, while kind 1 gets the half from 0.5 to 1.5.
    const Case cases[] = {
        {0, 2, {0.823, 0.177}},
        {50, 2, {0.177, 0.823}},
        {25, 3, {0.25, 0.50, 0.25}},
    };
    // The standard error of a share is at most sqrt(0.25 / 40000) = 0.0025, so the tolerance of
    // 0.01 is at least four times that.
    constexpr int kDraws = 40000;
    engine::Random::InitState(20240611u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        std::vector<int> counts(static_cast<std::size_t>(c.kinds), 0);
        for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(ObjectPooler::ChooseObstacleKind(c.difficulty, c.kinds))];
        for (std::size_t k = 0; k < counts.size(); ++k) {
            EXPECT_NEAR(static_cast<double>(counts[k]) / kDraws, c.shares[k], 0.01) << "kind " << k;
        }
    }
}

TEST_F(ObjectPoolerTest, DebugLabelShowsTheDifficultyAndTheChosenKind) {
    level->number = 1;
    pooler->InitLevelPools();
    // Kind 2 is the last of three and a low difficulty favours the first ones, so many attempts
    // are allowed. The obstacles are left inactive, which keeps the pools from growing meanwhile.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        Obstacle* o = pooler->GetObstacle(7);
        ASSERT_NE(o, nullptr);
        if (KindOf(o) == 2) {
            EXPECT_EQ(label->text(), "difficulty = 7 RandSelection = 2");
            return;
        }
        EXPECT_EQ(label->text(), "difficulty = 7 RandSelection = " + std::to_string(KindOf(o)));
    }
    FAIL() << "kind 2 never chosen at difficulty 7";
}

TEST_F(ObjectPoolerTest, HandOutsCountInTheMarksAndGrowWhenAllAreInUse) {
    level->number = 2;  // one obstacle kind
    pooler->InitLevelPools();
    const auto& pool = pooler->obstaclePools()[0];

    // Left inactive by its taker, the first instance is handed out again and counts each time.
    Obstacle* first = pooler->GetObstacle(10);
    EXPECT_EQ(pooler->GetObstacle(10), first);
    EXPECT_EQ(pooler->GetObstacle(10), first);
    EXPECT_EQ(first, pool.instances[0].get());
    // The first hand-out takes the mark from -1 to 1, not to 0, and the next two bring it to 3.
    EXPECT_EQ(pool.marks, (Marks{3, -1}));

    // Being active is what makes an instance count as in use. The taker has to activate it, or the
    // next call returns the same one.
    first->gameObject()->SetActive(true);
    Obstacle* second = pooler->GetObstacle(10);
    EXPECT_EQ(second, pool.instances[1].get());
    second->gameObject()->SetActive(true);

    // With both instances active the pool adds a third at its end. It comes out inactive with a
    // mark of 1, and the size setting rises from 2 to 3.
    Obstacle* grown = pooler->GetObstacle(10);
    ASSERT_EQ(pool.instances.size(), 3u);
    EXPECT_EQ(grown, pool.instances[2].get());
    EXPECT_FALSE(grown->gameObject()->activeInHierarchy());
    EXPECT_EQ(pool.marks, (Marks{3, 1, 1}));
    EXPECT_EQ(pooler->obstaclePoolSize, 3);

    // The grown size is what the next level build prefills.
    pooler->InitLevelPools();
    // The pool is fetched from the pooler again because the rebuild replaced what the earlier
    // reference stood for.
    EXPECT_EQ(pooler->obstaclePools()[0].instances.size(), 3u);
}

// A growing hand-out raises the size setting by the pool's rule; the special Kolo also
// writes its length at every reuse.
TEST_F(ObjectPoolerTest, SizeSettingsFollowEachPoolsRule) {
    level->number = 2;  // one obstacle kind
    pooler->InitLevelPools();
    struct Case {
        const char* pool;
        std::function<engine::Component*()> get;
        int* setting;
        bool grow;  // both instances in use first, so the hand-out grows the pool
        int expected;
    };
    // The obstacle and power-up settings stay at 10 when their pool grows to 3, while Kolo and
    // bone take the new length of 3. The special Kolo takes its length of 2 without any growth.
    const Case cases[] = {
        {"obstacle", [&] { return pooler->GetObstacle(25); }, &pooler->obstaclePoolSize, true, 10},
        {"power-up", [&] { return pooler->GetPowerUp(); }, &pooler->powerUpPoolSize, true, 10},
        {"Kolo", [&] { return pooler->GetKolo(); }, &pooler->koloPoolSize, true, 3},
        {"bone", [&] { return pooler->GetBoneThrowable(); }, &pooler->bonePoolSize, true, 3},
        {"special Kolo reuse", [&] { return pooler->GetSpecialKolo(); }, &pooler->specialKoloPoolSize, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        *c.setting = 10;
        // The setting was just put at 10, above any pool length here, so writing the length can be
        // told from keeping the larger value. Two activated hand-outs use up the prefilled pair,
        // and the call after them has to grow the pool.
        if (c.grow) {
            c.get()->gameObject()->SetActive(true);
            c.get()->gameObject()->SetActive(true);
        }
        c.get();
        EXPECT_EQ(*c.setting, c.expected);
    }
}

// Whatever destroyed an instance behind the pools' back, no hand-out returns it: the entry
// is dropped and the next instance is handed out.
TEST_F(ObjectPoolerTest, EveryHandOutDropsEntriesWhoseInstanceIsGone) {
    level->number = 2;
    pooler->InitLevelPools();
    struct Case {
        const char* pool;
        std::function<engine::Component*()> get;
        std::function<std::vector<engine::Component*>()> instances;
    };
    // Copies the instances of any pool type as plain component pointers, so one loop can serve
    // every pool. An entry whose instance is gone would appear as whatever its Ref then yields.
    auto list = [](const auto& pool) {
        std::vector<engine::Component*> out;
        for (const auto& i : pool.instances) out.push_back(i.get());
        return out;
    };
    const Case cases[] = {
        {"obstacle", [&] { return pooler->GetObstacle(1); }, [&] { return list(pooler->obstaclePools()[0]); }},
        {"platform", [&] { return pooler->GetPlatform(); }, [&] { return list(pooler->platformPools()[0]); }},
        {"special Kolo", [&] { return pooler->GetSpecialKolo(); }, [&] { return list(pooler->specialKoloPool()); }},
        {"Kolo", [&] { return pooler->GetKolo(); }, [&] { return list(pooler->koloPool()); }},
        {"underground Kolo", [&] { return pooler->GetUndergroundKolo(); },
         [&] { return list(pooler->undergroundKoloPool()); }},
        {"bone", [&] { return pooler->GetBoneThrowable(); }, [&] { return list(pooler->bonePool()); }},
        {"fire", [&] { return pooler->GetFireThrowable(); }, [&] { return list(pooler->firePool()); }},
        {"fire ash", [&] { return pooler->GetFireAsh(); }, [&] { return list(pooler->fireAshPool()); }},
        {"prize box", [&] { return pooler->GetPrizeBox(); }, [&] { return list(pooler->prizeBoxPool()); }},
        {"power-up", [&] { return pooler->GetPowerUp(); }, [&] { return list(pooler->powerUpPools()[0]); }},
    };
    // Each case destroys the first of two instances and leaves the second inactive. The second can
    // therefore be handed out twice, and the pool must end at 1 entry without having grown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        const std::vector<engine::Component*> before = c.instances();
        ASSERT_EQ(before.size(), 2u);
        engine::Destroy(before[0]->gameObject());
        EXPECT_EQ(c.get(), before[1]);  // also while the destroy is still pending
        Step();
        EXPECT_EQ(c.get(), before[1]);
        EXPECT_EQ(c.instances().size(), 1u);
    }
}

TEST_F(ObjectPoolerTest, FireAndAshBeforeAnyLevelBuildBuildTheLevelPoolsFirst) {
    level->number = 3;
    // No level build has run at this point, so the request itself has to trigger it, and the level
    // 3 name shows that the current level number was used.
    tovrin::ThrowAble* fire = pooler->GetFireThrowable();
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(pooler->levelPoolsBuilt);
    EXPECT_EQ(fire->gameObject()->name(), "FireL3(Clone)");

    // Clearing the flag by hand makes the ash request face the same situation without a new scene.
    pooler->levelPoolsBuilt = false;
    tovrin::FireAshParticle* ash = pooler->GetFireAsh();
    ASSERT_NE(ash, nullptr);
    EXPECT_TRUE(pooler->levelPoolsBuilt);
    EXPECT_EQ(ash->gameObject()->name(), "AshL3(Clone)");
}

TEST_F(ObjectPoolerTest, ALevelWithoutObstacleTemplatesHandsOutNoneAndSaysSoOnce) {
    pooler->obstacleTemplatesLevel2.clear();
    level->number = 2;
    // Clearing the log leaves out set-up messages, so the count covers just the two requests
    // below.
    log.Clear();
    EXPECT_EQ(pooler->GetObstacle(10), nullptr);
    EXPECT_EQ(pooler->GetObstacle(30), nullptr);
    EXPECT_EQ(log.Count("no obstacle templates"), 1);
}

TEST_F(ObjectPoolerTest, PlatformsOnlyAfterALevelBuildAndNeverOnLevelThree) {
    // Unlike fire and ash, a platform request before the level build returns null and does not
    // start one.
    EXPECT_EQ(pooler->GetPlatform(), nullptr);
    EXPECT_FALSE(pooler->levelPoolsBuilt);
    level->number = 3;
    pooler->InitLevelPools();
    EXPECT_EQ(pooler->GetPlatform(), nullptr);
    level->number = 1;
    pooler->InitLevelPools();
    // The same template now yields a platform, so the null on level 3 came from the level and not
    // from an empty template list.
    EXPECT_NE(pooler->GetPlatform(), nullptr);
}

// Marks -1, 0 idle, 0 idle, 0 active, 4 idle: both idle zeros go, the rest stay with 0.
TEST_F(ObjectPoolerTest, SweepDestroysInstancesIdleSinceTheLastSweepAndLogsTheMarks) {
    // The setting is raised before the level build because that is when the pool is filled to this
    // size.
    pooler->obstaclePoolSize = 5;
    level->number = 2;
    pooler->InitLevelPools();
    const auto& pool = pooler->obstaclePools()[0];
    // Refs are copied in the original order, so each instance can still be named after the pool
    // has closed its gaps, and its destruction can be seen.
    std::vector<engine::Ref<Obstacle>> e(pool.instances.begin(), pool.instances.end());

    e[0]->gameObject()->SetActive(true);  // in use without a hand-out: stays -1
    // Instance 0 is active already, so these three calls take 1, 2 and 3, and the call after the
    // loop takes 4 and leaves it idle.
    for (int i = 1; i <= 3; ++i) pooler->GetObstacle(1)->gameObject()->SetActive(true);
    pooler->GetObstacle(1);
    EXPECT_EQ(pool.marks, (Marks{-1, 1, 1, 1, 1}));
    // A sweep turns every count above 0 into 0 and leaves -1 alone, so an instance gets one full
    // interval before it can be removed.
    pooler->SweepPools();  // nothing was at 0 yet: nothing goes
    EXPECT_EQ(pool.instances.size(), 5u);
    EXPECT_EQ(pool.marks, (Marks{-1, 0, 0, 0, 0}));

    // Instance 4 is the only idle one, so all four calls return it and its mark climbs from 0 to
    // 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pooler->GetObstacle(1), e[4].get());
    // Instances 1 and 2 are now idle at 0 and can be removed. Instance 3 also stands at 0 but is
    // still active, which protects it.
    e[1]->gameObject()->SetActive(false);
    e[2]->gameObject()->SetActive(false);
    log.Clear();
    pooler->SweepPools();

    ASSERT_EQ(pool.instances.size(), 3u);
    // The survivors keep their order, and the marks must move together with them, or a count would
    // belong to the wrong instance.
    EXPECT_EQ(pool.instances[0], e[0]);
    EXPECT_EQ(pool.instances[1], e[3]);
    EXPECT_EQ(pool.instances[2], e[4]);
    EXPECT_EQ(pool.marks, (Marks{-1, 0, 0}));
    ASSERT_EQ(log.lines().size(), 2u);
    // The log shows the marks as they were before the removal and the reset, so all five appear,
    // with the 4 still in place.
    EXPECT_EQ(log.lines()[0].text, "-1 0 0 0 4 \n");
    EXPECT_EQ(log.lines()[1].text, "-1 0 0 0 4 \n\n");
    // The sweep only requests the destruction, and the Refs are checked after the frame that
    // completes it.
    Step();
    EXPECT_FALSE(e[1]);
    EXPECT_FALSE(e[2]);
    EXPECT_TRUE(e[0] && e[3] && e[4]);
}

TEST_F(ObjectPoolerTest, SweepLogsOneLinePerObstacleKindAndSweepsBonesAndSpecialKoloToo) {
    level->number = 1;
    pooler->InitLevelPools();
    tovrin::ThrowAble* bone = pooler->GetBoneThrowable();
    pooler->GetSpecialKolo();
    log.Clear();
    pooler->SweepPools();
    // Three obstacle kinds with two unused instances each give three rows of -1 in one message.
    EXPECT_EQ(log.lines()[0].text, "-1 -1 \n-1 -1 \n-1 -1 \n");
    // The bone's mark went from -1 to 1 at the hand-out and is 0 after this sweep, so the next
    // sweep finds it idle at 0. The second bone stays at -1 and is kept.
    EXPECT_EQ(pooler->bonePool().marks, (Marks{0, -1}));
    EXPECT_EQ(pooler->specialKoloPool().marks, (Marks{0, -1}));
    pooler->SweepPools();  // idle through a whole interval: the bone goes
    EXPECT_EQ(pooler->bonePool().instances.size(), 1u);
    // No frame has been stepped since the sweep, so the object is only marked for destruction and
    // its pointer can still be read.
    EXPECT_TRUE(bone->gameObject()->destroyPending());
    EXPECT_EQ(pooler->specialKoloPool().instances.size(), 1u);
}

// Sweeps at 10, 25 and 40 s of game time after the run start; a pause holds them.
TEST_F(ObjectPoolerTest, SweepRunsAtTenThenEveryFifteenSecondsOfGameTime) {
    level->number = 2;
    pooler->InitLevelPools();
    // Frames of a tenth of a second are fine enough to tell 9.9 s from 10.0 s in the checks below.
    SetFrameLength(0.1);
    driver->NotifyRunStarted();
    ASSERT_TRUE(pooler->trimRoutine());
    struct Mark {
        double until;  // game seconds since the run start
        int sweeps;
    };
    // The times come in pairs just before and at each due moment: 10, then 10 + 15 = 25, then 25 +
    // 15 = 40.
    const Mark marks[] = {{9.9, 0}, {10.0, 1}, {24.9, 1}, {25.0, 2}, {39.9, 2}, {40.0, 3}};
    // Times are measured from here, and the loop below stops a hair early so that rounding in the
    // added frame lengths does not cost an extra frame.
    const engine::TimeStamp start = engine::Time::time();
    for (const Mark& m : marks) {
        while (engine::Time::time() < start + m.until - 1e-6) Step();
        EXPECT_EQ(SweepLines(), 2 * m.sweeps) << "at " << m.until << " s";
    }
    // With the time scale at 0 game time stands still, so 20 s of stepping add no sweep and the
    // count stays at 3 * 2 = 6 lines.
    engine::Time::timeScale(0);
    StepSeconds(20);
    EXPECT_EQ(SweepLines(), 6);
    engine::Time::timeScale(1);
    // Fifteen more game seconds reach the fourth sweep at 40 + 15 = 55 s, for 8 lines in all.
    StepSeconds(15);
    EXPECT_EQ(SweepLines(), 8);
}

TEST_F(ObjectPoolerTest, EachRunStartsItsOwnSweep) {
    level->number = 2;
    pooler->InitLevelPools();
    SetFrameLength(0.1);
    driver->NotifyRunStarted();
    driver->NotifyRunStarted();  // a second start while one sweeps adds none
    // Twelve seconds pass the first sweep at 10 s but not the second at 25 s. Two routines side by
    // side would have logged 4 lines instead of 2.
    StepSeconds(12);
    EXPECT_EQ(SweepLines(), 2);
    driver->NotifyRunEnded();
    EXPECT_FALSE(pooler->trimRoutine());
    // Without the stop at the end of the run, these 30 s would have carried the old routine past
    // its sweeps at 25 and 40 s.
    StepSeconds(30);
    EXPECT_EQ(SweepLines(), 2);

    driver->NotifyRunStarted();
    ASSERT_TRUE(pooler->trimRoutine());
    // The new run waits its own 10 s from the start, and one sweep adds 2 lines to the earlier 2.
    StepSeconds(10.05);
    EXPECT_EQ(SweepLines(), 4);
}

TEST_F(ObjectPoolerTest, PowerUpKindIsDrawnEvenWhenItsPoolIsInUse) {
    BeginBuild();
    // A second pooler is built here because the fixture's own has just one power-up kind, and a
    // draw between kinds needs two.
    auto* pools = Make("MorePools")->AddComponent<ObjectPooler>();
    pools->powerUpTemplates = {Template<tovrin::PowerUp>("Shield", tovrin::tags::kPowerUp), Template<tovrin::PowerUp>("Egg", tovrin::tags::kPowerUp)};
    pools->powerUpPoolSize = 2;
    EndBuild();
    Step();
    constexpr int kDraws = 400;
    int shields = 0;
    for (int i = 0; i < kDraws; ++i) {
        tovrin::PowerUp* p = pools->GetPowerUp();
        // Activating every power-up keeps it in use, so the pools run out after their first two
        // instances and later draws have to grow the drawn kind.
        p->gameObject()->SetActive(true);
        shields += p->gameObject()->name() == "Shield(Clone)";
    }
    // An even draw gives 200 of 400 with a standard deviation of 10, so the tolerance of 40 is
    // four deviations wide.
    EXPECT_NEAR(shields, kDraws / 2, 40);
    // No instance is handed out twice, and the prefilled ones are used up before new ones are
    // added, so both pools together hold one instance per draw.
    EXPECT_EQ(pools->powerUpPools()[0].instances.size() + pools->powerUpPools()[1].instances.size(),
              static_cast<std::size_t>(kDraws));
}

}  // namespace
