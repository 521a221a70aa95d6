/*
 * Loads a small sound scene, triggers sounds by direct calls or run events, and reads an
 * AudioRecorder to see which source played which clip and how loud. BuildSoundScene is registered
 * with the scene manager and fills the shared `built`; Load runs it and steps one frame, after
 * which the accessors read `built`. A test therefore calls Load before it touches the manager.
 * Stored preferences are shared between tests as well, so the fixture wipes them before and after
 * each one.
 */
#include "game/audio/WorldAudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin_test {
namespace {

using tovrin::WorldAudioManager;
using Kind = engine::AudioRecorder::Kind;

// A scene as the game builds it: the run manager with its 11 sources, the runner with its 14,
// and a manager with a clip for each of its one-shots.
struct SoundScene {
    TestRunManager* runManager = nullptr;
    AudioRig sources;
    engine::Ref<WorldAudioManager> manager;  // the one this scene made, gone after a later load
};
// File-wide because the scene builder is a free function with no access to the fixture. A second
// Load overwrites it, so fetch sources again through the accessors afterwards.
SoundScene built;
// Read while the scene is being built, so a change after Load has no effect until the next one.
bool withRunner = true;

void BuildSoundScene() {
    engine::GameObject* controller = engine::GameObject::Create(std::string(tovrin::objects::kGameController));
    controller->tag(tovrin::tags::kGameController);
    built.runManager = controller->AddComponent<TestRunManager>();
    built.sources = AddAudioRig();
    // Its sources stay, under a name the manager does not look for.
    if (!withRunner) engine::GameObject::Find(tovrin::objects::kTovrin)->name("Somebody");
    // On a second load this copy is the one that goes away, yet the lines below still write its
    // clips through a raw pointer. It has to outlive this function.
    auto* audio = engine::GameObject::Create("WorldAudioManager")->AddComponent<WorldAudioManager>();
    auto clip = [](const char* name) { return engine::AudioClip::Create(name, 0.5f); };
    // Position binds a name to a play method: index 0, BoneThrow, is heard from PlayActionClip1,
    // and index 3, Jump, from PlayActionClip4.
    const char* actions[] = {"BoneThrow", "LaneChange", "FireThrow", "Jump", "EdgeBump"};
    // The manager's array sets the bound, so the list above needs a name for each of its slots.
    for (std::size_t i = 0; i < audio->actionClips.size(); ++i) audio->actionClips[i] = clip(actions[i]);
    audio->upgradeClip = clip("Upgrade");
    audio->purchaseClip = clip("Purchase");
    audio->crashClip = clip("Crash");
    audio->koloClip = clip("KoloPickup");
    audio->gemClip = clip("GemPickup");
    audio->prizeBoxClip = clip("PrizeBox");
    audio->powerUpPickupClip = clip("PowerUpPickup");
    audio->powerUpPickupClip2 = clip("PowerUpPickup2");
    audio->obstacleClips = {clip("ObstacleBreak")};
    audio->plantClips = {clip("PlantSnap")};
    audio->swallowClips = {clip("Swallow")};
    built.manager = audio;
}

class WorldAudioManagerTest : public SceneFixture {
protected:
    // withRunner goes back to true here because a test that cleared it would otherwise change the
    // scene of the next one.
    WorldAudioManagerTest() {
        engine::PlayerPrefs::ResetForTests();
        withRunner = true;
        engine::SceneManager::Register("SoundScene", BuildSoundScene);
    }
    ~WorldAudioManagerTest() override { engine::PlayerPrefs::ResetForTests(); }

    void Load() {
        engineInstance->LoadSceneNow("SoundScene");
        Step();
    }
    // Asks the class for its instance instead of using built.manager, because that reference is
    // null after a second load.
    WorldAudioManager* audio() const { return WorldAudioManager::Instance(); }
    // Takes the manager's own index constants, so the rig's arrays must keep the same order as
    // those constants.
    engine::AudioSource* controller(int i) const { return built.sources.controller[static_cast<std::size_t>(i)]; }
    engine::AudioSource* player(int i) const { return built.sources.player[static_cast<std::size_t>(i)]; }

    engine::AudioRecorder heard;
};

TEST_F(WorldAudioManagerTest, EachEffectPlaysOnItsSourceAtItsVolume) {
    Load();
    struct Case {
        const char* what;
        void (WorldAudioManager::*play)();
        engine::AudioSource* source;
        const char* clip;
        float volume;
    };
    // No frame passes between rows, so the five pickup rows hit one source back to back and each
    // must still be heard at its own volume. PlayKoloSound2 gives the Kolo clip and PlayKoloSound
    // the gem clip. The plant row takes kFirstPlant, and the swallow row after it is expected on
    // the next source.
    const Case cases[] = {
        {"Kolo", &WorldAudioManager::PlayKoloSound2, player(WorldAudioManager::kPickup), "KoloPickup", 0.5f},
        {"gem", &WorldAudioManager::PlayKoloSound, player(WorldAudioManager::kPickup), "GemPickup", 1.0f},
        {"prize box", &WorldAudioManager::PlayPrizeBoxSound, player(WorldAudioManager::kPickup), "PrizeBox", 0.5f},
        {"power-up A", &WorldAudioManager::PlayPowerUpPickupSound, player(WorldAudioManager::kPickup), "PowerUpPickup", 1.0f},
        {"power-up B", &WorldAudioManager::PlayPowerUpPickupSound2, player(WorldAudioManager::kPickup), "PowerUpPickup2", 1.0f},
        {"lane change and slide", &WorldAudioManager::PlayActionClip2, player(WorldAudioManager::kAction), "LaneChange", 0.5f},
        {"jump", &WorldAudioManager::PlayActionClip4, player(WorldAudioManager::kAction), "Jump", 0.5f},
        {"edge bump", &WorldAudioManager::PlayActionClip5, player(WorldAudioManager::kAction), "EdgeBump", 0.7f},
        {"bone throw", &WorldAudioManager::PlayActionClip1, player(WorldAudioManager::kAction), "BoneThrow", 1.0f},
        {"fire throw", &WorldAudioManager::PlayActionClip3, player(WorldAudioManager::kAction), "FireThrow", 1.0f},
        {"purchase", &WorldAudioManager::PlayPurchaseSound, controller(WorldAudioManager::kUI), "Purchase", 1.0f},
        {"upgrade", &WorldAudioManager::PlayShopButtonSound, controller(WorldAudioManager::kUI), "Upgrade", 1.0f},
        {"button", &WorldAudioManager::PlayButtonClickSound, controller(WorldAudioManager::kUI), "ButtonClick", 1.0f},
        {"toggle", &WorldAudioManager::PlayToggleSound, controller(WorldAudioManager::kToggle), "ToggleClick", 1.0f},
        {"back", &WorldAudioManager::PlayBackButtonSound, controller(WorldAudioManager::kBackButton), "BackClick", 1.0f},
        {"count tick", &WorldAudioManager::PlayCountTick, controller(WorldAudioManager::kCounterTick), "CountTick", 1.0f},
        {"chest", &WorldAudioManager::PlayPrizeOpenSound, controller(WorldAudioManager::kChestOpen), "ChestOpen", 1.0f},
        {"prize reveal", &WorldAudioManager::PlayPrizeRevealSound, controller(WorldAudioManager::kPrizeEmerge), "PrizeEmerge", 1.0f},
        {"prize release", &WorldAudioManager::PlayPrizeSound3, controller(WorldAudioManager::kPrizeRelease), "PrizeRelease", 1.0f},
        {"obstacle", &WorldAudioManager::PlayObstacleSound, player(WorldAudioManager::kFirstObstacle), "ObstacleBreak", 0.5f},
        {"plant", &WorldAudioManager::PlayPlantSound, player(WorldAudioManager::kFirstPlant), "PlantSnap", 0.5f},
        {"swallow", &WorldAudioManager::PlayPool3Sound, player(WorldAudioManager::kFirstPlant + 1), "Swallow", 0.2f},
    };
    for (const Case& c : cases) {
        heard.Clear();
        (audio()->*c.play)();
        const auto played = heard.Played();
        ASSERT_EQ(played.size(), 1u) << c.what;
        EXPECT_EQ(played[0].source.get(), c.source) << c.what;
        EXPECT_EQ(played[0].clipName, c.clip) << c.what;
        EXPECT_FLOAT_EQ(played[0].volume, c.volume) << c.what;
    }

    heard.Clear();
    // Kept out of the table because one call makes two plays. Their order is checked too: the thud
    // on kCrash first, then the manager's crashClip on kCrashOneShot.
    audio()->PlayCrashSound();
    const auto crash = heard.Played();
    ASSERT_EQ(crash.size(), 2u);
    EXPECT_EQ(crash[0].source.get(), player(WorldAudioManager::kCrash));
    EXPECT_EQ(crash[0].clipName, "CrashThud");
    EXPECT_EQ(crash[1].source.get(), player(WorldAudioManager::kCrashOneShot));
    EXPECT_EQ(crash[1].clipName, "Crash");
    EXPECT_FLOAT_EQ(crash[1].volume, 1.0f);
}

// Run start and quit swap the two music sources, while pause, resume and run end are checked for
// the level of the game music.
TEST_F(WorldAudioManagerTest, MusicFollowsTheRunStartPauseEndAndQuit) {
    Load();
    engine::AudioSource* game = controller(WorldAudioManager::kGameMusic);
    engine::AudioSource* menu = controller(WorldAudioManager::kMenuMusic);
    audio()->PlayMenuMusic();
    ASSERT_TRUE(menu->isPlaying());

    built.runManager->NotifyRunStarted();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(game->isPlaying());
    EXPECT_FLOAT_EQ(game->volume(), 1.0f);
    // Hides the fixture's Step method inside this test. No frame is run here, so the levels have
    // to change within the notification itself.
    struct Step {
        void (TestRunManager::*notify)();
        float volume;
    };
    // The levels alternate 0.3, 1.0, 0.3, so a notification that did nothing would leave the
    // previous value and fail.
    for (const Step& s : {Step{&TestRunManager::NotifyGamePaused, 0.3f}, Step{&TestRunManager::NotifyGameResumed, 1.0f},
                          Step{&TestRunManager::NotifyRunEnded, 0.3f}}) {
        (built.runManager->*s.notify)();
        EXPECT_FLOAT_EQ(game->volume(), s.volume);
    }
    built.runManager->NotifyRunQuit();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_FLOAT_EQ(game->volume(), 0.3f) << "a quit leaves the level where the run end put it";
}

// Muting music sets the mute flag on its sources and leaves playback alone, so a track started
// while muted becomes audible once the flag is cleared.
TEST_F(WorldAudioManagerTest, MutedMusicStillStartsAndUnmutingIsHeardAtOnce) {
    Load();
    EXPECT_FALSE(audio()->IsMusicMuted()) << "nothing stored: music on";
    EXPECT_FALSE(audio()->IsSfxMuted());
    audio()->SetMusicMuted(true);
    EXPECT_TRUE(tovrin::SharedPreferences::GetIsMusicMute());
    audio()->PlayMenuMusic();
    built.runManager->NotifyRunStarted();
    engine::AudioSource* game = controller(WorldAudioManager::kGameMusic);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_TRUE(game->mute());
    audio()->SetMusicMuted(false);
    EXPECT_FALSE(game->mute());
    // The menu source must lose its flag too, although it stopped at the run start; otherwise the
    // next menu would be silent.
    EXPECT_FALSE(controller(WorldAudioManager::kMenuMusic)->mute());
    EXPECT_FALSE(tovrin::SharedPreferences::GetIsMusicMute());
}

// Effects differ from music: a muted one-shot is not played at all, whereas the ambience starts
// with its mute flag set and a running loop carries on.
TEST_F(WorldAudioManagerTest, MutedEffectsAreSilentButKeepTheRunLoopAndStartTheAmbienceMuted) {
    Load();
    engine::AudioSource* loop = player(WorldAudioManager::kRunLoop);
    audio()->PlayRunLoop();
    ASSERT_TRUE(loop->isPlaying());
    audio()->SetSfxMuted(true);
    EXPECT_TRUE(tovrin::SharedPreferences::GetIsSFXMute());
    EXPECT_TRUE(loop->isPlaying()) << "muting does not stop the loop";
    heard.Clear();
    audio()->PlayRunLoop();
    EXPECT_TRUE(heard.Played().empty());

    for (auto play : {&WorldAudioManager::PlayKoloSound2, &WorldAudioManager::PlayActionClip4,
                      &WorldAudioManager::PlayObstacleSound, &WorldAudioManager::PlayCrashSound,
                      &WorldAudioManager::PlayButtonClickSound, &WorldAudioManager::PlaySecondLoop,
                      &WorldAudioManager::PlayCountTick, &WorldAudioManager::PlayPool3Sound}) {
        (audio()->*play)();
    }
    EXPECT_TRUE(heard.Played().empty());

    // Were the ambience skipped like the one-shots, unmuting would leave the scene without it
    // until something started it again.
    audio()->PlayAmbienceA();
    engine::AudioSource* day = controller(WorldAudioManager::kDayAmbience);
    EXPECT_TRUE(day->isPlaying());
    EXPECT_TRUE(day->mute());
    audio()->SetSfxMuted(false);
    EXPECT_FALSE(day->mute());
    audio()->StopRunLoop();
    EXPECT_FALSE(loop->isPlaying());
}

// No frame passes between the calls, so no pool source has become free again when the sixth
// arrives.
TEST_F(WorldAudioManagerTest, SixObstaclesAtOnceSoundOnTheFivePoolSources) {
    Load();
    for (int i = 0; i < 6; ++i) audio()->PlayObstacleSound();
    std::vector<const engine::AudioSource*> played;
    for (const auto& e : heard.Played()) played.push_back(e.source.get());
    // The pool ends where the plant sources begin. Comparing whole vectors also checks the order:
    // sources are taken from the lowest index up.
    const std::vector<const engine::AudioSource*> pool(built.sources.player.begin() + WorldAudioManager::kFirstObstacle,
                                                       built.sources.player.begin() + WorldAudioManager::kFirstPlant);
    EXPECT_EQ(played, pool) << "the first five play, the sixth is dropped";
}

TEST_F(WorldAudioManagerTest, ASecondLoadKeepsTheFirstManagerWhichBindsTheNewSceneAndListensToItsRunManager) {
    Load();
    WorldAudioManager* first = audio();
    ASSERT_EQ(first, built.manager.get());
    // Memory and store are made to disagree: the manager is muted, while the wiped store reads as
    // unmuted. IsSfxMuted staying true after the load shows that the manager kept its own value.
    first->SetSfxMuted(true);
    engine::PlayerPrefs::ResetForTests();  // the flags are not read again

    Load();
    ASSERT_EQ(audio(), first);
    EXPECT_EQ(built.manager.get(), nullptr) << "the new copy is gone";
    EXPECT_EQ(engine::FindObjectsOfType<WorldAudioManager>().size(), 1u);
    EXPECT_TRUE(first->IsSfxMuted());

    first->SetSfxMuted(false);
    // With the pools and the run start below, these calls should reach each source once.
    // Controller: ten calls here plus the game music make 11. Runner: run loop, two for the crash,
    // action, second loop and pickup make 6, and five obstacle and three plant sources bring it to
    // 14.
    for (auto play : {&WorldAudioManager::PlayMenuMusic, &WorldAudioManager::PlayButtonClickSound,
                      &WorldAudioManager::PlayToggleSound, &WorldAudioManager::PlayBackButtonSound,
                      &WorldAudioManager::PlayAmbienceA, &WorldAudioManager::PlayAmbienceB,
                      &WorldAudioManager::PlayPrizeOpenSound, &WorldAudioManager::PlayPrizeRevealSound,
                      &WorldAudioManager::PlayPrizeSound3, &WorldAudioManager::PlayCountTick,
                      &WorldAudioManager::PlayRunLoop, &WorldAudioManager::PlayCrashSound,
                      &WorldAudioManager::PlayActionClip4, &WorldAudioManager::PlaySecondLoop,
                      &WorldAudioManager::PlayKoloSound}) {
        (first->*play)();
    }
    // Eight calls for five sources: the last three are dropped, so they do not disturb the count
    // of one.
    for (int i = 0; i < 8; ++i) first->PlayObstacleSound();
    for (int i = 0; i < 3; ++i) first->PlayPlantSound();
    built.runManager->NotifyRunStarted();  // the game music, through the new run manager
    std::vector<const engine::AudioSource*> sources;
    for (const auto& e : heard.Played()) sources.push_back(e.source.get());
    // A count of 0 would mean a source of the new scene was not bound, and 2 that two of these
    // sounds landed on the same one.
    for (engine::AudioSource* s : built.sources.controller) {
        EXPECT_EQ(std::count(sources.begin(), sources.end(), s), 1) << s->clip()->name();
    }
    for (engine::AudioSource* s : built.sources.player) {
        EXPECT_EQ(std::count(sources.begin(), sources.end(), s), 1) << "a runner source of the new scene";
    }
    engine::AudioSource* game = controller(WorldAudioManager::kGameMusic);
    built.runManager->NotifyGamePaused();
    EXPECT_FLOAT_EQ(game->volume(), 0.3f);
    built.runManager->NotifyGameResumed();
    EXPECT_FLOAT_EQ(game->volume(), 1.0f);
    built.runManager->NotifyRunEnded();
    EXPECT_FLOAT_EQ(game->volume(), 0.3f);
    built.runManager->NotifyRunQuit();
    EXPECT_FALSE(game->isPlaying());
}

// The runner's sources are in the scene but cannot be found by name, so its sounds do nothing
// while those of the run manager carry on.
TEST_F(WorldAudioManagerTest, ASceneWithoutTheRunnerSaysSoOnceAndPlaysTheRunManagersSounds) {
    withRunner = false;
    Load();
    // One log line covers the runner as a whole, not one for each of its sources.
    EXPECT_EQ(log.Count("WorldAudioManager"), 1);
    EXPECT_TRUE(log.Contains("\"Tovrin\" (no such object)"));
    audio()->PlayRunLoop();
    audio()->PlayObstacleSound();
    audio()->PlayCrashSound();
    EXPECT_TRUE(heard.Played().empty());
    audio()->PlayMenuMusic();
    audio()->PlayButtonClickSound();
    ASSERT_EQ(heard.Played().size(), 2u);
    EXPECT_EQ(heard.Played()[1].clipName, "ButtonClick");
}

}  // namespace
}  // namespace tovrin_test
