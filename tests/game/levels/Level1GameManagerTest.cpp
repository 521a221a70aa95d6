/*
 * Takes Level1GameManager through the whole life of a run: picking a level and its world, the
 * speed ramp and the distance count, a hit, the save-me offer, a revive or the end of the run, and
 * the win. Build wires a complete scene, StartRun begins level 1, and stepping frames lets the
 * timed routines advance. A hit leads to an offer about a second later, which either a payment or
 * a finished video closes with a revive, or which runs out and ends the run. RunProbe counts what
 * listeners hear, and the journal it shares with the test levels records the order of events. The
 * run state and the saved values are reached through static calls, so tests that build several
 * scenes restart the engine between them.
 */
#include "game/levels/Level1GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/audio/WorldAudioManager.h"
#include "game/hud/GUIManager.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/levels/Level.h"
#include "game/online/AnalyticsUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/levels/LevelOne.h"
#include "game/media/Ads.h"
#include "game/online/AnalyticsUtils.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/shop/NotEnoughCurrencyPanel.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/world/ChaserMover.h"
#include "game/world/Mover.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/AudioRig.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

using TimeOfDay = DayNightManager::TimeOfDay;

// Hears the run's events; an optional hook lets it act from inside the run-ended walk.
class RunProbe : public engine::Component,
                 public IRunStartedListener,
                 public IRunEndedListener,
                 public ISpeedChangedListener {
public:
    void OnRunStarted() override { ++runsStarted; }
    void OnRunEnded() override {
        ++runsEnded;
        if (journal) journal->push_back("run ended");
        if (whenRunEnded) whenRunEnded();
    }
    void OnSpeedChanged(float speed) override { speeds.push_back(speed); }

    int runsStarted = 0;
    int runsEnded = 0;
    std::vector<float> speeds;
    // Points at the fixture's journal so that the run's end is written in order with the entries
    // of the levels. Probes made without one, such as the second listener of the nested win, only
    // count.
    std::vector<std::string>* journal = nullptr;
    // Runs inside the manager's walk over its listeners, after this probe has counted the event,
    // so whatever it calls re-enters the manager before the listeners behind it have been told.
    std::function<void()> whenRunEnded;
};

// With these defaults the ramp takes its first step at the start of the run, from 10 to 12.5, and
// the next one only after 100 seconds. Tests that aren't about the ramp therefore see one fixed
// speed.
struct SceneValues {
    float startSpeed = 10;
    float maxSpeed = 100;
    float speedUpInterval = 100;
    bool holdSpeed = false;
};

class Level1GameManagerTest : public tovrin_test::SceneFixture {
protected:
    // Builds the game controller with three test levels and a free runner, the three worlds
    // and chasers, the spawners, the runner with its body and the save-me panel; then runs
    // the first frame and puts the probe on the lists.
    void Build(const SceneValues& values = {}, const std::function<void(PersistentManager::Values&)>& progress = {}) {
        BeginBuild();
        auto* saved = Make("Persistent")->AddComponent<PersistentManager>();
        // The values are set before EndBuild because the component fills the store with them when
        // it wakes, and the driver built afterwards reads its progress from there.
        if (progress) {
            saved->clearAll = true;
            saved->prePopulate = true;
            progress(saved->prePopulateValues);
        }
        // Built on its own: moving it to the persistent scene during the wake-up walk would
        // make the walk pass over the next object.
        EndBuild();
        BeginBuild();

        engine::GameObject* controller = Make("GameController");
        controller->tag(tags::kGameController);
        driver = controller->AddComponent<Level1GameManager>();
        controller->AddComponent<PowerUpManager>();
        for (int i = 0; i < 3; ++i) {
            levels[i] = controller->AddComponent<tovrin_test::RecordingLevel>();
            levels[i]->number = i + 1;
            levels[i]->journal = &journal;
            driver->mLevels.push_back(levels[i]);
        }
        levels[1]->timeOfDay = TimeOfDay::Night;
        freeRunner = controller->AddComponent<tovrin_test::RecordingFreeRunner>();
        freeRunner->journal = &journal;
        freeRunner->timeOfDay = TimeOfDay::Night;
        driver->mFreeRunnerManager = freeRunner;

        // The driver has one named field for each world and chaser; the arrays of slots let the
        // loop fill them by index, where index i belongs to level i + 1.
        engine::Ref<engine::GameObject>* worldSlots[] = {&driver->mLevel1World, &driver->mLevel2World,
                                                         &driver->mLevel3World};
        engine::Ref<engine::GameObject>* chaserSlots[] = {&driver->mLevel1Chaser, &driver->mLevel2Chaser,
                                                          &driver->mLevel3Chaser};
        for (int i = 0; i < 3; ++i) {
            worlds[i] = Make("World" + std::to_string(i + 1));
            worlds[i]->AddComponent<Mover>();
            *worldSlots[i] = worlds[i];
            chasers[i] = Make("Chaser" + std::to_string(i + 1));
            chasers[i]->AddComponent<ChaserMover>();
            *chaserSlots[i] = chasers[i];
        }
        extra = Make("Level3Extra");
        driver->mLevel3Extra = extra;

        spawner = Make("ObstacleSpawner")->AddComponent<ObstacleSpawner>();
        driver->mObstacleSpawner = spawner;
        drops = Make("PowerUpSpawner")->AddComponent<PowerUpSpawner>();
        driver->powerUpSpawner = drops;

        engine::GameObject* runner = Make("Tovrin");
        runner->tag(tags::kTovrin);
        movement = runner->AddComponent<PlayerMovement>();
        driver->player = runner;
        body = Make("Body", runner)->AddComponent<engine::SkinnedMeshRenderer>();
        driver->mTovrinSkinnedMeshRenderer = body;

        panel = Make("SaveMePanel");
        slider = Make("Slider", panel)->AddComponent<engine::Slider>();
        // A full slider reads 100, so any lower value shows that the countdown has moved.
        slider->maxValue(100);
        priceText = Make("Price", panel)->AddComponent<engine::Text>();
        watchAd = Make("WatchAd", panel)->AddComponent<engine::Button>();
        driver->mSaveMePanel = panel;
        driver->mSaveMeSlider = slider;
        driver->mSaveMePriceText = priceText;
        driver->mWatchAdButton = watchAd;
        // The panel and the notice start hidden, so an active one can only have been opened by the
        // code under test.
        panel->SetActive(false);
        notice = Make("NotEnoughCurrency")->AddComponent<NotEnoughCurrencyPanel>();
        notice->gameObject()->SetActive(false);
        driver->mNotEnoughCurrencyPanel = notice;
        ads = Make("Ads")->AddComponent<Ads>();
        driver->mAds = ads;

        driver->runSpeed = values.startSpeed;
        driver->mMaxSpeed = values.maxSpeed;
        driver->mSpeedUpInterval = values.speedUpInterval;
        driver->mHoldSpeed = values.holdSpeed;

        probe = Make("Probe")->AddComponent<RunProbe>();
        probe->journal = &journal;
        EndBuild();
        Step();
        // The probe joins only after the first frame, so its counts and speeds begin with the run
        // and hold nothing from the start-up.
        driver->AddRunStartedListener(probe);
        driver->AddRunEndedListener(probe);
        driver->AddSpeedChangedListener(probe);
    }

    // The test levels begin the run from within StartLevel unless beginsRun is cleared, so the
    // state is already RUNNING and the first ramp step taken when this returns.
    void StartRun() { driver->StartLevel(1); }

    static int Gems() { return PersistentManager::GetInstance()->GetTotalGems(); }
    // Builds the expected line from the same translated phrase the game uses, so the check holds
    // in each language; a price of 2 takes the place of {0}.
    static std::string PriceLine(int price) {
        return platform::FormatPhrase(platform::Localization::GetTranslation("{0}Gems"), {std::to_string(price)});
    }
    // The slider's value stands over a few frames of the offer.
    bool SliderStands() {
        // An exact comparison of floats is right here, because a slider nobody writes to keeps its
        // very value. The call itself advances the game by five frames, which counts towards the
        // times measured around it.
        const float before = slider->value();
        Step(5);
        return slider->value() == before;
    }
    static int StoredKolos() { return PersistentManager::GetInstance()->GetTotalKolos(); }

    // Longer than the wait before the offer, the 61 ticks and the wait after it.
    static constexpr double kWholeOffer = 3.5;

    test::StoreSandbox sandbox;
    Level1GameManager* driver = nullptr;
    tovrin_test::RecordingLevel* levels[3] = {};
    tovrin_test::RecordingFreeRunner* freeRunner = nullptr;
    engine::GameObject* worlds[3] = {};
    engine::GameObject* chasers[3] = {};
    engine::GameObject* extra = nullptr;
    ObstacleSpawner* spawner = nullptr;
    PowerUpSpawner* drops = nullptr;
    PlayerMovement* movement = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* watchAd = nullptr;
    NotEnoughCurrencyPanel* notice = nullptr;
    Ads* ads = nullptr;
    RunProbe* probe = nullptr;
    std::vector<std::string> journal;
};

// ---- start of a level ----

TEST_F(Level1GameManagerTest, FirstFrameLeavesTheRunAtHomeWithEveryWorldHidden) {
    // Build leaves the worlds and the extra active, so it is the driver that has hidden them by
    // the end of the first frame.
    Build();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    for (engine::GameObject* world : worlds) EXPECT_FALSE(world->activeSelf()) << world->name();
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_EQ(driver->GetDifficultyLevel(), 1);
}

TEST_F(Level1GameManagerTest, StartingLevelOneReachesRunStartedOnce) {
    Build();
    StartRun();

    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    EXPECT_EQ(probe->runsStarted, 1);
    EXPECT_EQ(driver->GetCurrentLevel(), levels[0]);
    EXPECT_EQ(levels[0]->spawnerGiven, drops);
    EXPECT_EQ(journal, (std::vector<std::string>{"start level 1"}));
    // The active world moves at the speed of the ramp's first step.
    EXPECT_EQ(driver->mActiveWorld.get(), worlds[0]);
    // The speed is 10 from the scene plus 2.5 from the first step. The step falls within
    // StartLevel, so the world moves at 12.5 without a frame having passed.
    Mover* mover = worlds[0]->GetComponent<Mover>();
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_FLOAT_EQ(mover->GetSpeed(), 12.5f);
    EXPECT_EQ(movement->chaser.get(), chasers[0]->GetComponent<ChaserMover>());
    EXPECT_TRUE(PersistentManager::GetInstance()->levelStarted);

    StepSeconds(1);
    EXPECT_EQ(probe->runsStarted, 1);
}

TEST_F(Level1GameManagerTest, ALevelThatWaitsLeavesTheRunStarting) {
    Build();
    // A level may hold the run back, for instance to show a choice first. StartLevel then stops at
    // STARTING, and neither the distance count nor the ramp begins: after a second the score is
    // still 0 and the speed still 10, not 12.5.
    levels[0]->beginsRun = false;
    StartRun();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::STARTING);
    EXPECT_EQ(probe->runsStarted, 0);
    StepSeconds(1);
    EXPECT_EQ(driver->GetDistanceScore(), 0);
    EXPECT_FLOAT_EQ(driver->runSpeed, 10.0f);
}

TEST_F(Level1GameManagerTest, TheRealLevelOneBeginsTheRunAndHandsOverItsSpecialObstacle) {
    BeginBuild();
    Make("Persistent")->AddComponent<PersistentManager>();
    EndBuild();
    BeginBuild();
    engine::GameObject* controller = Make("GameController");
    controller->tag(tags::kGameController);
    // The scene is built by hand because Build fills the level list with test levels; here the
    // real LevelOne must carry the start through to the running state.
    driver = controller->AddComponent<Level1GameManager>();
    auto* levelOne = controller->AddComponent<LevelOne>();
    driver->mLevels.push_back(levelOne);
    engine::GameObject* world = Make("World1");
    world->AddComponent<Mover>();
    driver->mLevel1World = world;
    spawner = Make("ObstacleSpawner")->AddComponent<ObstacleSpawner>();
    // The level needs both references, as it passes the special obstacle on to this spawner when
    // it starts.
    levelOne->obstacleSpawner = spawner;
    auto* special = Make("Special")->AddComponent<Obstacle>();
    levelOne->specialObstacle = special;
    driver->runSpeed = 10;
    driver->mMaxSpeed = 100;
    driver->mSpeedUpInterval = 5;
    probe = Make("Probe")->AddComponent<RunProbe>();
    EndBuild();
    Step();
    driver->AddRunStartedListener(probe);
    driver->AddSpeedChangedListener(probe);

    driver->StartLevel(1);

    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    EXPECT_EQ(probe->runsStarted, 1);
    EXPECT_EQ(spawner->specialObstacle.get(), special);
    EXPECT_TRUE(world->GetComponent<Mover>()->IsMoving());
    // Stops the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(probe->speeds.empty());
    EXPECT_FLOAT_EQ(probe->speeds.back(), 12.5f);
    EXPECT_EQ(levelOne->LevelNumber(), 1);
}

TEST_F(Level1GameManagerTest, AnUnknownLevelNumberLogsAndChangesNothing) {
    Build();
    // Levels are numbered from 1, so with three in the list 0 and -1 lie below the range and 4
    // just above it. A refused number must leave the state at HOME and start no level.
    for (int number : {0, 4, -1}) {
        driver->StartLevel(number);
        EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME) << number;
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("no level 4 in the level list"));
    Step();
    for (engine::GameObject* world : worlds) EXPECT_NE(world, nullptr);
}

// What each level and free-runner environment keeps: its own world and chaser shown, the
// other levels' destroyed; the level-3 extra shown with level 3, kept hidden by a free run
// in environments 1 and 2, destroyed by campaign levels 1 and 2.
struct WorldCase {
    const char* name;
    bool freeRun;
    int number;
    enum Extra { SHOWN, HIDDEN, DESTROYED } extra;
};

class WorldSetUpTest : public Level1GameManagerTest, public testing::WithParamInterface<WorldCase> {};

TEST_P(WorldSetUpTest, ShowsTheChosenWorldAndDestroysTheOthers) {
    const WorldCase& c = GetParam();
    Build();
    // The references are taken before the start because they read as empty once their object is
    // destroyed, while the fixture's plain pointers would go on pointing at the freed object.
    engine::Ref<engine::GameObject> worldRefs[3], chaserRefs[3];
    for (int i = 0; i < 3; ++i) {
        worldRefs[i] = worlds[i];
        chaserRefs[i] = chasers[i];
    }
    engine::Ref<engine::GameObject> extraRef = extra;

    if (c.freeRun) {
        driver->StartFreeRunner(c.number);
    } else {
        driver->StartLevel(c.number);
    }
    // A frame passes before the references are read, so that the destruction asked for during the
    // start has been carried out.
    Step();

    const int chosen = c.number - 1;
    for (int i = 0; i < 3; ++i) {
        if (i == chosen) {
            // The chosen world must exist before it is asked for its active state; a failure here
            // ends the test instead of following an empty reference.
            ASSERT_TRUE(worldRefs[i]) << i;
            EXPECT_TRUE(worldRefs[i]->activeSelf());
            EXPECT_TRUE(chaserRefs[i]->activeSelf());
        } else {
            EXPECT_FALSE(worldRefs[i]) << i;
            EXPECT_FALSE(chaserRefs[i]) << i;
        }
    }
    EXPECT_EQ(driver->mActiveWorld.get(), worldRefs[chosen].get());
    EXPECT_EQ(movement->chaser.get(), chaserRefs[chosen]->GetComponent<ChaserMover>());
    switch (c.extra) {
        case WorldCase::SHOWN:
            ASSERT_TRUE(extraRef);
            EXPECT_TRUE(extraRef->activeSelf());
            break;
        case WorldCase::HIDDEN:
            ASSERT_TRUE(extraRef);
            EXPECT_FALSE(extraRef->activeSelf());
            break;
        case WorldCase::DESTROYED:
            EXPECT_FALSE(extraRef);
            break;
    }
    // The recording free runner begins no run, and StartFreeRunner by itself doesn't move the
    // state on, so it stays at HOME while the current level is already the free runner.
    if (c.freeRun) {
        EXPECT_EQ(driver->GetCurrentLevel(), freeRunner);
        EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WorldSetUpTest,
                         testing::Values(WorldCase{"Level1", false, 1, WorldCase::DESTROYED},
                                         WorldCase{"Level2", false, 2, WorldCase::DESTROYED},
                                         WorldCase{"Level3", false, 3, WorldCase::SHOWN},
                                         WorldCase{"Free1", true, 1, WorldCase::HIDDEN},
                                         WorldCase{"Free2", true, 2, WorldCase::HIDDEN},
                                         WorldCase{"Free3", true, 3, WorldCase::SHOWN}),
                         [](const testing::TestParamInfo<WorldCase>& info) { return info.param.name; });

// The stored count of completed levels picks the level; past the end stays at the last,
// and a damaged negative count reads as none.
struct ProgressCase {
    int levelsComplete;
    int levelIndex;
};

class LevelChoiceTest : public Level1GameManagerTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelChoiceTest, StoredProgressSelectsTheLevelAndItsTimeOfDay) {
    const ProgressCase& c = GetParam();
    // The progress is in the store before the driver wakes, and no run is started, so the level is
    // chosen from the saved count alone. With three levels, a count of 5 gives index 2 and -3
    // gives index 0.
    Build({}, [&](PersistentManager::Values& v) { v.levelsComplete = c.levelsComplete; });
    EXPECT_EQ(driver->GetCurrentLevel(), levels[c.levelIndex]);
    const TimeOfDay expected = levels[c.levelIndex]->timeOfDay;
    EXPECT_EQ(driver->GetCurrentTimeOfDay(), expected);
    // A free run still answers for the campaign level the player stands at.
    driver->StartFreeRunner(1);
    EXPECT_EQ(driver->GetCurrentTimeOfDay(), expected);
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelChoiceTest,
                         testing::Values(ProgressCase{0, 0}, ProgressCase{1, 1}, ProgressCase{2, 2},
                                         ProgressCase{5, 2}, ProgressCase{-3, 0}));

// ---- the difficulty ramp ----

struct RampSample {
    double secondsAfterStart;
    float speed;
    int difficulty;
};

struct RampCase {
    const char* name;
    SceneValues values;
    std::vector<RampSample> samples;
};

class DifficultyRampTest : public Level1GameManagerTest, public testing::WithParamInterface<RampCase> {};

TEST_P(DifficultyRampTest, SpeedAndDifficultyFollowTheSteps) {
    const RampCase& c = GetParam();
    Build(c.values);
    StartRun();
    double elapsed = 0;
    for (const RampSample& s : c.samples) {
        // Steps from the previous sample to this one: a sample at 3 s that follows one at 1 s
        // moves the game on by 2 s.
        StepSeconds(s.secondsAfterStart - elapsed);
        elapsed = s.secondsAfterStart;
        EXPECT_FLOAT_EQ(driver->runSpeed, s.speed) << "at " << s.secondsAfterStart << " s";
        EXPECT_EQ(driver->GetDifficultyLevel(), s.difficulty) << "at " << s.secondsAfterStart << " s";
        // Every step that raises the difficulty tells the listeners; the level told them once.
        EXPECT_EQ(static_cast<int>(probe->speeds.size()), s.difficulty) << "at " << s.secondsAfterStart << " s";
        EXPECT_FLOAT_EQ(probe->speeds.back(), s.speed);
    }
}

// In the first case the steps come every 2 s: 12.5 at 0 s, 15 at 2 s, and 17.5 at 4 s because 15
// is still below 17. At 17.5 the maximum is passed, so 9 s reads the same as 5 s. With the speed
// held, the steps at 0, 1 and 2 s raise the difficulty from 1 to 4 while the speed stays at 10.
// The later samples lie between steps, away from the frame on which one falls.
INSTANTIATE_TEST_SUITE_P(
    Ramps, DifficultyRampTest,
    testing::Values(
        // The last rise may pass the maximum by less than 2.5; then it stops.
        RampCase{"RisesEachIntervalUpToTheMaximum",
                 {10, 17, 2, false},
                 {{0, 12.5f, 2}, {1, 12.5f, 2}, {3, 15, 3}, {5, 17.5f, 4}, {9, 17.5f, 4}}},
        RampCase{"OneRiseJustBelowTheMaximum", {100, 101, 10, false}, {{0, 102.5f, 2}, {35, 102.5f, 2}}},
        RampCase{"AtTheMaximumNothingChanges", {20, 20, 1, false}, {{0, 20, 1}, {4.5, 20, 1}}},
        RampCase{"HeldSpeedStillNotifiesAndRaisesDifficulty",
                 {10, 20, 1, true},
                 {{0, 10, 2}, {0.5, 10, 2}, {2.5, 10, 4}}}),
    [](const testing::TestParamInfo<RampCase>& info) { return info.param.name; });

TEST_F(Level1GameManagerTest, ASecondRunStartedRunsOneRampNotTwo) {
    Build({10, 100, 1, false});
    StartRun();
    // The first start has taken one step already, and the second takes four more, which gives
    // difficulty 6 and speed 22.5. Had the first ramp gone on beside the new one, its steps at 1,
    // 2 and 3 s would make the difficulty 9.
    driver->NotifyRunStarted();  // the tutorial's announcement, then the level's
    StepSeconds(3.5);
    // Steps at 0, 1, 2 and 3 s after the last start.
    EXPECT_EQ(driver->GetDifficultyLevel(), 1 + 1 + 4);
    EXPECT_FLOAT_EQ(driver->runSpeed, 10 + 2.5f * 5);
}

// Stopping one routine leaves the other running.
struct StopCase {
    const char* name;
    bool stopRamp;
};

class StopRoutineTest : public Level1GameManagerTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StopRoutineTest, StopsOnlyItsOwnRoutine) {
    const StopCase& c = GetParam();
    Build({10, 100, 1, false});
    StartRun();
    // Half a second in, only the step at the start has been taken. The next is due at 1 s, so the
    // three seconds below would show a ramp that was not stopped.
    StepSeconds(0.5);
    if (c.stopRamp) {
        driver->StopDifficultyRamp();
    } else {
        driver->StopDistanceCount();
    }
    const int difficulty = driver->GetDifficultyLevel();
    const int distance = driver->GetDistanceScore();
    StepSeconds(3);
    // Comparing two truth values checks both directions at once: the routine that was stopped must
    // stand still, and the other one must have moved on.
    EXPECT_EQ(driver->GetDifficultyLevel() == difficulty, c.stopRamp);
    EXPECT_EQ(driver->GetDistanceScore() == distance, !c.stopRamp);
}

INSTANTIATE_TEST_SUITE_P(Stops, StopRoutineTest,
                         testing::Values(StopCase{"DifficultyRamp", true}, StopCase{"DistanceCount", false}),
                         [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// ---- score ----

TEST_F(Level1GameManagerTest, DistanceCountsOncePerFrameWhileRunning) {
    Build();
    StartRun();
    // The count takes its first step within StartLevel, which is why 30 further frames give 31 and
    // not 30.
    EXPECT_EQ(driver->GetDistanceScore(), 1);
    Step(30);
    EXPECT_EQ(driver->GetDistanceScore(), 31);
}

TEST_F(Level1GameManagerTest, ScorePointsCountOnlyWhileRunning) {
    Build();
    driver->AddScore(50);  // HOME
    EXPECT_EQ(driver->GetDistanceScore(), 0);
    levels[0]->beginsRun = false;
    StartRun();
    driver->AddScore(50);  // STARTING
    EXPECT_EQ(driver->GetDistanceScore(), 0);
    // Releases the level that was waiting, which brings the run to RUNNING and starts the distance
    // count; the score is read again below so that the 50 points are measured apart from that
    // distance.
    levels[0]->BeginRun();
    const int before = driver->GetDistanceScore();
    driver->AddScore(50);
    EXPECT_EQ(driver->GetDistanceScore(), before + 50);
}

// ---- Kolo and gems ----

struct KoloCase {
    bool doubleKolo;
    int perPickUp;
};

class KoloPickUpTest : public Level1GameManagerTest, public testing::WithParamInterface<KoloCase> {};

TEST_P(KoloPickUpTest, EachPickUpCountsByTheDoubleKoloFlag) {
    const KoloCase& c = GetParam();
    Build({}, [&](PersistentManager::Values& v) { v.doubleKoloFlag = c.doubleKolo; });
    StartRun();
    for (int i = 0; i < 3; ++i) driver->AddKolo();
    // Three pick-ups make 3 Kolo, or 6 with the flag. The doubling applies to the run's own count,
    // and even doubled ones stay out of the saved total while the run goes on.
    EXPECT_EQ(driver->GetRunKolo(), 3 * c.perPickUp);
    EXPECT_EQ(StoredKolos(), 0);  // single Kolo reach the saved total at the run's end
}

INSTANTIATE_TEST_SUITE_P(DoubleKolo, KoloPickUpTest, testing::Values(KoloCase{false, 1}, KoloCase{true, 2}));

TEST_F(Level1GameManagerTest, RunKoloReachTheSavedTotalOnceWithStacksKeptAtPickUp) {
    Build({}, [](PersistentManager::Values& v) { v.totalKolos = 100; });
    StartRun();
    driver->AddKolo();
    driver->AddKolo(5);
    driver->AddKolo(0);
    // The run counts 1 + 5 + 0 = 6. The stack of 5 has been saved already, so the end of the run
    // may add only the remaining 1: 100 + 5 + 1 = 106, where crediting the full count again would
    // give 111.
    EXPECT_EQ(driver->GetRunKolo(), 6);
    EXPECT_EQ(StoredKolos(), 105);  // the stack at once, in case the run never ends properly

    driver->GameOver(false);
    StepSeconds(kWholeOffer);
    ASSERT_EQ(probe->runsEnded, 1);
    EXPECT_EQ(StoredKolos(), 106);
}

TEST_F(Level1GameManagerTest, GemsGoStraightToTheSavedTotal) {
    Build({}, [](PersistentManager::Values& v) { v.totalGems = 3; });
    // Gems need no run, as the state is still HOME here. The saved total goes from 3 to 4 and then
    // to 8, and both ways of reading it must agree.
    driver->AddGem();
    driver->AddGem(4);
    EXPECT_EQ(Gems(), 8);
    EXPECT_EQ(SharedPreferences::GetTotalGems(), 8);
}

// Stacks and gems reach the analytics as resource events of the game play; single Kolo
// reach it only with the run's earnings.
TEST_F(Level1GameManagerTest, KoloStacksAndGemsAreReportedAsResourceEvents) {
    Build({}, [](PersistentManager::Values& v) { v.totalGems = 3; });
    BeginBuild();
    auto* screen = Make("Screen")->AddComponent<GUIManager>();
    engine::Text* gemText = Make("Gems")->AddComponent<engine::Text>();
    screen->gemText = gemText;
    EndBuild();
    Step();
    driver->mGUIManager = screen;
    // The event list is static, so it is emptied here to leave only what the three calls below
    // report.
    AnalyticsUtils::Clear();
    driver->AddKolo();
    driver->AddKolo(500);
    driver->AddGem();

    const auto events = AnalyticsUtils::ResourceEvents();
    // Three calls give two events, because the single Kolo reports nothing. The loop below indexes
    // both entries, so a wrong size must end the test first.
    ASSERT_EQ(events.size(), 2u);
    const struct {
        const char* currency;
        float amount;
    } expected[] = {{"Kolo", 500}, {"Gem", 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(events[i].flow, AnalyticsUtils::FlowType::Source);
        EXPECT_EQ(events[i].currency, expected[i].currency);
        EXPECT_FLOAT_EQ(events[i].amount, expected[i].amount);
        EXPECT_EQ(events[i].itemType, "Collection");
        EXPECT_EQ(events[i].item, "GamePlay");
    }
    EXPECT_EQ(gemText->text(), "4") << "the gem counter shows the saved total";
}

TEST_F(Level1GameManagerTest, AFreeRunSetsItsEnvironmentThenBeginsWithTheSpawner) {
    Build();
    driver->StartFreeRunner(2);
    // The environment has to be set before the run begins, since BeginRun is given only the
    // spawner and must take the environment from the mode itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"set environment 2", "begin free run"}));
    EXPECT_EQ(freeRunner->spawnerGiven, drops);
    EXPECT_EQ(freeRunner->GetEnvironment(), 2);
    EXPECT_TRUE(PersistentManager::GetInstance()->levelStarted);
}

TEST_F(Level1GameManagerTest, TheFreeRunnerIsFoundBesideTheDriverWhenTheSceneSetsNone) {
    BeginBuild();
    Make("Persistent")->AddComponent<PersistentManager>();
    EndBuild();
    BeginBuild();
    engine::GameObject* controller = Make("GameController");
    // The driver's free-runner field is deliberately left unset; the mode sits on the same object,
    // and the driver must have picked it up by the end of the first frame.
    driver = controller->AddComponent<Level1GameManager>();
    auto* freeRun = controller->AddComponent<FreeRunnerManager>();
    EndBuild();
    Step();
    EXPECT_EQ(driver->mFreeRunnerManager.get(), freeRun);
}

TEST_F(Level1GameManagerTest, TheFirstFramePlaysTheMenuMusic) {
    BeginBuild();
    Make("Persistent")->AddComponent<PersistentManager>();
    EndBuild();
    BeginBuild();
    Make("Audio")->AddComponent<WorldAudioManager>();
    driver = Make("GameController")->AddComponent<Level1GameManager>();
    // The rig supplies the source the menu music plays on. It is silent after the build and
    // playing after one frame, so the music begins with the first frame and not while the scene
    // wakes.
    engine::AudioSource* music = tovrin_test::AddAudioRig().controller[WorldAudioManager::kMenuMusic];
    EndBuild();
    EXPECT_FALSE(music->isPlaying());
    Step();
    EXPECT_TRUE(music->isPlaying());
}

// ---- game over ----

TEST_F(Level1GameManagerTest, GameOverStopsTheRunOnceAndOffersASaveMe) {
    Build({10, 100, 100, false});
    StartRun();
    Step(10);
    const int distance = driver->GetDistanceScore();
    probe->speeds.clear();

    // Only the first of the three hits counts. The later ones must not stop the world again, which
    // would add a second 0 to the speeds, and the last one, a catch, must not hide the runner who
    // already lies hit.
    driver->GameOver(false);
    driver->GameOver(false);
    driver->GameOver(true);

    EXPECT_EQ(probe->speeds, (std::vector<float>{0.0f}));
    EXPECT_TRUE(driver->IsDead());
    EXPECT_FALSE(spawner->spawningEnabled);
    EXPECT_TRUE(drops->IsPaused());
    EXPECT_TRUE(movement->runOver);
    EXPECT_TRUE(body->gameObject()->activeSelf());  // not caught: the runner stays in view
    EXPECT_EQ(SharedPreferences::GetHighScore(), distance);
    // The run is still RUNNING during the offer because a revive may continue it; what holds the
    // distance count is the death, not the run state.
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);

    // Half a second after the hit the panel is still closed, and 0.7 s later it is open: the offer
    // waits one second so that the fall can be seen.
    StepSeconds(0.5);
    EXPECT_EQ(driver->GetDistanceScore(), distance);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(0.7);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(priceText->text(), PriceLine(2));
    EXPECT_EQ(priceText->font(), platform::Localization::GetTranslatedObject("ScaffoldingObject"));
    EXPECT_TRUE(watchAd->gameObject()->activeSelf());
    EXPECT_LT(slider->value(), 100.0f);

    StepSeconds(kWholeOffer);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(probe->runsEnded, 1);
    EXPECT_TRUE(driver->HasRunEnded());

    // The run is over for good: later hits offer nothing.
    driver->GameOver(false);
    StepSeconds(kWholeOffer);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(probe->runsEnded, 1);
}

// A catch swallows the runner with a quiet sound on the first idle source of the pool; every
// game over then sounds the crash.
TEST_F(Level1GameManagerTest, GameOverSoundsTheCrashAndACatchTheSwallowFirst) {
    Build();
    BeginBuild();
    auto* audio = Make("WorldAudioManager")->AddComponent<WorldAudioManager>();
    const tovrin_test::AudioRig rig = tovrin_test::AddAudioRig();
    // The driver's sounds share the player's sources from kFirstPlant to the end; the swallow
    // takes the first of these that isn't playing.
    const std::vector<engine::AudioSource*> pool(rig.player.begin() + WorldAudioManager::kFirstPlant, rig.player.end());
    audio->swallowClips.push_back(engine::AudioClip::Create("Swallow", 2.0f));
    audio->crashClip = engine::AudioClip::Create("Crash", 1.0f);
    EndBuild();
    pool[0]->clip(engine::AudioClip::Create("Plant", 10.0f));
    pool[0]->Play();  // the first source of the pool is busy
    StartRun();
    // The recorder is made after the plant's clip and the start of the run, so it hears only what
    // the game over plays.
    engine::AudioRecorder sounds;

    driver->GameOver(true);
    EXPECT_FALSE(body->gameObject()->activeSelf());
    std::vector<std::string> heard;
    for (const auto& e : sounds.Played()) heard.push_back(e.clipName);
    EXPECT_EQ(heard, (std::vector<std::string>{"Swallow", "CrashThud", "Crash"}));
    // With the first source busy, the swallow must land on the second one, and the third stays
    // silent because one source is enough.
    EXPECT_EQ(pool[1]->clip(), audio->swallowClips[0]);
    EXPECT_FLOAT_EQ(pool[1]->volume(), 0.2f);
    EXPECT_FALSE(pool[2]->isPlaying());
    // The revive is needed for the next hit to count, as a game over is ignored while the runner
    // is dead. It must also show the body again that the catch has hidden.
    driver->Revive();
    EXPECT_TRUE(body->gameObject()->activeSelf());

    // A fall in view swallows nothing.
    sounds.Clear();
    driver->GameOver(false);
    heard.clear();
    for (const auto& e : sounds.Played()) heard.push_back(e.clipName);
    EXPECT_EQ(heard, (std::vector<std::string>{"CrashThud", "Crash"}));

    // Muted effects play neither.
    driver->Revive();
    audio->SetSfxMuted(true);
    sounds.Clear();
    driver->GameOver(true);
    EXPECT_TRUE(sounds.Played().empty());
}

// The escape's distance stands while the runner lies hit and goes on after a revive; a run
// that ends leaves it standing.
TEST_F(Level1GameManagerTest, AnEscapeCountWaitsForTheRevive) {
    Build();
    BeginBuild();
    auto* escape = Make("Escape")->AddComponent<EscapeCheckPoint>();
    EndBuild();
    // The driver reaches the escape through the current level's check point, so the level must
    // have it before the run starts.
    levels[0]->checkPoint = escape;
    StartRun();
    driver->GameOver(false);
    EXPECT_TRUE(escape->IsPaused());
    driver->Revive();
    EXPECT_FALSE(escape->IsPaused());
    // This time nobody revives the runner; the offer runs out, and the pause set at the hit has to
    // outlast the end of the run.
    driver->GameOver(true);
    StepSeconds(kWholeOffer);
    EXPECT_TRUE(driver->HasRunEnded());
    EXPECT_TRUE(escape->IsPaused());
}

TEST_F(Level1GameManagerTest, ThePriceLineIsTranslatedInTheLanguagesFont) {
    const struct {
        const char* language;
        const char* font;
    } cases[] = {{"English", "DejaVu Sans"}, {"Amharic", "Noto Sans Ethiopic"}, {"Oromiffa", "DejaVu Sans"}};
    for (const auto& c : cases) {
        // The language is set before the scene is built, and each pass ends with a fresh engine so
        // that no panel or text from the last language remains.
        platform::Localization::SetCurrentLanguage(c.language);
        Build();
        StartRun();
        driver->GameOver(false);
        StepSeconds(1.2);
        EXPECT_EQ(priceText->font(), c.font) << c.language;
        EXPECT_EQ(priceText->text(), PriceLine(2)) << c.language;
        // Guards against a translation without the {0} place: the line above would then still
        // match itself, but the player would see no price.
        EXPECT_NE(priceText->text().find('2'), std::string::npos) << c.language;
        RestartEngine();
    }
    // The chosen language is static and would otherwise stay in force for the tests that follow.
    platform::Localization::Reset();
}

TEST_F(Level1GameManagerTest, TheOfferLastsSixtyOneTicksOfRealTime) {
    Build();
    StartRun();
    driver->GameOver(false);
    StepSeconds(1.0);  // the panel opens on the frame the first second ends
    ASSERT_TRUE(panel->activeSelf());
    int ticks = 0;
    float last = slider->value();
    // The limit of 200 ends the loop if the panel should stay open, so a broken countdown fails
    // the check below instead of hanging the test.
    while (panel->activeSelf() && ticks < 200) {
        Step();
        // A frame on which the slider moves counts as one tick, which holds as long as no two
        // ticks fall within the same frame.
        if (slider->value() != last) ++ticks;
        last = slider->value();
    }
    EXPECT_EQ(ticks, 61);
}

// ---- revive ----

TEST_F(Level1GameManagerTest, ReviveGivesTheSpeedBackAndResumesSpawningOneSecondLater) {
    Build({10, 100, 100, false});
    StartRun();
    StepSeconds(0.5);
    // This is 12.5, the start speed plus the first step; the next step is 100 s away. After the
    // revive the listeners hear 12.5 again and then 15 from the new ramp.
    const float speed = driver->runSpeed;
    driver->GameOver(false);
    StepSeconds(1.2);  // the offer is open
    const int distance = driver->GetDistanceScore();
    probe->speeds.clear();

    driver->Revive();
    EXPECT_FALSE(driver->IsDead());
    EXPECT_FALSE(movement->runOver);
    // The speed restored, then the new ramp's first step.
    EXPECT_EQ(probe->speeds, (std::vector<float>{speed, speed + 2.5f}));
    // Power-up drops resume at once, while the obstacles wait a second so that the runner isn't
    // hit again on standing up. The two steps below read the spawner at 0.9 s and at 1.1 s, on
    // either side of that moment.
    EXPECT_FALSE(drops->IsPaused());

    StepSeconds(0.9);
    EXPECT_FALSE(spawner->spawningEnabled);
    EXPECT_GT(driver->GetDistanceScore(), distance);
    StepSeconds(0.2);
    EXPECT_TRUE(spawner->spawningEnabled);

    // The closed offer never ends the revived run.
    StepSeconds(kWholeOffer);
    EXPECT_EQ(probe->runsEnded, 0);
}

TEST_F(Level1GameManagerTest, AHitWithinTheSecondKeepsSpawningOff) {
    Build();
    StartRun();
    driver->GameOver(false);
    driver->Revive();
    // Spawning is due to resume 1 s after the revive, but the second hit comes at 0.5 s. The check
    // at 1.3 s lies past the due time, so a resume that was not cancelled would show.
    StepSeconds(0.5);
    driver->GameOver(false);
    StepSeconds(0.8);
    EXPECT_FALSE(spawner->spawningEnabled);
}

TEST_F(Level1GameManagerTest, ReviveAtTheMaximumSpeedStillSetsTheWorldMoving) {
    Build({20, 20, 1, false});
    StartRun();
    Step();  // the shown world's mover starts and listens for speed changes
    Mover* mover = worlds[0]->GetComponent<Mover>();
    driver->GameOver(false);
    EXPECT_FLOAT_EQ(mover->GetSpeed(), 0.0f);
    // At the maximum the new ramp raises nothing and so announces nothing. The revive has to
    // announce the restored speed itself, or the world would stay at the 0 set by the hit.
    driver->Revive();
    EXPECT_FLOAT_EQ(mover->GetSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(driver->runSpeed, 20.0f);
}

TEST_F(Level1GameManagerTest, GameOverAtSpeedZeroKeepsTheEarlierSpeedForRevive) {
    Build({10, 100, 100, false});
    StartRun();
    driver->GameOver(false);  // at 12.5
    // Restores 12.5, and the new ramp lifts it to 15. That 15 is never saved, because the speed is
    // set to 0 before the next hit and a hit at 0 keeps what was saved earlier; so the last revive
    // starts from 12.5 once more.
    driver->Revive();
    driver->runSpeed = 0;  // the tutorial's crash stops the world
    driver->GameOver(false);
    probe->speeds.clear();
    driver->Revive();
    EXPECT_EQ(probe->speeds, (std::vector<float>{12.5f, 15.0f}));
}

TEST_F(Level1GameManagerTest, ReviveWithoutAGameOverChangesNothing) {
    Build({10, 100, 1, false});
    StartRun();
    const int difficulty = driver->GetDifficultyLevel();
    const int distance = driver->GetDistanceScore();
    // Reviving a living runner must not start the routines again. A second distance count would
    // give more than 10 points in the ten frames below, and a new ramp would take its first step
    // at once and raise the difficulty.
    driver->Revive();
    Step(10);
    EXPECT_EQ(driver->GetDistanceScore(), distance + 10);
    EXPECT_EQ(driver->GetDifficultyLevel(), difficulty);

    // Nor after the run has ended for good.
    driver->GameOver(false);
    StepSeconds(kWholeOffer);
    driver->Revive();
    EXPECT_TRUE(driver->IsDead());
}

// Each paid save-me of a run costs 2 gems more than the one before; one gem short, the
// offer runs out and the run ends.
TEST_F(Level1GameManagerTest, PaidSaveMesCostTwoFourSixGems) {
    // Earlier events are dropped so that the sinks collected below are those of this run alone.
    AnalyticsUtils::Clear();
    Build({}, [](PersistentManager::Values& v) { v.totalGems = 12; });
    StartRun();
    // The price grows by 2 with each payment: 12 - 2 = 10, 10 - 4 = 6, 6 - 6 = 0. A second charge
    // from the repeated press would break the very first value.
    for (int expectedLeft : {10, 6, 0}) {
        driver->GameOver(false);
        StepSeconds(1.2);
        driver->OnGameOverSaveGem();
        driver->OnGameOverSaveGem();  // a second press while reviving charges nothing
        EXPECT_EQ(Gems(), expectedLeft);
        EXPECT_FALSE(driver->IsDead());
        EXPECT_FALSE(panel->activeSelf());
        StepSeconds(0.5);
    }
    EXPECT_EQ(driver->saveMePrice, 8);
    // Each paid save-me is a gem sink of the price paid.
    std::vector<float> sinks;
    for (const auto& e : AnalyticsUtils::ResourceEvents()) {
        // Gems and Kolo that come in are also resource events, so only the outgoing flow is kept.
        if (e.flow != AnalyticsUtils::FlowType::Sink) continue;
        EXPECT_EQ(e.currency, "Gem");
        EXPECT_EQ(e.itemType, "Purchase");
        EXPECT_EQ(e.item, "SaveMe");
        sinks.push_back(e.amount);
    }
    EXPECT_EQ(sinks, (std::vector<float>{2, 4, 6}));

    // One gem short: the notice opens for this controller and the slider stands until "No".
    PersistentManager::GetInstance()->SetTotalGems(7);
    driver->GameOver(false);
    StepSeconds(1.2);
    EXPECT_EQ(priceText->text(), PriceLine(8));
    // The price is 8 and 7 gems are left, so nothing is charged and the notice opens instead. It
    // also has to halt the countdown, or the run would end behind the notice while the player
    // reads it.
    driver->OnGameOverSaveGem();
    EXPECT_EQ(Gems(), 7);
    EXPECT_TRUE(driver->IsDead());
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->GetCurrency(), CurrencyKind::GEM);
    EXPECT_EQ(notice->GetCaller(), NotEnoughCurrencyPanel::kCallerSaveMe);
    // The notice must know this controller to be able to tell it when the player answers.
    EXPECT_EQ(notice->mGameController.get(), driver->gameObject());
    EXPECT_TRUE(SliderStands());
    StepSeconds(kWholeOffer);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(probe->runsEnded, 0);

    // Declining lets the countdown go on from where it stood, and with nothing paid the offer runs
    // out and the run ends once.
    notice->OnNoClicked();
    EXPECT_FALSE(SliderStands());
    StepSeconds(kWholeOffer);
    EXPECT_EQ(probe->runsEnded, 1);
    EXPECT_EQ(Gems(), 7);
}

TEST_F(Level1GameManagerTest, TheVideoButtonLeavesThePanelUpAndOnlyAFinishedVideoRevives) {
    const struct {
        int result;
        bool revived;
    } cases[] = {{Ads::FINISHED, true}, {Ads::SKIPPED, false}, {Ads::FAILED, false}};
    for (const auto& c : cases) {
        // Two gems pay for exactly one save-me at the first price, which is what the unsuccessful
        // videos need further down.
        Build({}, [](PersistentManager::Values& v) { v.totalGems = 2; });
        ads->scriptedResult = c.result;
        StartRun();
        driver->GameOver(false);
        StepSeconds(1.2);
        watchAd->onClick().AddListener(driver, &Level1GameManager::OnGameOverWatchAdClicked);
        watchAd->Click();
        EXPECT_EQ(ads->ShowsRequested(), 1) << c.result;
        EXPECT_TRUE(panel->activeSelf()) << "up until the video's result, " << c.result;
        // The scripted result arrives on the frame after the click, so the panel is checked once
        // before it and once after.
        Step();
        EXPECT_EQ(!driver->IsDead(), c.revived) << c.result;
        EXPECT_EQ(panel->activeSelf(), !c.revived) << c.result;
        // Only a finished video uses up the one video revive of the run; a skipped or failed one
        // leaves it for later.
        EXPECT_EQ(driver->IsAdReviveAvailable(), !c.revived) << c.result;
        if (!c.revived) {
            // The countdown stays stopped and the run waits for a button.
            EXPECT_TRUE(SliderStands()) << c.result;
            StepSeconds(kWholeOffer);
            EXPECT_TRUE(panel->activeSelf()) << c.result;
            EXPECT_EQ(probe->runsEnded, 0) << c.result;
            EXPECT_TRUE(watchAd->gameObject()->activeSelf()) << c.result;
            driver->OnGameOverSaveGem();
            EXPECT_FALSE(driver->IsDead()) << "the gem button still works, " << c.result;
            EXPECT_EQ(Gems(), 0) << c.result;
            // And at the next offer the video too.
            driver->GameOver(false);
            // No gems are left by now, so only the video can save the runner at this second offer,
            // which proves that it was still available.
            StepSeconds(1.2);
            ads->scriptedResult = Ads::FINISHED;
            watchAd->Click();
            Step();
            EXPECT_FALSE(driver->IsDead()) << c.result;
        }
        RestartEngine();
    }
}

// The ads keep the revive action and run it on any later Finished result; only the offer it
// was asked in, while that is still open, is revived by it.
TEST_F(Level1GameManagerTest, AVideoResultAfterItsOfferClosedRevivesNothing) {
    Build({}, [](PersistentManager::Values& v) { v.totalGems = 2; });
    // The delay leaves time to pay with gems between asking for the video and its result.
    ads->resultDelay = 0.5f;
    StartRun();

    // Paid with gems while the video still plays: its result finds the offer gone.
    driver->GameOver(false);
    StepSeconds(1.2);
    driver->OnGameOverWatchAdClicked();
    driver->OnGameOverSaveGem();
    ASSERT_FALSE(driver->IsDead());
    // Passes the 0.5 s delay, so the result has come in by now. It found its offer closed, and
    // must not use up the video revive either.
    StepSeconds(0.6);
    EXPECT_TRUE(driver->IsAdReviveAvailable());
    EXPECT_EQ(ads->ShowsRequested(), 1);

    // The next offer runs out; in the second before the end a late result, a direct call and
    // a press on the hidden button change nothing.
    driver->GameOver(false);
    StepSeconds(1.0);
    ASSERT_TRUE(panel->activeSelf());
    while (panel->activeSelf()) Step();
    // The panel has closed but the run has not yet ended, so the runner is still dead and the
    // current offer is over. Checking for death alone would let these calls revive him; the offer
    // itself must be open.
    ads->OnAdResult(Ads::FINISHED);
    driver->OnWatchAdFinished();
    driver->OnGameOverWatchAdClicked();
    driver->OnGameOverSaveGem();
    EXPECT_TRUE(driver->IsDead());
    // Still the one request of the first offer: the press on the hidden button has asked for no
    // second video.
    EXPECT_EQ(ads->ShowsRequested(), 1);
    StepSeconds(1.2);
    EXPECT_TRUE(driver->HasRunEnded());
    EXPECT_EQ(probe->runsEnded, 1);
    EXPECT_TRUE(driver->IsAdReviveAvailable());
}

TEST_F(Level1GameManagerTest, WithoutANoticeOrAdsTheOfferRunsOn) {
    Build();
    // Either button halts the countdown only if something can later answer for it. With neither
    // the notice nor the ads present, halting it would leave the offer open for good.
    driver->mNotEnoughCurrencyPanel = nullptr;
    driver->mAds = nullptr;
    StartRun();
    driver->GameOver(false);
    StepSeconds(1.2);
    driver->OnGameOverSaveGem();
    driver->OnGameOverWatchAdClicked();
    EXPECT_FALSE(driver->IsNotEnoughCurrencyOpen());
    EXPECT_FALSE(SliderStands());
    StepSeconds(kWholeOffer);
    EXPECT_EQ(probe->runsEnded, 1);
}

TEST_F(Level1GameManagerTest, AVideoReviveIsOfferedOncePerRun) {
    Build();
    StartRun();
    driver->GameOver(false);
    StepSeconds(1.2);
    EXPECT_TRUE(watchAd->gameObject()->activeSelf());
    // Called directly, as a finished video would do it while the offer is open; no video has to be
    // requested for the revive to be spent.
    driver->OnWatchAdFinished();
    EXPECT_FALSE(driver->IsDead());
    EXPECT_FALSE(driver->IsAdReviveAvailable());

    driver->GameOver(false);
    StepSeconds(1.2);
    // The second offer still opens, for gems, but without its video button.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(watchAd->gameObject()->activeSelf());
}

// ---- the end of a won level ----

TEST_F(Level1GameManagerTest, CompletingTheLevelEndsTheRunWithoutAnOffer) {
    Build({}, [](PersistentManager::Values& v) { v.totalKolos = 10; });
    StartRun();
    for (int i = 0; i < 4; ++i) driver->AddKolo();
    Step(5);
    probe->speeds.clear();
    // Everything is settled when this returns, without a frame passing. The check point is
    // completed first, then the level, and the listeners hear of the run's end last, when the 4
    // Kolo bring the saved 10 to 14.
    driver->CompleteLevel();

    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    EXPECT_EQ(journal, (std::vector<std::string>{"start level 1", "checkpoint completed", "level completed",
                                                 "run ended"}));
    EXPECT_EQ(probe->speeds, (std::vector<float>{0.0f}));
    EXPECT_EQ(StoredKolos(), 14);
    EXPECT_EQ(SharedPreferences::GetHighScore(), driver->GetDistanceScore());
    StepSeconds(kWholeOffer);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(probe->runsEnded, 1);

    // A hit after the win changes nothing and offers no save-me.
    const bool spawning = spawner->spawningEnabled;
    const bool paused = drops->IsPaused();
    const bool runOver = movement->runOver;
    const std::vector<std::string> journalBefore = journal;
    probe->speeds.clear();
    // The state is HOME after the win, so this hit belongs to no run: it doesn't even mark the
    // runner dead, and no offer follows.
    driver->GameOver(false);
    EXPECT_FALSE(driver->IsDead());
    StepSeconds(kWholeOffer);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(probe->speeds.empty());
    EXPECT_EQ(spawner->spawningEnabled, spawning);
    EXPECT_EQ(drops->IsPaused(), paused);
    EXPECT_EQ(movement->runOver, runOver);
    EXPECT_EQ(journal, journalBefore);
    EXPECT_EQ(probe->runsEnded, 1);
    EXPECT_EQ(StoredKolos(), 14);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
}

TEST_F(Level1GameManagerTest, AWinAnsweredFromTheRunEndCreditsKoloAndEndsTheRunOnce) {
    Build({}, [](PersistentManager::Values& v) { v.totalKolos = 10; });
    StartRun();
    // The stack of 3 is saved at pick-up and the single Kolo at the end of the run: 10 + 3 + 1 =
    // 14, however often the end is reached.
    driver->AddKolo(3);
    driver->AddKolo();
    // The escape checkpoint, having reached its distance, answers the run end with a win.
    probe->whenRunEnded = [this] {
        probe->whenRunEnded = nullptr;
        driver->CompleteLevel();
    };
    // This listener is added behind the probe, so the win is called while it still waits for its
    // turn. It must hear of the end exactly once, neither skipped nor told by both the outer and
    // the inner ending.
    auto* later = Make("Later")->AddComponent<RunProbe>();
    driver->AddRunEndedListener(later);
    // Taken after the pick-ups, so the stack's own event is left out and the one new event is the
    // run's, with all 4 Kolo in it.
    const std::size_t eventsBefore = AnalyticsUtils::ResourceEvents().size();

    driver->GameOver(false);
    StepSeconds(kWholeOffer);

    EXPECT_EQ(probe->runsEnded, 1);
    EXPECT_EQ(later->runsEnded, 1);
    EXPECT_EQ(StoredKolos(), 14);
    // The run's Kolo are reported once, as they are credited once.
    const auto events = AnalyticsUtils::ResourceEvents();
    ASSERT_EQ(events.size(), eventsBefore + 1);
    EXPECT_EQ(events.back().flow, AnalyticsUtils::FlowType::Source);
    EXPECT_EQ(events.back().currency, "Kolo");
    EXPECT_FLOAT_EQ(events.back().amount, 4);
    EXPECT_EQ(events.back().itemType, "Collection");
    EXPECT_EQ(events.back().item, "GamePlay");
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
}

TEST_F(Level1GameManagerTest, KoloMeterOptionsRestartTheEscapeWithTheirPowerUp) {
    Build();
    StartRun();
    journal.clear();
    // Options 1 to 6 each have a power-up of their own, and a number outside that range falls back
    // to that of option 1: both 0 and 7 restart the escape with 8.
    for (int option : {1, 2, 3, 4, 5, 6, 0, 7}) driver->onKoloMeterPowerupSelected(option);
    EXPECT_EQ(journal, (std::vector<std::string>{"restart escape 8", "restart escape 11", "restart escape 10",
                                                 "restart escape 9", "restart escape 6", "restart escape 5",
                                                 "restart escape 8", "restart escape 8"}));
}

}  // namespace
}  // namespace tovrin
