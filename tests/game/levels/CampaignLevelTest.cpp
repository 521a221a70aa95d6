/*
 * Builds a small campaign of three levels with one run manager and checks how a level chooses,
 * begins and completes its checkpoints. Build first creates the saved progress and then the scene,
 * after which a test calls StartLevel, CheckpointCompleted or LevelCompleted on a level. The
 * checkpoints and the Announcements listener write into one shared journal, so the order of its
 * entries is the order in which the level and the run manager acted. The remaining tests read the
 * saved values, the movie, the ambient light and the pigeons.
 */
#include "game/levels/CampaignLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderSettings.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/LevelOne.h"
#include "game/levels/LevelThree.h"
#include "game/levels/LevelTwo.h"
#include "game/media/VideoPlayerManager.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/tutorial/TrainingManager.h"
#include "game/world/Mover.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

using TimeOfDay = DayNightManager::TimeOfDay;

// Writes what the level does to it, and what it finds already done, into the journal.
class JournalCheckPoint : public CheckPoint {
public:
    void Begin() override;
    TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }

    // Borrowed from the fixture; while it is null, Begin records nothing.
    std::vector<std::string>* journal = nullptr;
    // The spawner whose reward is compared with this checkpoint's own template; left null, the
    // entry never mentions drops.
    PowerUpSpawner* drops = nullptr;
};

class JournalEscape : public EscapeCheckPoint {
public:
    void Begin() override {
        EscapeCheckPoint::Begin();
        if (journal) journal->push_back("begin " + name());
    }
    std::vector<std::string>* journal = nullptr;
};

// The suffixes tell what was already in place when the level called Begin. Both the level and the
// spawner's reward must be set beforehand to give "begin L1C0 with its level and its drops"; a
// step moved after Begin loses its suffix.
void JournalCheckPoint::Begin() {
    if (!journal) return;
    const bool bound = drops && drops->rewardPowerUp.get() == powerUpTemplate.get();
    journal->push_back("begin " + name() + (GetLevel() ? " with its level" : "") + (bound ? " and its drops" : ""));
}

// Hears the run's announcements and what stands at each of them.
class Announcements : public engine::Component, public IRunStartedListener, public ISpeedChangedListener,
                      public IRunQuitListener {
public:
    void OnRunStarted() override { Write("run started"); }
    void OnSpeedChanged(float) override { Write("speed changed"); }
    void OnRunQuit() override { ++quits; }
    // The suffix is decided at the moment of the announcement, so it shows whether the special
    // obstacle was handed over before it. The spawner may be null, but the journal is used
    // unchecked and must be set before this object is added as a listener.
    void Write(const std::string& what) {
        const bool special = spawner && spawner->specialObstacle.get();
        journal->push_back(what + (special ? ", special handed over" : ""));
    }

    std::vector<std::string>* journal = nullptr;
    ObstacleSpawner* spawner = nullptr;
    int quits = 0;
};

// The defaults describe a new campaign with the intros seen and the tutorial done. Tests fill it
// by position, so {0, 2} means no level completed and stored index 2; reordering the fields would
// silently change those cases.
struct Progress {
    int levelsComplete = 0;
    int storedIndex = 0;
    bool introSeen = true;
    bool trainingDone = true;
};

class CampaignLevelTest : public tovrin_test::SceneFixture {
protected:
    // The run manager's object with the three levels, the look, the tutorial; level `number`'s
    // stored index as given; each level with two collect checkpoints and an escape.
    void Build(const Progress& p, int number = 1) {
        // The saved progress is built in a scene pass of its own, so it is in place before any
        // level component exists to read it.
        BeginBuild();
        auto* saved = Make("Persistent")->AddComponent<PersistentManager>();
        saved->clearAll = true;
        saved->prePopulate = true;
        saved->prePopulateValues.levelsComplete = p.levelsComplete;
        // Only the level under test gets the stored index; the other two stay at 0, which lets a
        // test notice a write to the wrong level.
        saved->prePopulateValues.level1CheckPoint = number == 1 ? p.storedIndex : 0;
        saved->prePopulateValues.level2CheckPoint = number == 2 ? p.storedIndex : 0;
        saved->prePopulateValues.level3CheckPoint = number == 3 ? p.storedIndex : 0;
        saved->prePopulateValues.trainingFinished = p.trainingDone;
        EndBuild();
        if (p.introSeen) {
            SharedPreferences::SetLevel1IntroVideoShown();
            SharedPreferences::SetLevel2IntroVideoShown();
            SharedPreferences::SetLevel3IntroVideoShown();
        }

        BeginBuild();
        controller = Make("GameController");
        controller->tag(tags::kGameController);
        driver = controller->AddComponent<Level1GameManager>();
        levels = {controller->AddComponent<LevelOne>(), controller->AddComponent<LevelTwo>(),
                  controller->AddComponent<LevelThree>()};
        controller->AddComponent<TrainingManager>();
        look = controller->AddComponent<DayNightManager>();
        look->pigeonController = controller->AddComponent<PigeonController>();
        look->dayAmbientColor = {1, 1, 0.8f, 1};
        look->nightAmbientColor = {0.1f, 0.1f, 0.3f, 1};
        look->level3NightAmbientColor = {0.05f, 0.05f, 0.15f, 1};
        dayPigeon = Make("DayPigeon")->AddComponent<PigeonAnimationManager>();
        nightPigeon = Make("NightPigeon")->AddComponent<PigeonAnimationManager>();
        look->dayPigeon = dayPigeon;
        look->nightPigeon = nightPigeon;
        video = Make("Video")->AddComponent<VideoPlayerManager>();
        world = Make("World")->AddComponent<Mover>();
        spawner = Make("ObstacleSpawner")->AddComponent<ObstacleSpawner>();
        special = Make("Special")->AddComponent<Obstacle>();
        drops = Make("Drops")->AddComponent<PowerUpSpawner>();
        driver->powerUpSpawner = drops;
        driver->mLevel1World = driver->mLevel2World = driver->mLevel3World = world->gameObject();
        for (int i = 0; i < 3; ++i) {
            CampaignLevel* level = levels[i];
            driver->mLevels.push_back(level);
            // Gives 500, 600 and 700 for levels 1 to 3, so a distance taken from the wrong level
            // is visible.
            level->escapeDistance = 500 + 100 * i;
            level->dayPigeon = dayPigeon;
            level->nightPigeon = nightPigeon;
            level->videoPlayer = video;
            level->obstacleSpawner = spawner;
            level->specialObstacle = special;
            // The collect checkpoints take entries 0 and 1 and the escape entry 2, so a level's
            // count is 3. Escape and the index cases rely on this layout.
            for (int c = 0; c < 2; ++c) {
                auto* checkPoint = Make("L" + std::to_string(i + 1) + "C" + std::to_string(c))->AddComponent<JournalCheckPoint>();
                checkPoint->journal = &journal;
                checkPoint->drops = drops;
                checkPoint->powerUpTemplate = Make("Drop")->AddComponent<PowerUp>();
                level->checkPoints.emplace_back(checkPoint);
            }
            auto* escape = Make("L" + std::to_string(i + 1) + "Escape")->AddComponent<JournalEscape>();
            escape->journal = &journal;
            level->checkPoints.emplace_back(escape);
        }
        heard = Make("Announcements")->AddComponent<Announcements>();
        // Set before the listener is registered below, because Write uses the journal without a
        // check.
        heard->journal = &journal;
        heard->spawner = spawner;
        EndBuild();
        Step();
        driver->AddRunStartedListener(heard);
        driver->AddSpeedChangedListener(heard);
        driver->AddRunQuitListener(heard);
        // The level driver's first frame hid the world.
        world->gameObject()->SetActive(true);
        // Many tests call a level's own StartLevel and never the driver's, so the driver is given
        // its active world here.
        driver->mActiveWorld = world->gameObject();
    }

    // The number counts from 1, as the levels do. The result is null if entry 2 has been replaced
    // by something that is not an escape.
    EscapeCheckPoint* Escape(int number) { return dynamic_cast<EscapeCheckPoint*>(levels[number - 1]->checkPoints[2].get()); }

    test::StoreSandbox sandbox;
    engine::GameObject* controller = nullptr;
    Level1GameManager* driver = nullptr;
    std::vector<CampaignLevel*> levels;
    DayNightManager* look = nullptr;
    PigeonAnimationManager* dayPigeon = nullptr;
    PigeonAnimationManager* nightPigeon = nullptr;
    VideoPlayerManager* video = nullptr;
    Mover* world = nullptr;
    ObstacleSpawner* spawner = nullptr;
    Obstacle* special = nullptr;
    PowerUpSpawner* drops = nullptr;
    Announcements* heard = nullptr;
    std::vector<std::string> journal;
};

// ---- which checkpoint a run plays ----

struct SequenceCase {
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // hold no spaces or punctuation.
    const char* name;
    Progress progress;
    const char* begins;  // the checkpoint begun at once; null when the escape options open
};

class SequencingTest : public CampaignLevelTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(SequencingTest, TheStoredIndexPicksTheCheckpointOrOpensTheEscapeOptions) {
    const SequenceCase& c = GetParam();
    Build(c.progress);
    levels[0]->StartLevel(drops);

    EscapeCheckPoint* escape = Escape(1);
    // An ordinary checkpoint begins inside StartLevel itself, so its entry is there without a
    // frame being run. The rest of the test concerns the escape, which waits for a choice.
    if (c.begins) {
        EXPECT_EQ(levels[0]->CurrentCheckPoint()->name(), c.begins);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), std::string("begin ") + c.begins + " with its level and its drops");
        EXPECT_FALSE(escape->OptionsShown());
        return;
    }
    EXPECT_EQ(levels[0]->CurrentCheckPoint(), escape);
    EXPECT_TRUE(escape->OptionsShown());
    EXPECT_EQ(escape->targetCount, 500);
    EXPECT_EQ(escape->GetChaserNameKey(), "Farmer");
    EXPECT_TRUE(journal.empty()) << "nothing begins before the choice";
    StepSeconds(2);
    EXPECT_TRUE(journal.empty());

    // The choice is what starts the escape: it closes the options, begins the checkpoint and only
    // then are the run and its speed announced.
    levels[0]->RestartEscape(PowerUp::FEATHER);
    EXPECT_EQ(escape->ChosenKind(), PowerUp::FEATHER);
    EXPECT_FALSE(escape->OptionsShown());
    EXPECT_EQ(journal, (std::vector<std::string>{"begin L1Escape", "run started", "speed changed"}));
}

// With three entries, 0 and 1 pick the collect checkpoints, while 2, 3 and 7 all end at the escape
// in entry 2. A negative index such as -4 is taken as 0. A completed level opens its escape even
// though its stored index is 0.
INSTANTIATE_TEST_SUITE_P(
    Indexes, SequencingTest,
    testing::Values(SequenceCase{"Index0", {0, 0}, "L1C0"}, SequenceCase{"Index1", {0, 1}, "L1C1"},
                    SequenceCase{"Index2", {0, 2}, nullptr}, SequenceCase{"Index3", {0, 3}, nullptr},
                    SequenceCase{"Completed", {1, 0}, nullptr}, SequenceCase{"PastTheList", {0, 7}, nullptr},
                    SequenceCase{"DamagedNegative", {0, -4}, "L1C0"}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST_F(CampaignLevelTest, TheRunBeginsInItsOrder) {
    Build({0, 1});
    levels[0]->StartLevel(drops);
    // Spawner bound, level set, begun; then run started and speed told before the special
    // obstacle is handed over; the world moves at the run speed.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin L1C1 with its level and its drops", "run started",
                                                 "speed changed"}));
    EXPECT_TRUE(world->IsMoving());
    EXPECT_FLOAT_EQ(world->GetSpeed(), driver->runSpeed);
    // Neither announcement in the journal carries the "special handed over" suffix, yet the
    // spawner holds the obstacle once StartLevel returns, so the handover came after both.
    EXPECT_EQ(spawner->specialObstacle.get(), special);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
}

TEST_F(CampaignLevelTest, AnEntryPastTheSecondThatIsNoEscapeBeginsAsAnOrdinaryOne) {
    Build({0, 2});
    auto* plain = Make("Plain")->AddComponent<JournalCheckPoint>();
    plain->journal = &journal;
    levels[0]->checkPoints[2] = plain;
    BeginBuild();
    // The first level has already run its first frame with the real escape in its list. A new
    // level is built so that its first frame meets the changed list, whose third entry is an
    // ordinary checkpoint.
    auto* fresh = Make("FreshLevel")->AddComponent<LevelOne>();
    fresh->checkPoints = levels[0]->checkPoints;
    EndBuild();
    Step();

    fresh->StartLevel(drops);
    ASSERT_FALSE(journal.empty());
    // This checkpoint was given no spawner to compare, so its entry ends after the level.
    EXPECT_EQ(journal.front(), "begin Plain with its level");
    EXPECT_TRUE(log.Contains("is not an escape checkpoint; it begins as an ordinary one"));
}

TEST_F(CampaignLevelTest, EachLevelGivesTheEscapeItsDistanceAndItsChaser) {
    const char* chasers[] = {"Farmer", "Dog", "Hyena"};
    for (int number = 1; number <= 3; ++number) {
        Build({0, 2}, number);
        levels[number - 1]->StartLevel(drops);
        EXPECT_TRUE(Escape(number)->OptionsShown()) << number;
        // The same distances as in Build, where the index is one lower: level 3 has 500 + 100 * 2
        // = 700.
        EXPECT_EQ(Escape(number)->targetCount, 400 + 100 * number);
        EXPECT_EQ(Escape(number)->GetChaserNameKey(), chasers[number - 1]);
        EXPECT_EQ(levels[number - 1]->AnalyticsName(), "Level" + std::to_string(number));
        EXPECT_EQ(levels[number - 1]->LevelNumber(), number);
        // Build makes a new controller and a new PersistentManager on each pass, so the old ones
        // are destroyed and a frame is run first. The journal belongs to the fixture and outlives
        // them, so it is emptied by hand.
        engine::Destroy(controller);
        engine::Destroy(PersistentManager::GetInstance()->gameObject());
        Step();
        journal.clear();
    }
}

// ---- the intro and the tutorial ----

TEST_F(CampaignLevelTest, AFreshInstallPlaysOnlyTheIntroThenGoesOn) {
    Build({.introSeen = false});
    levels[0]->StartLevel(drops);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_EQ(video->CurrentMovie(), "tovrinLevel1Intro.m4v");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(dayPigeon->IsFlying());
    // Starting the movie does not count as having seen it; the flag is stored when the movie ends,
    // as the second half of the test shows.
    EXPECT_FALSE(SharedPreferences::GetLevel1IntroVideoShown());

    // The movie blocked while it played; its end comes 1 s of game time after.
    StepSeconds(1.1);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_TRUE(SharedPreferences::GetLevel1IntroVideoShown());
    EXPECT_TRUE(dayPigeon->IsFlying());
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "begin L1C0 with its level and its drops") << "the spawner given first is kept";

    // The next run skips it.
    journal.clear();
    BeginBuild();
    // Shares the checkpoints and the video player with the first level but has run nothing itself.
    // What makes it skip the intro is the stored flag, and its checkpoint begins within
    // StartLevel, with no wait.
    auto* next = Make("NextRun")->AddComponent<LevelOne>();
    next->checkPoints = levels[0]->checkPoints;
    next->videoPlayer = video;
    EndBuild();
    Step();
    next->StartLevel(drops);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_FALSE(journal.empty());
}

TEST_F(CampaignLevelTest, AnIntroEndingAfterItsLevelIsGoneReachesNothing) {
    Build({.introSeen = false});
    levels[0]->StartLevel(drops);
    // The levels sit on the controller while the video player has its own object. The movie
    // therefore still comes to its end after the level is destroyed, and that end must not start a
    // checkpoint.
    engine::Destroy(controller);
    Step();
    // The movie blocked while it played; its end comes 1 s of game time after.
    StepSeconds(1.1);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_TRUE(journal.empty());
}

// The course itself is played in the scene's tests; here it has no places, so it ends at once.
TEST_F(CampaignLevelTest, WithTheTutorialNotDoneItOwnsTheRunThenHandsBackToLevelOne) {
    Build({.storedIndex = 2, .trainingDone = false});
    // Goes through the driver, unlike most tests here, since the tutorial takes over the run and
    // later returns it to level 1. Index 2 is stored so that the return can be seen: the escape
    // options open.
    driver->StartLevel(1);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "run started") << "the course announces the run before the level's checkpoint";
    EXPECT_EQ(journal[1], "speed changed");
    EXPECT_TRUE(PersistentManager::GetInstance()->IsTrainingFinished());
    EXPECT_TRUE(Escape(1)->OptionsShown()) << "handed back to level 1, at its stored checkpoint";
}

TEST_F(CampaignLevelTest, OnlyLevelOneHasTheTutorial) {
    // The tutorial is left undone on purpose; level 2 must still begin its first checkpoint at
    // once.
    Build({.storedIndex = 0, .trainingDone = false}, 2);
    levels[1]->StartLevel(drops);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "begin L2C0 with its level and its drops");
}

// ---- the looks ----

TEST_F(CampaignLevelTest, TheCheckpointsLookAndItsPigeon) {
    for (const TimeOfDay phase : {TimeOfDay::Day, TimeOfDay::Night}) {
        const bool day = phase == TimeOfDay::Day;
        Build({});
        levels[0]->checkPoints[0]->timeOfDay = phase;
        levels[0]->StartLevel(drops);
        EXPECT_EQ(look->appliedPhase(), phase);
        // Blue is the channel that tells the looks apart: 0.8 by day, 0.3 by night and 0.15 for
        // level 3's night.
        EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight().b, day ? 0.8f : 0.3f) << "level 1's colours";
        EXPECT_EQ(dayPigeon->IsFlying(), day);
        EXPECT_EQ(nightPigeon->IsFlying(), !day);
        EXPECT_EQ(levels[0]->CurrentTimeOfDay(), phase);
        engine::Destroy(controller);
        // The braced list is filled before the first Destroy, so the instance and both pigeons are
        // looked up while they still exist. The next pass builds its own.
        for (auto* g : {dayPigeon->gameObject(), nightPigeon->gameObject(), PersistentManager::GetInstance()->gameObject()}) {
            engine::Destroy(g);
        }
        Step();
        journal.clear();
    }
}

TEST_F(CampaignLevelTest, LevelThreePlaysByNightWhateverItsCheckpointSays) {
    Build({}, 3);
    // Asks for day, so the night found below can only come from the level's own rule.
    levels[2]->checkPoints[0]->timeOfDay = TimeOfDay::Day;
    levels[2]->StartLevel(drops);
    EXPECT_EQ(look->appliedPhase(), TimeOfDay::Night);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight().b, 0.15f) << "level 3's night colours";
    EXPECT_TRUE(nightPigeon->IsFlying());
    EXPECT_FALSE(dayPigeon->IsFlying());
}

// ---- completion ----

struct IndexCase {
    int stored;
    int afterCompletion;
};

class CheckpointIndexTest : public CampaignLevelTest, public testing::WithParamInterface<IndexCase> {};

// A completed checkpoint moves the stored index on by one, never past the level's count; an
// index already past it (damaged or from a longer level) is left alone.
TEST_P(CheckpointIndexTest, CompletionStoresTheNextIndexUpToTheCount) {
    const IndexCase& c = GetParam();
    Build({0, c.stored});
    CampaignLevel* level = levels[0];
    ASSERT_EQ(level->GetCurrentIndex(), c.stored);
    // Each call moves the index by one while it is below 3, so two calls take 0 to 2, but 2 to 3
    // and no further.
    level->CheckpointCompleted();
    level->CheckpointCompleted();  // the run manager's win after the checkpoint's own
    EXPECT_EQ(level->GetCurrentIndex(), c.afterCompletion);
    EXPECT_EQ(SharedPreferences::GetLevel_1CurrCheckPoint(), c.afterCompletion);
    EXPECT_TRUE(level->CurrentCheckPoint()->isReached);
    // Storing a new index does not switch the running checkpoint. The entry is the stored index
    // limited to the last one, so 5 gives the escape in entry 2.
    EXPECT_EQ(level->CurrentCheckPoint(), level->checkPoints[std::min(c.stored, 2)].get()) << "the run keeps its checkpoint";
}

// Covers an index with room for both steps, one with room for a single step, one already at the
// count and one beyond it, which must not be pulled back to 3.
INSTANTIATE_TEST_SUITE_P(Indexes, CheckpointIndexTest,
                         testing::Values(IndexCase{0, 2}, IndexCase{2, 3}, IndexCase{3, 3}, IndexCase{5, 5}));

TEST_F(CampaignLevelTest, EachLevelStoresItsOwnIndex) {
    Build({0, 1}, 2);
    // Level 2 goes from 1 to 2 while level 1 keeps 0; level 3 then goes from 0 to 1.
    levels[1]->CheckpointCompleted();
    EXPECT_EQ(SharedPreferences::GetLeve2_1CurrCheckPoint(), 2);
    EXPECT_EQ(SharedPreferences::GetLevel_1CurrCheckPoint(), 0);
    levels[2]->CheckpointCompleted();
    EXPECT_EQ(SharedPreferences::GetLeve3_1CurrCheckPoint(), 1);
}

// The unlock flags are those found after this one win. Build stores no unlocks, so a win of level
// 2 leaves level 2's flag false even though the stored progress implies it was open.
struct WinCase {
    int level;
    int storedBefore;
    int storedAfter;
    bool level2Unlocked;
    bool level3Unlocked;
};

class LevelWinTest : public CampaignLevelTest, public testing::WithParamInterface<WinCase> {};

// Winning stores the level as completed and unlocks the next; winning an earlier level again
// never takes the campaign back.
TEST_P(LevelWinTest, WinningStoresTheLevelAndUnlocksTheNext) {
    const WinCase& c = GetParam();
    // Index 3 equals the count, meaning that all of the level's checkpoints are already behind the
    // player.
    Build({c.storedBefore, 3}, c.level);
    CampaignLevel* level = levels[c.level - 1];
    level->guiManager = nullptr;
    // Called without StartLevel, so the win is seen apart from any run.
    level->LevelCompleted();
    EXPECT_TRUE(level->IsCompleted());
    const PersistentManager* saved = PersistentManager::GetInstance();
    EXPECT_EQ(saved->GetLevelsComplete(), c.storedAfter);
    EXPECT_EQ(SharedPreferences::GetLevelsComplete(), c.storedAfter);
    EXPECT_EQ(saved->IsLevel2Unlocked(), c.level2Unlocked);
    EXPECT_EQ(saved->IsLevel3Unlocked(), c.level3Unlocked);
    EXPECT_EQ(video->CurrentMovie(), "tovrinLevel" + std::to_string(c.level) + "Outro.m4v");
    EXPECT_TRUE(video->IsPlaying());
}

// The first three cases play the campaign in order. The last wins level 1 again with all three
// completed: the stored number stays 3 rather than dropping to 1, and level 2 is still marked as
// unlocked.
INSTANTIATE_TEST_SUITE_P(Levels, LevelWinTest,
                         testing::Values(WinCase{1, 0, 1, true, false}, WinCase{2, 1, 2, false, true},
                                         WinCase{3, 2, 3, false, false}, WinCase{1, 3, 3, true, false}));

TEST_F(CampaignLevelTest, StoredProgressMarksALevelCompletedAtItsStart) {
    // Two levels are completed, so levels 1 and 2 report it after their first frame, with no
    // StartLevel call, and level 3 does not.
    Build({2, 0});
    EXPECT_TRUE(levels[0]->IsCompleted());
    EXPECT_TRUE(levels[1]->IsCompleted());
    EXPECT_FALSE(levels[2]->IsCompleted());
}

}  // namespace
}  // namespace tovrin
