#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/core/GameObject.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/hud/BreakScore.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/LaneLayout.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/ThrowAble.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::app {
namespace {

class AutoPlayerTest : public tovrin_test::SceneFixture {
protected:
    // A fresh launch of the game scene with the game's generator seeded, for a player who has
    // seen the level's intro and done the tutorial; the player is plugged into the input system
    // unless the test polls it by hand.
    void Launch(uint32_t seed, double skill, bool plugIn = true, const char* scene = scenes::kFullGameScene) {
        RestartEngine();
        SharedPreferences::SetLevel1IntroVideoShown();
        SharedPreferences::SetGameOpeningFirstTime(true);
        SharedPreferences::SetTrainingFinished();
        engine::Random::InitState(seed);
        scenes::RegisterGameScenes();
        player = std::make_shared<AutoPlayer>(seed, skill);
        if (plugIn) engine::InputSystem::Get().AddSource(player);
        engineInstance->LoadSceneNow(scene);
    }

    AutoPlayTally PlayFor(double seconds) {
        StepPlaying(seconds);
        player->Observe();
        return player->Tally();
    }

    // Steps frames; with pickUpsOnTrack off every pick-up and prize box is taken off the track as it comes,
    // so what is watched depends on the obstacles alone.
    void StepPlaying(double seconds) {
        const double end = engine::Time::realtimeSinceStartup() + seconds - 1e-9;
        while (engine::Time::realtimeSinceStartup() < end) StepPlayingFrame();
    }
    void StepPlayingFrame() {
        Step();
        if (pickUpsOnTrack) return;
        for (PowerUp* p : engine::FindObjectsOfType<PowerUp>()) p->gameObject()->SetActive(false);
        for (PrizeBox* box : engine::FindObjectsOfType<PrizeBox>()) box->gameObject()->SetActive(false);
    }

    static Level1GameManager* Driver() { return dynamic_cast<Level1GameManager*>(GameManager::instance.get()); }

    test::StoreSandbox sandbox;
    std::shared_ptr<AutoPlayer> player;
    bool pickUpsOnTrack = true;
};

struct SkillCase {
    const char* name;
    double skill;
    int screenWidth;
    int screenHeight;
    int minCrashes;
    int maxCrashes;
};

class AutoPlayerSkillTest : public AutoPlayerTest, public ::testing::WithParamInterface<SkillCase> {};

// A player who never answers crashes into every first row and starts again; one who always
// answers gets through a minute, with swipes sized to whatever the screen is.
TEST_P(AutoPlayerSkillTest, SkillDecidesHowOftenRunsEnd) {
    const SkillCase& c = GetParam();
    pickUpsOnTrack = false;  // the obstacles alone decide: a shield or a dash would carry a careless player
    Launch(6, c.skill);
    engine::Input::SetScreenSize(c.screenWidth, c.screenHeight);
    const AutoPlayTally t = PlayFor(60);

    EXPECT_GE(t.crashes, c.minCrashes);
    EXPECT_LE(t.crashes, c.maxCrashes);
    // Every crash ends its run (the offer is declined) and a restart begins the next.
    EXPECT_GE(t.runs, t.crashes);
    EXPECT_LE(t.runs, t.crashes + 1);
    EXPECT_GT(t.obstaclesPlaced, 0);
    EXPECT_GT(t.distance, 0);
    EXPECT_GT(t.score, 0);
    // The farmer reaches the crashed runner during the declined offer, so each ended run
    // ends carried away.
    EXPECT_GE(t.carriedAway, t.crashes - 1);
    EXPECT_LE(t.carriedAway, t.crashes);
    EXPECT_EQ(t.looks, std::vector<std::string>(static_cast<std::size_t>(t.runs), "day"));
}

INSTANTIATE_TEST_SUITE_P(Skills, AutoPlayerSkillTest,
                         ::testing::Values(SkillCase{"NeverAnswering", 0.0, 540, 960, 3, 1000},
                                           SkillCase{"AlwaysAnswering", 1.0, 540, 960, 0, 0},
                                           SkillCase{"AlwaysAnsweringOnALargeScreen", 1.0, 1080, 1920, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Six stored gems pay the save-mes of 2 and 4; the third crash finds the notice, which the
// player answers with No, and later runs start again at 2 with nothing to pay.
TEST_F(AutoPlayerTest, GemsRevivesPayTwoThenFourUntilTheGemsRunOut) {
    pickUpsOnTrack = false;  // no gem picked up on the way
    Launch(6, 0.0);
    player->SetRevive(AutoRevive::GEMS);
    PersistentManager::GetInstance()->SetTotalGems(6);
    const AutoPlayTally t = PlayFor(60);
    EXPECT_EQ(t.revives, 2);
    EXPECT_EQ(t.gemsSpent, 6);
    EXPECT_EQ(PersistentManager::GetInstance()->GetTotalGems(), 0);
    EXPECT_GE(t.crashes, 4);
    EXPECT_GE(t.runs, 2) << "the run short of gems never ended";
}

// The video revives once per run; the run's next crash offers none and the run ends.
TEST_F(AutoPlayerTest, VideoRevivesOncePerRun) {
    pickUpsOnTrack = false;
    Launch(6, 0.0);
    player->SetRevive(AutoRevive::VIDEO);
    const AutoPlayTally t = PlayFor(60);
    EXPECT_GE(t.runs, 2);
    EXPECT_GE(t.revives, t.runs - 1);
    EXPECT_LE(t.revives, t.runs);
    EXPECT_EQ(t.gemsSpent, 0);
    EXPECT_GE(t.crashes, t.revives + t.runs - 1);
}

TEST_F(AutoPlayerTest, StartsFromTheHomeScreenAndRestartsFromTheResultsByTapping) {
    pickUpsOnTrack = false;
    Launch(5, 0.0);
    Step();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    StepSeconds(0.6);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING) << "start was not tapped";
    engine::Ref<Level1GameManager> firstRun = Driver();
    PersistentManager* saved = PersistentManager::GetInstance();
    ASSERT_NE(saved, nullptr);

    for (int frame = 0; frame < 60 * 30 && firstRun; ++frame) StepPlayingFrame();
    ASSERT_FALSE(firstRun) << "the scene was never reloaded after the first run";
    Step(2);
    // The same saved progress carried the request across the reload, and it was used up.
    EXPECT_EQ(PersistentManager::GetInstance(), saved);
    EXPECT_FALSE(saved->restartPending);
    EXPECT_EQ(saved->restartLevel, 1);
    ASSERT_NE(Driver(), nullptr);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    EXPECT_EQ(player->Tally().runs, 2);
}

TEST_F(AutoPlayerTest, EachRunIsCountedWithItsLook) {
    pickUpsOnTrack = false;  // runs short enough for two in the time
    Launch(5, 0.0, true, scenes::kFullGameNightScene);
    const AutoPlayTally t = PlayFor(30);
    ASSERT_GE(t.runs, 2);
    EXPECT_EQ(t.looks, std::vector<std::string>(static_cast<std::size_t>(t.runs), "night"));
}

TEST_F(AutoPlayerTest, NeverDrawsFromTheGamesGenerator) {
    Launch(9, 1.0, false);
    int framesWithTouches = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        const engine::RandomState before = engine::Random::GetState();
        engine::InputFrame touches;
        player->Poll(touches);
        EXPECT_EQ(engine::Random::GetState(), before) << "at frame " << frame;
        if (!touches.events.empty()) ++framesWithTouches;
    }
    EXPECT_GT(framesWithTouches, 0);
}

TEST_F(AutoPlayerTest, ThrowsOnlyWhileAThrowingModeRuns) {
    pickUpsOnTrack = false;  // no bone or fire from the track
    Launch(5, 1.0);
    StepPlaying(8);
    EXPECT_EQ(player->Tally().throws, 0);

    Level1GameManager* driver = Driver();
    ASSERT_NE(driver, nullptr);
    const PlayerAction* action = driver->mPlayerAction.get();
    ASSERT_NE(action, nullptr);
    driver->NotifyBoneCollected();  // as a bone pick-up does
    ASSERT_TRUE(action->boneActive);
    StepPlaying(8);
    const int thrown = action->throwCount();
    EXPECT_GT(thrown, 0);
    player->Observe();
    EXPECT_EQ(player->Tally().throws, thrown);

    StepPlaying(4);  // the mode has run out
    ASSERT_FALSE(action->boneActive);
    const int afterMode = action->throwCount();
    StepPlaying(8);
    EXPECT_EQ(action->throwCount(), afterMode);
}

// One projectile for each obstacle ahead, as a person aims: no burst of misses flies on past
// what the first one broke, nor a second fire after one already on its way, so through half a
// minute of each throwing mode neither pool needs more projectiles than it started with.
TEST_F(AutoPlayerTest, ThrowsOneProjectilePerObstacleSoThePoolsNeedNoMore) {
    pickUpsOnTrack = false;
    Launch(7, 1.0);
    StepPlaying(5);
    Level1GameManager* driver = Driver();
    ASSERT_NE(driver, nullptr);
    const PlayerAction* action = driver->mPlayerAction.get();
    const ObjectPooler* pools = ObjectPooler::Instance();
    ASSERT_TRUE(action && pools);
    const std::size_t bones = pools->bonePool().instances.size();
    const std::size_t fires = pools->firePool().instances.size();
    ASSERT_GT(bones, 0u);
    ASSERT_GT(fires, 0u);
    struct Mode {
        const char* name;
        bool fire;
    };
    for (const Mode mode : {Mode{"bone", false}, Mode{"fire", true}}) {
        SCOPED_TRACE(mode.name);
        const int before = action->throwCount();
        for (int second = 0; second < 30 && !driver->IsDead(); ++second) {
            if (!action->boneActive && !action->fireActive) {
                mode.fire ? driver->NotifyFireCollected() : driver->NotifyBoneCollected();
            }
            StepPlaying(1);
        }
        EXPECT_GE(action->throwCount() - before, 3);
        EXPECT_LE(pools->bonePool().instances.size(), bones);
        EXPECT_LE(pools->firePool().instances.size(), fires);
        StepPlaying(6);  // the mode runs out and the last throws land or retire
    }
}

// Every break shows a pop-up, and finished pop-ups take their copies with them: through five
// minutes of breaking, no scene ever holds more copies (a text and a burst each) than the
// pop-ups of its last three seconds could still be using, however many it has shown.
TEST_F(AutoPlayerTest, PopUpsOfBrokenObstaclesLeaveNothingBehind) {
    Launch(7, 1.0);
    int mostShownInAScene = 0;
    const BreakScore* scene = nullptr;
    std::vector<int> shown;  // the scene's pop-ups so far, at the end of each of its seconds
    for (int second = 0; second < 300; ++second) {
        StepPlaying(1);
        const BreakScore* popUp = BreakScore::Instance();
        const int count = popUp ? popUp->shownCount() : 0;
        // A reload brings a new counter, perhaps at the old one's address.
        if (popUp != scene || (!shown.empty() && count < shown.back())) {
            scene = popUp;
            shown.clear();
        }
        shown.push_back(count);
        mostShownInAScene = std::max(mostShownInAScene, count);
        int copies = 0;
        for (const engine::GameObject* root : engineInstance->activeScene().GetRootGameObjects()) {
            copies += root->name() == "PopUpBurst(Clone)";
            for (const engine::GameObject* child : root->children()) copies += child->name() == "PopUpText(Clone)";
        }
        const int recent = shown.back() - (shown.size() > 3 ? shown[shown.size() - 4] : 0);
        if (copies > 2 * recent) {
            ADD_FAILURE() << copies << " copies at " << second << " s, " << recent << " pop-ups in the last 3 s";
            break;
        }
    }
    player->Observe();
    EXPECT_GT(player->Tally().popUps, 20);
    EXPECT_GT(mostShownInAScene, 12);
}

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGame) {
    Launch(21, 0.9);
    const AutoPlayTally first = PlayFor(45);
    // From the same saved progress: the first game's stored Kolo feed the meter, and its fills
    // drop the checkpoint's pick-up.
    SharedPreferences::EraseAll();
    Launch(21, 0.9);
    const AutoPlayTally second = PlayFor(45);

    EXPECT_EQ(first.runs, second.runs);
    EXPECT_EQ(first.crashes, second.crashes);
    EXPECT_DOUBLE_EQ(first.distance, second.distance);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.obstaclesPlaced, second.obstaclesPlaced);
    EXPECT_EQ(first.throws, second.throws);
}

// One pick-up left on the track, coming in the left lane with nothing in the way: the player
// changes lane for it, and the summary counts it by its kind.
TEST_F(AutoPlayerTest, SteersIntoAFreeLaneHoldingAPickUpAndCountsItByKind) {
    Launch(5, 1.0);
    Step(2);  // the stands have put out their pick-ups
    std::vector<PowerUp*> pickUps = engine::FindObjectsOfType<PowerUp>();
    ASSERT_FALSE(pickUps.empty());
    PowerUp* kept = pickUps.front();
    for (PowerUp* p : pickUps) {
        if (p != kept) p->gameObject()->SetActive(false);
    }
    kept->laneX = LaneLayout::LaneX(LaneLayout::kLeftLane);
    kept->transform()->position({kept->laneX, 0, 150});
    const PowerUp::Type kind = kept->type;
    const PlayerMovement* movement = Driver()->mPlayerMovement.get();
    int lowestLane = LaneLayout::kMiddleLane;
    for (int frame = 0; frame < 60 * 6 && kept->gameObject()->activeSelf(); ++frame) {
        Step();
        lowestLane = std::min(lowestLane, movement->GetLane());
    }
    EXPECT_EQ(lowestLane, LaneLayout::kLeftLane);
    player->Observe();
    const AutoPlayTally t = player->Tally();
    EXPECT_EQ(t.powerUps[static_cast<std::size_t>(kind)], 1) << "kind " << kind;
    long long all = 0;
    for (long long n : t.powerUps) all += n;
    EXPECT_EQ(all, 1);
}

}  // namespace
}  // namespace tovrin::app
