/*
 * Plays the real game scene frame by frame and checks that its parts work together: the run and
 * its end, panels, pick-ups, scenery and sound. Launch does the common work for each test: it
 * saves the flags, seeds the random numbers, loads the scene, taps the start button and leaves
 * pointers to the run's manager, its obstacle spawner and a listener in the fixture. The tests
 * then move time on with Step, StepSeconds or StepUntil and read the state in between. Values a
 * run reads as it starts, such as stored bones, have to be saved before Launch.
 */
#include "scenes/FullGameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraController.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/audio/WorldAudioManager.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/levels/Level.h"
#include "game/hud/BreakScore.h"
#include "game/hud/CheckpointProgress.h"
#include "game/hud/GameOverCheckpointInfo.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/LaneLayout.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/KoloBar.h"
#include "game/powerups/KoloLine.h"
#include "game/powerups/KoloMeter.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLibrary.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionSet.h"
#include "game/powerups/LightningPower.h"
#include "game/powerups/Magnet.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/Bone.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/powerups/PowerUpTyre.h"
#include "game/powerups/PowerupTimer.h"
#include "game/powerups/SpecialPowerupsManager.h"
#include "game/track/ObjectPooler.h"
#include "engine/ui/Canvas.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/world/ChaserMover.h"
#include "game/world/DayNightManager.h"
#include "game/world/FarmerController.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"
#include "game/shop/PrizeBox.h"
#include "game/world/BatDisperse.h"
#include "game/world/CarnivorousPlantRegion.h"
#include "game/world/CarnivourousPlantManager.h"
#include "game/world/DarkCloudMover.h"
#include "game/world/Plane.h"
#include "game/world/Platform.h"
#include "game/world/TerrainRotator.h"
#include "game/world/TunnelController.h"
#include "game/world/UndergroundKoloSpawner.h"
#include "engine/render/Camera.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"
#include "scenes/FullGameValues.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::scenes {
namespace {

// Hears the stops (the world told speed 0) and the ends of the run.
class RunWatch : public engine::Component, public ISpeedChangedListener, public IRunEndedListener {
public:
    // Only a speed of exactly 0 counts as a stop; a speed-up or a restart at another speed passes
    // through uncounted.
    void OnSpeedChanged(float speed) override {
        if (speed == 0) ++stops;
    }
    void OnRunEnded() override { ++runEnds; }

    // Both counts begin when Launch adds the watch, which is after the tap on the start button, so
    // notices sent earlier in the launch are not in them.
    int stops = 0;
    int runEnds = 0;
};

// The sweep's log lines are its usage marks: numbers, spaces and line breaks only.
bool IsSweepLine(const std::string& text) {
    // An empty text is refused first, because the search below would find nothing wrong with it.
    // For example "12 -3 4" passes, while "12 coins" fails at the c.
    return !text.empty() && text.find_first_not_of("-0123456789 \n") == std::string::npos;
}

// The real game scene, launched as the game does, played by nobody: the runner stays in the
// middle lane and meets whatever comes.
class FullGameSceneTest : public tovrin_test::SceneFixture {
protected:
    // Launches the scene and plays its first level from the home screen's start button, as a
    // player who has seen the level's intro, done the tutorial and read its checkpoints' hints
    // (nobody here would put a hint away, and a hint holds the game still).
    void Launch(uint32_t seed, const char* scene = kFullGameScene) {
        // The flags are saved before the scene is loaded, so whatever reads them during the load
        // or at the level's start already finds them set.
        SharedPreferences::SetLevel1IntroVideoShown();
        SharedPreferences::SetGameOpeningFirstTime(true);
        SharedPreferences::SetTrainingFinished();
        SharedPreferences::SetTrainingLebomboCheckPoint();
        SharedPreferences::SetTrainingDashPotionCheckPoint();
        // Seeding comes before the load, so the draws made while the scene is built also follow
        // from the seed. A changed order of draws can still change what a test meets.
        engine::Random::InitState(seed);
        RegisterGameScenes();
        // The input system and the fixture share this one source, which is why a tap made later
        // through the fixture's pointer reaches the scene.
        engine::InputSystem::Get().AddSource(finger);
        engineInstance->LoadSceneNow(scene);
        Step();
        // The fatal assertions need a function that returns void, so Launch hands its results over
        // in the fixture's fields instead of returning them.
        ASSERT_EQ(GameManager::GetRunState(), GameManager::HOME) << "the launch went past the home screen";
        Tap(objects::kStartLevelButtons[0]);
        // Read after the tap, so this is the manager in charge of the started run. The cast gives
        // null for a manager of another class, which the next assertion reports.
        driver = dynamic_cast<Level1GameManager*>(GameManager::instance.get());
        ASSERT_NE(driver, nullptr);
        spawner = driver->mObstacleSpawner.get();
        ASSERT_NE(spawner, nullptr);
        // The watch is a component on the scene's own object, so it belongs to the scene and the
        // test must not delete it.
        watch = engine::GameObject::Find(objects::kGameController)->AddComponent<RunWatch>();
        driver->AddSpeedChangedListener(watch);
        driver->AddRunEndedListener(watch);
    }

    // A finger's tap on the named control, where it is drawn; false when it is not shown.
    bool Tap(std::string_view control) { return TapControl(*finger, control); }

    // Searches the object together with its children, so the name of a button finds the label on
    // it. The result is null both when the object is not found and when it holds no text.
    static engine::Text* TextOf(std::string_view object) {
        engine::GameObject* g = engine::GameObject::Find(object);
        return g ? g->GetComponentInChildren<engine::Text>() : nullptr;
    }

    // Steps frames until the condition holds, at most the given game time.
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        // The condition is tested before the time limit and before any step. One that holds
        // already costs no frame, and one that turns true on the very step that reaches the limit
        // still counts as met. The condition runs once per frame, so some tests also use it to
        // sample values along the way.
        const double until = engine::Time::time() + seconds;
        while (!condition()) {
            if (engine::Time::time() >= until) return false;
            Step();
        }
        return true;
    }

    // An obstacle out on the track, or null.
    static Obstacle* ActiveObstacle() {
        // Returns the first match in pool order, which need not be the obstacle nearest the
        // runner. Empty references are skipped, and an obstacle under a hidden parent does not
        // count as out.
        for (const auto& pool : ObjectPooler::Instance()->obstaclePools()) {
            for (const auto& ref : pool.instances) {
                if (ref && ref->gameObject()->activeInHierarchy()) return ref.get();
            }
        }
        return nullptr;
    }

    // Built after the base fixture and before the test body, so the flags and purchases a test
    // saves land in a fresh folder and not in one used by an earlier test.
    test::StoreSandbox sandbox;
    std::shared_ptr<engine::ManualInput> finger = std::make_shared<engine::ManualInput>();
    // These three are null until Launch sets them and point into the scene it loaded. Once the
    // scene is loaded again they must not be used; a test that goes on afterwards reads
    // GameManager::instance or calls Launch again.
    Level1GameManager* driver = nullptr;
    ObstacleSpawner* spawner = nullptr;
    RunWatch* watch = nullptr;
};

TEST_F(FullGameSceneTest, TheLaunchStartsARunWhoseObstaclesComeTowardTheRunner) {
    Launch(7);
    Step();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    EXPECT_GT(driver->runSpeed, 0);

    // The runner's lanes and the spawner's are the same three.
    const PlayerMovement* movement = driver->mPlayerMovement.get();
    ASSERT_NE(movement, nullptr);
    // The lanes are compared exactly, with no tolerance, so lanes worked out separately and
    // differing by a rounding error would fail here.
    EXPECT_EQ(movement->laneSpacing, LaneLayout::kLaneSpacing);
    EXPECT_EQ(spawner->laneLeftX, LaneLayout::LaneX(LaneLayout::kLeftLane));
    EXPECT_EQ(spawner->laneMiddleX, LaneLayout::LaneX(LaneLayout::kMiddleLane));
    EXPECT_EQ(spawner->laneRightX, LaneLayout::LaneX(LaneLayout::kRightLane));

    StepSeconds(3);
    EXPECT_GT(spawner->placedObstacles(), 0);
    EXPECT_TRUE(ObjectPooler::Instance()->trimRoutine().IsRunning());
    const auto* camera = engine::GameObject::Find(objects::kCameraRig)->GetComponent<CameraController>();
    EXPECT_TRUE(camera->isFollowing);
    EXPECT_NE(engine::GameObject::Find(objects::kTovrinDust), nullptr);

    // The pointer is kept across the half second so that the same obstacle is measured twice.
    Obstacle* obstacle = ActiveObstacle();
    ASSERT_NE(obstacle, nullptr);
    const float before = obstacle->transform()->position().z;
    StepSeconds(0.5);
    // Half a second at full speed covers 0.5 times the run speed, and asking for only 0.4 leaves
    // room for frame lengths. At a speed of 50, an obstacle that stood at 200 has to be below 180
    // and would be near 175.
    EXPECT_LT(obstacle->transform()->position().z, before - 0.4f * driver->runSpeed);
}

// The bone checkpoint starts the run from the stored share of its 25 bones: none gives
// difficulty 0, which the run's first speed-up step makes 1; 15 give 13 (the ceiling of 12.6)
// and 30 more speed, before that same step.
struct OpeningPace {
    int bonesStored;
    // The difficulty before the run's first speed-up step; the test adds that step's 1 itself.
    int difficulty;
    // The gain over the scene's start speed from the stored bones alone, without the 2.5 of the
    // first step.
    float speedGain;
};

class FullGameOpeningPaceTest : public FullGameSceneTest, public testing::WithParamInterface<OpeningPace> {};

TEST_P(FullGameOpeningPaceTest, LevelOnesFirstStepStartsFromTheStoredBones) {
    const OpeningPace& pace = GetParam();
    // Has to come before Launch, because the run takes its opening pace from the saved bones as it
    // starts.
    SharedPreferences::SetBonesCollected(pace.bonesStored);
    Launch(7);
    Step();
    ASSERT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    // With 15 bones the level reads 13 + 1 = 14 and the speed is the start speed + 30 + 2.5. With
    // none they are 1 and the start speed + 2.5.
    EXPECT_EQ(driver->GetDifficultyLevel(), pace.difficulty + 1);
    EXPECT_FLOAT_EQ(driver->runSpeed, kScene.run.startSpeed + pace.speedGain + 2.5f);
}

// Each entry runs as a test of its own with a new fixture, so the bones stored for one cannot
// reach the other.
INSTANTIATE_TEST_SUITE_P(Bones, FullGameOpeningPaceTest,
                         testing::Values(OpeningPace{0, 0, 0}, OpeningPace{15, 13, 30}));

// One run followed in sequence, where each part starts from the state the part before it left. The
// watch's counts therefore add up: one stop after the first hit, two after the second, and a
// single end.
TEST_F(FullGameSceneTest, TwoMinutesOfAHitARevivedRunAndItsEnd) {
    Launch(7);

    // Waves come, and the idle runner is hit: one game over, however many contacts follow.
    ASSERT_TRUE(StepUntil([&] { return driver->IsDead(); }, 30)) << "the runner was never hit";
    EXPECT_GT(spawner->placedObstacles(), 0);
    EXPECT_EQ(watch->stops, 1);
    EXPECT_FALSE(spawner->spawningEnabled);
    // Longer than the second the save-me panel takes to come up, so the gem button may be used
    // afterwards. The stop count is read again to show that further contacts in this time added
    // nothing.
    StepSeconds(1.1);
    EXPECT_TRUE(driver->IsDead());
    EXPECT_EQ(watch->stops, 1);

    // Revived through the save-me's gem button, pressed once the panel is up a second after
    // the hit: the run goes on, laying waits one second.
    PersistentManager* saved = PersistentManager::GetInstance();
    ASSERT_NE(saved, nullptr);
    // The purse is set to exactly the price, the least that can buy the revive.
    saved->SetTotalGems(driver->saveMePrice);
    driver->OnGameOverSaveGem();
    ASSERT_FALSE(driver->IsDead());
    EXPECT_GT(driver->runSpeed, 0);
    // Taken in the moment of the revive, so that only waves laid after it satisfy the wait further
    // down.
    const int placedAtRevive = spawner->placedObstacles();
    // The two steps bracket the one-second wait: laying is still off at 0.95 s and on at 1.05 s,
    // with 0.05 s to spare on each side for frame lengths.
    StepSeconds(0.95);
    EXPECT_FALSE(spawner->spawningEnabled);
    StepSeconds(0.1);
    EXPECT_TRUE(spawner->spawningEnabled);
    EXPECT_TRUE(StepUntil([&] { return spawner->placedObstacles() > placedAtRevive; }, 15))
        << "no wave was laid after the revive";

    // The next hit is not revived: the offer runs out and the run ends for good.
    ASSERT_TRUE(StepUntil([&] { return driver->IsDead(); }, 60)) << "the runner was not hit again";
    EXPECT_EQ(watch->stops, 2);
    // Nobody presses anything this time, so the end has to come from the offer running out.
    ASSERT_TRUE(StepUntil([&] { return driver->HasRunEnded(); }, 5));
    EXPECT_EQ(watch->runEnds, 1);

    // The run's end stops the spawner and the pool sweep; nothing is laid or swept after it.
    EXPECT_FALSE(spawner->spawningEnabled);
    EXPECT_FALSE(spawner->waveRoutine().IsRunning());
    EXPECT_FALSE(ObjectPooler::Instance()->trimRoutine().IsRunning());
    const int placedAtEnd = spawner->placedObstacles();
    // The run must have logged at least one sweep. Without that, finding no sweep after the end
    // would prove nothing. Each matching line adds its bool as 1.
    int sweepsDuringTheRun = 0;
    for (const auto& line : log.lines()) sweepsDuringTheRun += IsSweepLine(line.text);
    EXPECT_GT(sweepsDuringTheRun, 0);
    // Cleared here so that the loop below sees only lines logged after the run's end.
    log.Clear();
    // The time left up to the two-minute mark: a run that ended at 50 s is watched for 70 s more.
    // The assertion also catches a negative rest, from a run that ended past the mark.
    const double rest = 120 - engine::Time::time();
    ASSERT_GT(rest, 30) << "the run ended too late to watch what follows it";
    StepSeconds(rest);
    EXPECT_EQ(spawner->placedObstacles(), placedAtEnd);
    for (const auto& line : log.lines()) EXPECT_FALSE(IsSweepLine(line.text)) << "a sweep after the run ended";
    EXPECT_EQ(watch->stops, 2);
    EXPECT_EQ(watch->runEnds, 1);
}

// The save-me panel as the player meets it: the price in the language's font, the video
// button that revives once the video has played, and the notice when the gems fall short.
TEST_F(FullGameSceneTest, ACrashOffersTheSaveMePanelWhoseButtonsWork) {
    Launch(7);
    // Hidden objects are found through the driver, which holds them.
    engine::GameObject* panel = driver->mSaveMePanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), objects::kSaveMePanel);
    ASSERT_TRUE(StepUntil([&] { return driver->IsDead(); }, 30)) << "the runner was never hit";
    // In the frame of the hit the panel is still hidden. It comes up a second later, so the 1.05 s
    // below leave it just opened.
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(1.05);
    ASSERT_TRUE(panel->activeInHierarchy());
    const engine::Text* price = TextOf(objects::kSaveMeGemButton);
    ASSERT_NE(price, nullptr);
    // The expected text goes through the same translation and formatting calls with the price 2
    // put in for {0}, so the check does not depend on the wording of the language in use.
    EXPECT_EQ(price->text(), platform::FormatPhrase(platform::Localization::GetTranslation("{0}Gems"), {"2"}));
    EXPECT_EQ(price->font(), platform::Localization::GetTranslatedObject("ScaffoldingObject"));
    const engine::Slider* slider = driver->mSaveMeSlider.get();
    ASSERT_NE(slider, nullptr);
    // Below full and above zero: the countdown has started but the offer still stands.
    EXPECT_LT(slider->value(), slider->maxValue());
    EXPECT_GT(slider->value(), 0);
    // The checkpoint being played shows its count and target on the panel.
    CheckPoint* checkpoint = CurrentCheckPoint();
    ASSERT_NE(checkpoint, nullptr);
    engine::GameObject* info = engine::GameObject::Find(objects::kSaveMeCheckpointInfo);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->GetComponent<GameOverCheckpointInfo>(), nullptr);
    // Compares the object itself, so another checkpoint that happens to have the same count and
    // target would not pass.
    EXPECT_EQ(info->GetComponent<GameOverCheckpointInfo>()->checkpoint.get(), checkpoint);
    // The labels are looked up below the info object because the pause panel has labels with the
    // same names.
    EXPECT_EQ(info->transform()->Find("CheckpointCount")->gameObject()->GetComponent<engine::Text>()->text(),
              std::to_string(ProgressOf(*checkpoint).count));
    EXPECT_EQ(info->transform()->Find("CheckpointTarget")->gameObject()->GetComponent<engine::Text>()->text(),
              std::to_string(checkpoint->targetCount));

    // The video plays for a second of real time; the panel stays up until it has.
    ASSERT_TRUE(Tap(objects::kSaveMeVideoButton));
    // Read straight after the tap: the press alone must not revive, since the revive is earned by
    // the video playing to its end.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(driver->IsDead());
    StepSeconds(1.1);
    EXPECT_FALSE(driver->IsDead());
    EXPECT_FALSE(panel->activeSelf());

    // The next crash offers no video, and one gem short the notice holds the countdown until No.
    PersistentManager::GetInstance()->SetTotalGems(1);
    // The longer limit gives the revived run time to meet its next obstacle.
    ASSERT_TRUE(StepUntil([&] { return driver->IsDead(); }, 60)) << "the runner was not hit again";
    StepSeconds(1.05);
    ASSERT_TRUE(panel->activeInHierarchy());
    // The video was used up by the first crash of this run, so its button is switched off and only
    // the gem button is left.
    EXPECT_FALSE(driver->mWatchAdButton->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(objects::kSaveMeGemButton));
    // A search by name does not return hidden objects, so a null here means that the notice never
    // opened.
    engine::GameObject* notice = engine::GameObject::Find(objects::kNotEnoughCurrencyPanel);
    ASSERT_NE(notice, nullptr) << "the notice did not open";
    EXPECT_TRUE(notice->activeInHierarchy());
    // Read while the notice is open. Exact equality two seconds later shows that the countdown
    // stands still and does not merely slow down.
    const float held = slider->value();
    StepSeconds(2);
    EXPECT_EQ(slider->value(), held);
    ASSERT_TRUE(Tap(objects::kNotEnoughCurrencyNoButton));
    EXPECT_FALSE(notice->activeSelf());
    // Closing the notice lets the countdown go on from the held value, and the run then ends
    // without another press.
    EXPECT_TRUE(StepUntil([&] { return driver->HasRunEnded(); }, 4));
    // The one gem is still there: a purchase that could not be paid for took nothing.
    EXPECT_EQ(PersistentManager::GetInstance()->GetTotalGems(), 1);
}

TEST_F(FullGameSceneTest, TheRunStartArmsEveryMissionOfTheGamesSetBesideTheRunManager) {
    Launch(7);
    const auto* missions = engine::GameObject::Find(objects::kGameController)->GetComponent<MissionManager>();
    ASSERT_NE(missions, nullptr);
    ASSERT_EQ(missions->currentSet, MissionLibrary::Game().current);
    // With an empty set the loop below would check nothing and the final comparison would be 0
    // with 0, so the set has to hold something first.
    ASSERT_FALSE(missions->currentSet->missions.empty());
    for (const auto& mission : missions->currentSet->missions) {
        EXPECT_TRUE(mission->active) << mission->id;
        ASSERT_NE(mission->missionObjectiveInstance, nullptr) << mission->id;
    }
    // Matching sizes mean that no mission was left without a tracker and no spare trackers were
    // added.
    EXPECT_EQ(missions->armedTrackers.size(), missions->currentSet->missions.size());
}

TEST_F(FullGameSceneTest, TheHudCountsTheRunAndTheResultsTapPlaysTheLevelAgain) {
    Launch(7);
    // Null is the wanted answer, since the search finds only objects that are shown.
    EXPECT_FALSE(engine::GameObject::Find(objects::kHomePanel)) << "the home screen stayed over the run";
    StepSeconds(4);
    ASSERT_NE(engine::GameObject::Find(objects::kHudPanel), nullptr) << "the HUD was not revealed";
    const std::string distanceBefore = TextOf(objects::kDistanceText)->text();
    StepSeconds(0.5);
    EXPECT_NE(TextOf(objects::kDistanceText)->text(), distanceBefore);
    EXPECT_EQ(TextOf(objects::kKoloText)->text(), "0");

    ASSERT_TRUE(StepUntil([&] { return driver->HasRunEnded(); }, 60)) << "the idle runner's run never ended";
    // A Ref turns false when its object is destroyed, which a plain pointer cannot tell. It is
    // taken before the restart so that the old manager can be seen to go.
    engine::Ref<GameManager> ended(driver);
    // The distance as it stands when the run ends; the results are compared with this text once
    // they have finished counting.
    const std::string score = TextOf(objects::kDistanceText)->text();
    EXPECT_FALSE(Tap(objects::kRestartTouchArea)) << "the play-again area showed before the results";
    ASSERT_TRUE(StepUntil([&] { return engine::GameObject::Find(objects::kResultsPanel) != nullptr; }, 4.1));
    // Gives the score on the results panel time to count up before it is read.
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(objects::kResultScore)->text(), score) << "the results count up to the last distance";

    ASSERT_TRUE(Tap(objects::kRestartTouchArea));
    EXPECT_FALSE(ended) << "the scene was not reloaded";
    ASSERT_NE(GameManager::instance.get(), nullptr);
    // A first launch stops at the home screen, as Launch asserts, but a restart has to skip it.
    // The state is read from the new manager, because the driver pointer belongs to the scene that
    // was replaced.
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING) << "the restart did not go straight into the level";
    EXPECT_GT(GameManager::instance->runSpeed, 0);
    EXPECT_EQ(engine::GameObject::Find(objects::kHomePanel), nullptr);
}

// A coin from the pools laid in the runner's lane rides the track to it.
TEST_F(FullGameSceneTest, CoinsTheRunnerTouchesCountOnTheHudAndFillTheMeterBar) {
    Launch(7);
    StepSeconds(4);
    Kolo* coin = ObjectPooler::Instance()->GetKolo();
    ASSERT_NE(coin, nullptr);
    const engine::Vector3 runnerAt = driver->player->transform()->position();
    // Laid 100 ahead at the runner's own x, so that the moving track brings it to the runner
    // without a change of lane. It is placed before it is switched on and so never shows at its
    // old position.
    coin->transform()->position({runnerAt.x, 5, runnerAt.z + 100});
    coin->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return driver->GetRunKolo() > 0; }, 5)) << "the coin never reached the runner";
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    // The total is read once and the text and meter are compared with it, not with 1, so another
    // coin picked up in the same frame does not break the test.
    const int kolo = driver->GetRunKolo();
    EXPECT_EQ(TextOf(objects::kKoloText)->text(), std::to_string(kolo));
    KoloMeter* meter = driver->koloMeter.get();
    ASSERT_NE(meter, nullptr);
    // Each coin adds one increment: 3 coins at an increment of 2 would put the meter at 6.
    EXPECT_FLOAT_EQ(meter->meterValue, static_cast<float>(kolo) * meter->koloIncrement);
    // The bar is given 40 frames to catch up with the meter before its fill is read.
    Step(40);
    const KoloBar* bar = meter->koloBar.get();
    ASSERT_NE(bar, nullptr);
    // The meter runs to 100 and the fill to 1, so a meter of 6 is a fill of 0.06. The tolerance of
    // 0.01 equals one point on the meter.
    EXPECT_NEAR(bar->fillImage->material()->GetFloat("_Fill"), meter->meterValue / 100, 0.01f)
        << "the bar shows the meter";
}

// A line whose coins are all gone goes back to its pool and comes out whole again.
TEST_F(FullGameSceneTest, APooledLineOfCoinsComesBackWithAllItsCoins) {
    Launch(7);
    StepSeconds(20);
    const auto& lines = ObjectPooler::Instance()->specialKoloPool().instances;
    ASSERT_FALSE(lines.empty()) << "no line was laid in 20 s";
    KoloLine* line = lines.front()->GetComponent<KoloLine>();
    ASSERT_NE(line, nullptr);
    // Recycling the coins by hand stands in for a runner who took them all. The line notices on
    // the next frame, which is why a step follows.
    for (const auto& coin : line->coins) coin->Recycle();
    Step();
    EXPECT_FALSE(line->gameObject()->activeSelf());
    // Only the line is switched on here. The coins have to come back through the line itself, as
    // they must when the pool hands it out again.
    line->gameObject()->SetActive(true);
    int shown = 0;
    for (const auto& coin : line->coins) shown += coin->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, kScene.track.coinsPerKoloLine);
}

TEST_F(FullGameSceneTest, TheFarmerKeepsHisPlaceBehindTheRunnerAndCarriesItOffAfterACrash) {
    Launch(7);
    Step();
    ChaserMover* farmer = driver->mPlayerMovement->chaser.get();
    ASSERT_NE(farmer, nullptr);
    EXPECT_EQ(farmer->gameObject()->name(), "Level1Chaser");
    auto* farmerLook = farmer->GetComponent<engine::Animator>();
    ASSERT_NE(farmerLook, nullptr);
    Step();
    EXPECT_TRUE(farmerLook->IsInState("Running")) << "the farmer set off with the run";

    // Nearest is the largest z and farthest the smallest, because the farmer runs behind the
    // runner, who is further along z. Both start from his place at the beginning.
    float nearest = farmer->transform()->position().z;
    float farthest = nearest;
    ASSERT_TRUE(StepUntil(
        [&] {
            const float z = farmer->transform()->position().z;
            // The sampling sits inside the condition so that every frame of the chase is seen,
            // including the one with the hit.
            nearest = std::max(nearest, z);
            farthest = std::min(farthest, z);
            return driver->IsDead();
        },
        30))
        << "the runner was never hit";
    // Both extremes have to lie within 1 of his set place. That bounds his drift in both
    // directions over the whole chase, not only at its end.
    EXPECT_NEAR(farthest, kScene.world.chaserZ, 1.0f);
    EXPECT_NEAR(nearest, kScene.world.chaserZ, 1.0f) << "the farmer runs with the world";

    // The world stops; the farmer does not, and reaches the runner.
    const auto* grip = farmer->GetComponent<FarmerController>();
    ASSERT_TRUE(StepUntil([&] { return grip->HasCaught(); }, 2)) << "the farmer never reached the runner";
    Step();
    EXPECT_TRUE(farmerLook->IsInState("CarryingAway"));
    // The place where he holds the runner, kept for the check that he has not moved a second or
    // more later.
    const float caughtAt = farmer->transform()->position().z;

    // The runner's carry-away turns it a quarter, after its delay.
    engine::Transform* runner = driver->mPlayerMovement->transform();
    // The heading is read before the turn begins. DeltaAngle takes the short way round, so a turn
    // from 350 to 80 degrees counts as 90 and not as 270.
    const float heading = runner->eulerAngles().y;
    auto turned = [&] { return std::fabs(engine::Mathf::DeltaAngle(heading, runner->eulerAngles().y)); };
    ASSERT_TRUE(StepUntil([&] { return turned() > 1; }, 1)) << "the runner was not carried off";
    // No frame passes between the wait and this check, so the first frame that shows a turn must
    // already show the full quarter.
    EXPECT_NEAR(turned(), 90, 0.5f);
    StepSeconds(1);
    EXPECT_EQ(farmer->transform()->position().z, caughtAt) << "he stops once he holds the runner";

    // The driver hides a caught runner by its body: every drawn part must hang under it.
    engine::GameObject* body = driver->mTovrinSkinnedMeshRenderer->gameObject();
    EXPECT_EQ(body->name(), objects::kTovrinBody);
    const auto parts = runner->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    EXPECT_GT(parts.size(), 10u) << "the runner is a figure of parts";
    // Hiding the body leaves each part's own flag alone, but activeInHierarchy turns false for
    // whatever hangs below it. A part attached elsewhere would stay on and be named in the
    // failure.
    body->SetActive(false);
    for (auto* part : parts) {
        EXPECT_FALSE(part->gameObject()->activeInHierarchy()) << part->gameObject()->name() << " is still drawn";
    }
}

TEST_F(FullGameSceneTest, TheLevelShowsItsLookAndThatLooksPigeonFliesOverTheTrack) {
    struct Case {
        const char* scene;
        bool day;
    };
    for (const Case c : {Case{kFullGameScene, true}, Case{kFullGameNightScene, false}}) {
        // The engine is restarted for each look, so that the sky, light and sounds of the day
        // scene cannot pass for those of the night scene. Launch then sets the fixture's pointers
        // again for the new scene.
        RestartEngine();
        Launch(7, c.scene);
        Step();
        auto* looks = driver->GetComponent<DayNightManager>();
        ASSERT_NE(looks, nullptr);
        EXPECT_EQ(looks->appliedPhase(), c.day ? DayNightManager::TimeOfDay::Day : DayNightManager::TimeOfDay::Night);
        EXPECT_EQ(engine::RenderSettings::skybox(), c.day ? looks->daySkybox : looks->nightSkybox) << c.scene;
        const engine::Color ambient = engine::RenderSettings::ambientLight();
        EXPECT_EQ(ambient.b, (c.day ? kScene.look.dayAmbient : kScene.look.nightAmbient).b) << c.scene;
        EXPECT_EQ(looks->dayObject->activeSelf(), c.day);
        EXPECT_EQ(looks->nightObject->activeSelf(), !c.day);

        // Each look has its own pigeon: in the day scene the day pigeon flies and the night one
        // stays put, and in the night scene it is the reverse.
        PigeonAnimationManager* flying = (c.day ? looks->dayPigeon : looks->nightPigeon).get();
        PigeonAnimationManager* perched = (c.day ? looks->nightPigeon : looks->dayPigeon).get();
        EXPECT_EQ(driver->GetComponent<PigeonController>()->GetPigeon(), flying);
        // A copy of the position before the flight. The pigeon has to get more than 10 away from
        // it in two seconds, so a flying state without movement is not enough.
        const engine::Vector3 from = flying->transform()->position();
        StepSeconds(2);
        EXPECT_TRUE(flying->IsFlying());
        EXPECT_FALSE(perched->IsFlying());
        EXPECT_GT(engine::Vector3::Distance(flying->transform()->position(), from), 10) << c.scene;
        const auto sources = engine::GameObject::Find(objects::kGameController)->GetComponents<engine::AudioSource>();
        // The at call throws when there are too few sources, which fails the test instead of
        // reading past the end.
        EXPECT_TRUE(sources.at(c.day ? WorldAudioManager::kDayAmbience : WorldAudioManager::kNightAmbience)->isPlaying())
            << c.scene;
    }
}

TEST_F(FullGameSceneTest, TheGroundReachesPastTheFogWhileTheRunGoesOn) {
    Launch(7);
    Step();
    engine::GameObject* world = driver->mLevel1World.get();
    ASSERT_NE(world, nullptr);
    const std::vector<Plane*> tiles = world->GetComponentsInChildren<Plane>();
    // Each recycled row keeps on only the zones the runner meets next.
    std::vector<std::vector<engine::Collider*>> rows;
    // Each name leads to the parent of one recycled row, and the colliders of its children are
    // gathered once here, so the check in each frame only has to read their switches.
    for (const char* row : {"GroundTile", "WallBlock", "TreeProp"}) {
        std::vector<engine::Collider*>& zones = rows.emplace_back();
        for (engine::GameObject* piece : engine::GameObject::Find(row)->children()) {
            zones.push_back(piece->GetComponent<engine::Collider>());
        }
    }
    spawner->gameObject()->SetActive(false);  // nothing in the way: a long run
    int recycles = 0;
    float lastFar = 0;
    // The wait serves as a check on each frame: returning false keeps it going for up to 60 s, and
    // it ends early only if the run stops. Its result is not needed, because the number of
    // recycles below shows whether the run lasted long enough.
    StepUntil([&] {
        if (driver->IsDead() || GameManager::GetRunState() != GameManager::RUNNING) return true;
        float nearest = 1e9f, farthest = -1e9f;
        for (const Plane* t : tiles) {
            // The world has other tiles of the same type, and only those tagged as ground count
            // towards the covered stretch.
            if (t->gameObject()->CompareTag(tags::kGround) == false) continue;
            const float z = t->transform()->position().z;
            nearest = std::min(nearest, z);
            // A tile reaches forward from its own z by its length, so one at 100 with a length of
            // 50 covers up to 150.
            farthest = std::max(farthest, z + t->length);
        }
        EXPECT_LE(nearest, kScene.camera.offset.z) << "ground under the camera";
        EXPECT_GE(farthest, kScene.look.fogEnd) << "ground up to the fog's end";
        // The far edge slides towards the runner as the track moves and jumps forward when a
        // passed tile is laid at the end again. A change from 300 to 299 is movement, one from 299
        // to 349 is a recycle, and the margin of 1 keeps rounding out of the count.
        if (farthest > lastFar + 1) ++recycles;
        lastFar = farthest;
        for (const auto& zones : rows) {
            // At least one zone must be on for the runner to meet, and two allow for the change
            // from one piece to the next.
            const auto on = std::count_if(zones.begin(), zones.end(), [](const engine::Collider* c) { return c->enabled(); });
            EXPECT_GE(on, 1);
            EXPECT_LE(on, 2);
        }
        return false;
    }, 60);
    EXPECT_GE(recycles, 10) << "a minute's run: the five tiles went round twice";
}

TEST_F(FullGameSceneTest, TheRoadsideCarriesItsBoxSnappingPlantsBatsATurningSignAndTheNightsCloud) {
    Launch(7);
    Step();
    engine::GameObject* world = driver->mLevel1World.get();
    ASSERT_NE(world, nullptr);
    const auto* platform = world->GetComponentInChildren<tovrin::Platform>();
    ASSERT_NE(platform, nullptr);
    const tovrin::PrizeBox* box = platform->prizeBox.get();
    ASSERT_NE(box, nullptr) << "the shown platform took a box";
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    // The box must sit exactly at the platform's marker, so a box left where it was made would
    // fail.
    EXPECT_EQ(box->transform()->position(), platform->prizeBoxMarker.get()->position());

    const std::vector<tovrin::CarnivorousPlantRegion*> zones =
        world->GetComponentsInChildren<tovrin::CarnivorousPlantRegion>();
    ASSERT_EQ(zones.size(), static_cast<std::size_t>(kScene.roadside.plantsPerWorld));
    auto* plant = zones[0]->GetComponentInParent<tovrin::CarnivourousPlantManager>();
    ASSERT_NE(plant, nullptr);
    // The zone is entered by a direct call with the runner's own collider, which tests the snap
    // without waiting for a plant to come along the track.
    zones[0]->OnTriggerEnter(*driver->mPlayerMovement.get()->GetComponent<engine::Collider>());
    EXPECT_TRUE(plant->plantAnimator.get()->IsTriggerSet(tovrin::CarnivourousPlantManager::kEatTovrin));
    const auto sources = engine::GameObject::Find(objects::kTovrin)->GetComponents<engine::AudioSource>();
    // The count is checked first because the search below starts at the first plant source and
    // takes all the sources after it as plants.
    ASSERT_EQ(sources.size(), static_cast<std::size_t>(WorldAudioManager::kPlayerSourceCount));
    EXPECT_TRUE(std::any_of(sources.begin() + WorldAudioManager::kFirstPlant, sources.end(),
                            [](const engine::AudioSource* source) { return source->isPlaying(); }))
        << "the snap is heard";

    EXPECT_NE(world->GetComponentInChildren<tovrin::TerrainRotator>(), nullptr);
    int batsBars = 0;
    // Goes through the templates, not the pooled copies, so each kind of obstacle is counted once
    // however many copies are out.
    for (const auto& kind : ObjectPooler::Instance()->obstacleTemplatesLevel1) {
        if (const auto* bats = kind.get()->GetComponent<tovrin::BatDisperse>()) {
            ++batsBars;
            EXPECT_EQ(bats->flyingBats.size(), 1u);
            EXPECT_EQ(bats->disperseBursts.size(), 1u);
        }
    }
    EXPECT_EQ(batsBars, 1) << "the high bar";
    const auto* looks = driver->GetComponent<DayNightManager>();
    // One cloud among the objects of the night look is enough. The test runs in the day scene, so
    // it checks that the cloud belongs to the night's list, not that it is shown.
    EXPECT_TRUE(std::any_of(looks->nightObjects.begin(), looks->nightObjects.end(), [](const auto& object) {
        return object.get()->template GetComponent<tovrin::DarkCloudMover>() != nullptr;
    }));
}

TEST_F(FullGameSceneTest, AnEggDiveShowsTheTunnelCameraLaysKoloRowsBelowAndComesBack) {
    Launch(7);
    Step();
    PlayerMovement* movement = driver->mPlayerMovement.get();
    ASSERT_NE(movement, nullptr);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    TunnelController* tunnel = TunnelController::Instance();
    ASSERT_NE(tunnel, nullptr);
    engine::Camera* tunnelCamera = tunnel->tunnelCamera.get();
    ASSERT_NE(tunnelCamera, nullptr);
    engine::GameObject* scenery = tunnel->undergroundScenery.get();
    EXPECT_FALSE(scenery->activeSelf());

    // Starts the dive by a direct call, as though an egg had just been picked up. The checks that
    // follow are timed from here.
    movement->OnEggCollected();
    // At 1.5 s the runner is already below and the tunnel camera shows the way down. At 3 s the
    // main camera is back and the underground scenery is on.
    StepSeconds(1.5);
    EXPECT_TRUE(tunnelCamera->enabled());
    EXPECT_FALSE(main->enabled());
    EXPECT_LT(movement->transform()->position().y, kScene.world.undergroundFloorY + 20) << "moved below at 1 s";
    StepSeconds(1.5);
    EXPECT_TRUE(main->enabled());
    EXPECT_FALSE(tunnelCamera->enabled());
    EXPECT_TRUE(scenery->activeSelf());
    const UndergroundKoloSpawner* rows = movement->undergroundKoloSpawner.get();
    ASSERT_NE(rows, nullptr);
    // A single start means that the rows are laid by one routine and not by two running side by
    // side.
    EXPECT_EQ(rows->SpawningStarts(), 1);
    // From 1 s to 3 s there is time for about ten rows at 0.2 s each. Asking for nine rows of two,
    // or 18 Kolo, leaves one row to spare for frame timing.
    EXPECT_GE(rows->KoloPlaced(), 2 * 9) << "two Kolo every 0.2 s from 1 s on";

    // The surface is near height 0, so passing -1 means that the climb is all but done. The two
    // seconds that follow let the cameras and the scenery change back.
    ASSERT_TRUE(StepUntil([&] { return movement->transform()->position().y > -1; }, 40)) << "back on the surface";
    StepSeconds(2);
    EXPECT_TRUE(main->enabled());
    EXPECT_FALSE(tunnelCamera->enabled());
    EXPECT_FALSE(scenery->activeSelf());
}

// Every kind is in the pools, the stands along the level-1 world have put pick-ups out, and
// the power-ups' switches on the runner and their widgets on the screen wait, off.
TEST_F(FullGameSceneTest, PickUpsWaitOnTheTrackWithTheirSwitchesAndWidgetsOff) {
    Launch(7);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find(objects::kHudPanel) != nullptr; }, 5))
        << "the HUD is not shown once the run goes";
    const auto& templates = ObjectPooler::Instance()->powerUpTemplates;
    // The sizes must match before the loop, which reads both tables with one index. The loop then
    // also fixes their order.
    ASSERT_EQ(templates.size(), std::size(kPickUpKinds));
    for (std::size_t i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i]->type, kPickUpKinds[i].type);
        EXPECT_TRUE(templates[i]->CompareTag(tags::kPowerUp));
    }
    // Each stand's one: a power-up, a Kolo stack or a gem.
    int onTrack = 0;
    // Power-ups and Kolo stacks are both of the PowerUp type and are counted here, while gems are
    // a kind of Kolo and are added by the next loop. The sum has to equal the number of stands.
    for (PowerUp* p : engine::FindObjectsOfType<PowerUp>()) onTrack += p->transform()->position().z > 0;
    for (Kolo* k : engine::FindObjectsOfType<Kolo>()) onTrack += k->kind == CurrencyKind::GEM;
    EXPECT_EQ(onTrack, kScene.powerUps.standCount);

    PowerUpManager* powerUps = driver->GetComponent<PowerUpManager>();
    ASSERT_NE(powerUps, nullptr);
    engine::GameObject* runner = driver->player.get();
    // These have to be direct children of the runner in order to move with it, and each has to be
    // off until its power-up starts.
    for (engine::GameObject* onRunner : {powerUps->magnetTrigger->gameObject(), powerUps->lightningBreaker->gameObject(),
                                         powerUps->shieldEffect.get(), powerUps->magnetEffect.get(),
                                         powerUps->dashEffect.get()}) {
        EXPECT_EQ(onRunner->parent(), runner) << onRunner->name();
        EXPECT_FALSE(onRunner->activeSelf()) << onRunner->name();
    }
    engine::GameObject* hud = engine::GameObject::Find(objects::kHudPanel);
    EXPECT_NE(hud->GetComponentInParent<engine::Canvas>(), nullptr);
    // The list holds the addresses of the manager's references, so one that was never set is
    // caught by the assertion before it is followed.
    for (const auto* timer : {&powerUps->magnetTimer, &powerUps->shieldTimer, &powerUps->eggTimer, &powerUps->boneTimer,
                              &powerUps->dashTimer, &powerUps->featherTimer, &powerUps->fireTimer,
                              &powerUps->lightningTimer}) {
        ASSERT_TRUE(*timer);
        EXPECT_EQ((*timer)->gameObject()->parent(), hud);
        EXPECT_FALSE((*timer)->gameObject()->activeSelf());
    }
}

// A shield pick-up met in the runner's lane: the shield, its effect and its countdown for 10 s.
TEST_F(FullGameSceneTest, AShieldMetOnTheTrackRunsWithItsEffectAndCountdown) {
    Launch(7);
    Step();
    spawner->spawningEnabled = false;  // no obstacle to spend the shield early
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find(objects::kHudPanel) != nullptr; }, 5));
    const PowerUp* shieldTemplate = nullptr;
    for (const auto& t : ObjectPooler::Instance()->powerUpTemplates) {
        if (t->type == PowerUp::SHIELD) shieldTemplate = t.get();
    }
    ASSERT_NE(shieldTemplate, nullptr);
    // The copy starts 40 ahead on the middle line, where the idle runner will meet it.
    engine::GameObject* copy = engine::Instantiate(shieldTemplate->gameObject(), {0, 0, 40}, engine::Quaternion::identity());
    Step();
    // Written after the copy's first frame, so that a lane it might take as it starts cannot
    // replace this one.
    copy->GetComponent<PowerUp>()->laneX = 0;
    PowerUpManager* powerUps = driver->GetComponent<PowerUpManager>();
    ASSERT_TRUE(StepUntil([&] { return powerUps->IsShieldActive(); }, 3)) << "the runner never met the shield";
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(powerUps->shieldEffect->activeSelf());
    EXPECT_TRUE(powerUps->shieldTimer->gameObject()->activeSelf());
    EXPECT_TRUE(powerUps->shieldTimer->IsCounting());
    // The clock is read in the frame in which the shield is first seen on.
    const double on = engine::Time::time();
    // The limit lies above the expected 10 s, so a shield that lasts too long fails the next check
    // with about 12 s instead of holding up the test.
    StepUntil([&] { return !powerUps->IsShieldActive(); }, 12);
    EXPECT_NEAR(engine::Time::time() - on, 10, 0.05);
    EXPECT_FALSE(powerUps->shieldEffect->activeSelf());
    EXPECT_FALSE(powerUps->shieldTimer->gameObject()->activeSelf());
}

// On saved level-1 progress 1 the bone's widget shows its stock and takes presses; a press
// drops the dropper's own bone and spends one, which the count shows at its next refresh;
// the other four stay hidden, and the run's end hides the bone too.
TEST_F(FullGameSceneTest, TheBoneButtonShowsItsStockAndAPressDropsOneBone) {
    // The progress and the stock are saved before Launch, so that the run starts with them in
    // place.
    SharedPreferences::SetLevel_1CurrCheckPoint(1);
    SharedPreferences::SetTotalBonesPurchased(3);
    Launch(7);
    ASSERT_TRUE(StepUntil([&] { return driver->powerUpSpawner->IsRunActive(); }, 5));
    spawner->spawningEnabled = false;
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find(objects::kHudPanel) != nullptr; }, 5));
    StepSeconds(1.1);  // past the first second, before which no drop on demand is taken
    PowerUpManager* powerUps = driver->GetComponent<PowerUpManager>();
    SpecialPowerupsManager* display = powerUps->specialPowerupsPanel.get();
    ASSERT_NE(display, nullptr);
    // This list and the next run parallel to the table of button names: bone, dash potion,
    // feather, fire, lightning. The loop checks all three with one index, so a new entry has to go
    // to the same place in each.
    const engine::Text* counts[] = {display->boneCountText.get(), display->dashPotionCountText.get(),
                                    display->featherCountText.get(), display->fireCountText.get(),
                                    display->lightningCountText.get()};
    const PowerupTimer* widgets[] = {display->boneWidget.get(), display->dashPotionWidget.get(),
                                     display->featherWidget.get(), display->fireWidget.get(),
                                     display->lightningWidget.get()};
    for (std::size_t i = 0; i < std::size(objects::kSpecialPowerUpButtons); ++i) {
        ASSERT_NE(widgets[i], nullptr) << objects::kSpecialPowerUpButtons[i];
        engine::GameObject* button = widgets[i]->gameObject();
        EXPECT_EQ(button->name(), objects::kSpecialPowerUpButtons[i]);
        EXPECT_EQ(button->activeInHierarchy(), i == 0) << objects::kSpecialPowerUpButtons[i];
        ASSERT_NE(counts[i], nullptr);
        // The count sits two levels below its button, so the button's grandchild is what shows the
        // stock.
        EXPECT_EQ(counts[i]->gameObject()->parent()->parent(), button);
        EXPECT_EQ(counts[i]->text(), i == 0 ? "3" : "0");
    }

    PowerUpSpawner* dropper = driver->powerUpSpawner.get();
    // This is the dropper's own bone, switched on by the press. The reward from a full meter is a
    // separate copy and leaves this one off.
    engine::GameObject* bone = dropper->boneDrop->gameObject();
    ASSERT_FALSE(bone->activeSelf());
    ASSERT_TRUE(Tap(objects::kSpecialPowerUpButtons[0]));
    EXPECT_TRUE(bone->activeSelf()) << "the press dropped no bone";
    EXPECT_EQ(dropper->drops().onDemand, 1);
    // The purchase store is charged at once, from 3 to 2, while the label still shows the old
    // number until it is refreshed.
    EXPECT_EQ(PersistentManager::GetInstance()->GetTotalBonesPurchased(), 2);
    EXPECT_EQ(counts[0]->text(), "3") << "the count follows only at the next refresh";
    display->refreshTexts();
    EXPECT_EQ(counts[0]->text(), "2");

    // The end is announced directly, without a crash, so the hiding must follow from the notice
    // alone.
    driver->NotifyRunEnded();
    EXPECT_FALSE(widgets[0]->gameObject()->activeInHierarchy());
}

// The stands put out gems and Kolo stacks beside the power-ups, and the pools drop stacks:
// a gem met in the runner's lane adds one to the saved gems, a stack its 25 Kolo at once.
TEST_F(FullGameSceneTest, AGemAndAKoloStackMetOnTheTrackAreCredited) {
    Launch(7);
    Step();
    // With no new obstacles laid, the runner is less likely to be stopped before it meets the two
    // pick-ups.
    spawner->spawningEnabled = false;
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find(objects::kHudPanel) != nullptr; }, 5));
    const engine::GameObject* gemTemplate = nullptr;
    const PowerUp* stackTemplate = nullptr;
    for (const PowerUpTyre* tyre : engine::FindObjectsOfType<PowerUpTyre>()) {
        for (const auto& t : tyre->templates) {
            // The kind decides, because coins share the Kolo type with gems. A template that
            // matches neither line is passed over.
            if (const Kolo* k = t->GetComponent<Kolo>(); k && k->kind == CurrencyKind::GEM) gemTemplate = t.get();
            if (const PowerUp* p = t->GetComponent<PowerUp>(); p && p->type == PowerUp::KOLO_STACK) stackTemplate = p;
        }
    }
    ASSERT_NE(gemTemplate, nullptr) << "no stand puts out gems";
    ASSERT_NE(stackTemplate, nullptr) << "no stand puts out Kolo stacks";
    const auto& pooled = ObjectPooler::Instance()->powerUpTemplates;
    // Compared by address: the stands and the dropper's pool must use the very same template, not
    // two that look alike.
    EXPECT_TRUE(std::any_of(pooled.begin(), pooled.end(), [&](const auto& t) { return t.get() == stackTemplate; }))
        << "the dropper's pool has no Kolo stack";

    PersistentManager* saved = PersistentManager::GetInstance();
    const int gemsBefore = saved->GetTotalGems();
    engine::GameObject* gem = engine::Instantiate(gemTemplate, {0, 0, 40}, engine::Quaternion::identity());
    // The gem switching itself off is the sign that it was taken.
    ASSERT_TRUE(StepUntil([&] { return !gem->activeSelf(); }, 3)) << "the runner never met the gem";
    // A gem is credited twice over: to the saved total, which lasts, and to the count of this run.
    EXPECT_EQ(saved->GetTotalGems(), gemsBefore + 1);
    EXPECT_EQ(driver->GetRunGems(), 1);

    // Both baselines are read after the gem was taken, so what follows measures the stack alone.
    const int koloBefore = driver->GetRunKolo();
    const float meterBefore = driver->koloMeter->meterValue;
    engine::GameObject* stack = engine::Instantiate(stackTemplate->gameObject(), {0, 0, 40}, engine::Quaternion::identity());
    Step();
    stack->GetComponent<PowerUp>()->laneX = 0;
    ASSERT_TRUE(StepUntil([&] { return !stack->activeSelf(); }, 3)) << "the runner never met the stack";
    // Exact equality, so the stack must be credited once and in full in the frame in which it
    // goes.
    EXPECT_EQ(driver->GetRunKolo(), koloBefore + 25);
    EXPECT_EQ(driver->koloMeter->meterValue, meterBefore) << "a stack does not feed the meter";
}

// A full Kolo meter pays out a copy of the power-up the dropper is bound to, at the dropper.
TEST_F(FullGameSceneTest, AFullKoloMeterDropsACopyOfTheBoundPowerUpAtTheDropper) {
    Launch(7);
    ASSERT_TRUE(StepUntil([&] { return driver->powerUpSpawner->IsRunActive(); }, 5));
    spawner->spawningEnabled = false;
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find(objects::kHudPanel) != nullptr; }, 5));
    PowerUpSpawner* dropper = driver->powerUpSpawner.get();
    // Binds the bone, so that the reward is known and can be counted below.
    dropper->SelectBone();
    KoloMeter* meter = driver->koloMeter.get();
    ASSERT_NE(meter, nullptr);
    const engine::Vector3 at = dropper->transform()->position();
    // Counts bones within 0.01 of the spot where the dropper stood. No frame is stepped between
    // filling the meter and counting, so a copy has had no time to move away.
    const auto bonesAtTheDropper = [&] {
        int n = 0;
        for (const Bone* b : engine::FindObjectsOfType<Bone>()) {
            n += (b->transform()->position() - at).Magnitude() < 0.01f;
        }
        return n;
    };
    // None may be there beforehand, otherwise the single bone found later could be an old one.
    ASSERT_EQ(bonesAtTheDropper(), 0);
    while (meter->meterValue < 100) driver->NotifyKoloCollected();
    // Exactly one reward for one full meter, although many coins were announced in a row.
    EXPECT_EQ(dropper->drops().meterReward, 1);
    EXPECT_EQ(bonesAtTheDropper(), 1) << "no copy of the bound bone at the dropper";
    EXPECT_FALSE(dropper->boneDrop->gameObject()->activeSelf()) << "the dropper's own bone is not the reward";
}

// A broken obstacle's points float up over it on the HUD and go; the pause panel shows the
// run's score and Kolo as they are when it opens.
TEST_F(FullGameSceneTest, ABreakShowsItsPointsOverTheObstacleAndThePauseShowsTheRun) {
    Launch(7);
    StepSeconds(4);
    Obstacle* obstacle = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (obstacle = ActiveObstacle()) != nullptr; }, 10));
    // The points are awarded by a direct call, so no break or collision is needed and the obstacle
    // stays where it is for the position check.
    obstacle->AwardBreakPoints();
    engine::GameObject* canvas = engine::GameObject::Find(objects::kInRunCanvas);
    engine::GameObject* text = nullptr;
    for (engine::GameObject* child : canvas->children()) {
        // The pop-up is known by the name a copied template gets, and it is looked for only among
        // the direct children of the canvas.
        if (child->name() == "PopUpText(Clone)") text = child;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "+" + std::to_string(obstacle->mScorePoint));
    // The obstacle is in the world and the text on the screen, so the obstacle's position is
    // projected through the main camera before the two heights are compared.
    const engine::Vector3 over = engine::Camera::main()->WorldToScreenPoint(obstacle->transform()->position());
    EXPECT_GT(text->transform()->position().y, over.y);
    EXPECT_EQ(BreakScore::Instance()->shownCount(), 1);
    // Taken while the text still exists; it turns false once the text has been destroyed, and 41
    // frames later that must have happened.
    engine::Ref<engine::GameObject> copy(text);
    Step(41);
    EXPECT_FALSE(copy);

    // The panel opens in the press's frame; the distance may count once more in it.
    ASSERT_TRUE(Tap(objects::kPauseButton));
    // The text is turned back into a number so that a difference of one can be allowed.
    EXPECT_NEAR(std::stoi(TextOf(objects::kPauseRunScore)->text()), driver->GetDistanceScore(), 1);
    EXPECT_EQ(TextOf(objects::kPauseRunKolo)->text(), std::to_string(driver->GetRunKolo()));
    EXPECT_NE(TextOf(objects::kPauseGems), nullptr);
    // The checkpoint being played, with its count of its target.
    CheckPoint* checkpoint = driver->GetCurrentLevel()->CurrentCheckPoint();
    ASSERT_NE(checkpoint, nullptr);
    // Only shown objects are found by name, so with the save-me panel hidden these labels are
    // those of the pause panel.
    EXPECT_EQ(TextOf("CheckpointCount")->text(), std::to_string(checkpoint->CurrentCount()));
    EXPECT_EQ(TextOf("CheckpointTarget")->text(), std::to_string(checkpoint->targetCount));
    EXPECT_EQ(TextOf("CheckpointTitle")->text(), checkpoint->GetTitle());
}

// The hint panel waits hidden; a hint freezes the game until its OK is pressed.
TEST_F(FullGameSceneTest, TheInformationPanelFreezesTheRunUntilOk) {
    Launch(7);
    StepSeconds(4);
    InformationPanelManager* panel = InformationPanelManager::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->Show("Collect the bones", InfoPanelIcon::DAY_ICON, nullptr);
    // One frame is stepped before the time scale is read, so the freeze has to hold beyond the
    // call that opened the panel.
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The press has to work while game time stands at a scale of 0, otherwise the hint could never
    // be put away.
    ASSERT_TRUE(Tap(objects::kInformationPanelOk));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tovrin::scenes
