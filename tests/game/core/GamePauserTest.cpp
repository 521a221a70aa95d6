/*
 * Checks that a single button press handler pauses and resumes, deciding by whether time is
 * currently stopped. Listeners must hear of the change after the time scale has moved and before
 * the music volume does, so PauseProbe samples both values inside its callbacks. The main fixture
 * runs its tests with dash on and off, because dash decides the speed to resume at. The remaining
 * tests use a pauser whose run manager is absent or arrives late.
 */
#include "game/core/GamePauser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/powerups/PowerUpManager.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using tovrin::GamePauser;
using tovrin::PowerUpManager;
using tovrin::WorldAudioManager;

// Notes, at the moment it is told, the time scale and the game music volume.
class PauseProbe : public engine::Component, public tovrin::IGamePausedListener, public tovrin::IGameResumedListener {
public:
    // A snapshot taken inside the callback; reading the values after the press would show only the
    // final state and hide the order.
    struct Seen {
        std::string event;
        float timeScale;
        float musicVolume;
    };
    std::vector<Seen> seen;

    void OnGamePaused() override { Note("paused"); }
    void OnGameResumed() override { Note("resumed"); }

private:
    void Note(const char* event) {
        WorldAudioManager* audio = WorldAudioManager::Instance();
        // Without an audio manager the volume is noted as -1, which cannot be mistaken for the 0.3
        // or 1.0 the tests expect.
        seen.push_back({event, engine::Time::timeScale(), audio ? audio->gameMusicVolume() : -1.0f});
    }
};

// Dash running or not: the resume speed follows it.
class GamePauserTest : public tovrin_test::SceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        BeginBuild();
        engine::GameObject* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        manager = controller->AddComponent<tovrin_test::TestRunManager>();
        powerUps = controller->AddComponent<PowerUpManager>();
        probe = Make("Listener")->AddComponent<PauseProbe>();
        audio = Make("Audio")->AddComponent<WorldAudioManager>();
        pauser = Make("PauseButton")->AddComponent<GamePauser>();
        // Registered ahead of the audio manager, which joins when it awakes, so the probe hears
        // each event before the music moves.
        manager->AddGamePausedListener(probe);
        manager->AddGameResumedListener(probe);
        EndBuild();
        // Dash flag and time scale are set together, so the scene looks like a run already going
        // at the speed that a resume should bring back.
        powerUps->dashActive = dashing();
        engine::Time::timeScale(dashing() ? 2.0f : 1.0f);
        Step();  // the pauser takes its references at start
    }

    bool dashing() const { return GetParam(); }
    // The speed expected after a resume: 2 with dash running, otherwise 1.
    float runScale() const { return dashing() ? 2.0f : 1.0f; }

    tovrin_test::TestRunManager* manager = nullptr;
    PowerUpManager* powerUps = nullptr;
    PauseProbe* probe = nullptr;
    WorldAudioManager* audio = nullptr;
    GamePauser* pauser = nullptr;
};

TEST_P(GamePauserTest, PauseThenResumeTellsEachOnceWithTheNewTimeScaleBeforeTheMusicMoves) {
    pauser->pauseButtonClicked();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(audio->gameMusicVolume(), 0.3f);

    pauser->pauseButtonClicked();
    EXPECT_EQ(engine::Time::timeScale(), runScale());
    EXPECT_FLOAT_EQ(audio->gameMusicVolume(), 1.0f);

    // Stops the test when the count is wrong, so the indexing below stays within the vector.
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].event, "paused");
    EXPECT_EQ(probe->seen[0].timeScale, 0.0f);
    EXPECT_FLOAT_EQ(probe->seen[0].musicVolume, 1.0f);  // not yet ducked
    EXPECT_EQ(probe->seen[1].event, "resumed");
    EXPECT_EQ(probe->seen[1].timeScale, runScale());
    EXPECT_FLOAT_EQ(probe->seen[1].musicVolume, 0.3f);  // not yet restored
}

// The first two presses return the pauser to its running condition, then time is frozen from
// outside. A pauser that merely flipped a flag of its own would now announce a pause; the stopped
// clock must make it resume.
TEST_P(GamePauserTest, PressWhileSomethingElseFrozeTimeCountsAsResume) {
    pauser->pauseButtonClicked();
    pauser->pauseButtonClicked();
    probe->seen.clear();

    engine::Time::timeScale(0.0f);  // an information panel stopped the game
    pauser->pauseButtonClicked();

    EXPECT_EQ(engine::Time::timeScale(), runScale());
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].event, "resumed");
    EXPECT_FLOAT_EQ(audio->gameMusicVolume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Dash, GamePauserTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DashRunning" : "NoDash");
                         });

// Builds no controller, power-up manager or audio by default; each test adds what it needs.
class LonePauserTest : public tovrin_test::SceneFixture {};

TEST_F(LonePauserTest, WithoutRunManagerOrAudioThePressStillPausesAndSaysWhy) {
    BeginBuild();
    auto* pauser = Make("PauseButton")->AddComponent<GamePauser>();
    EndBuild();
    Step();
    EXPECT_TRUE(log.Contains("no run manager"));

    pauser->pauseButtonClicked();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(log.Contains("no audio manager"));
    pauser->pauseButtonClicked();
    // With no power-up manager to report a dash, resuming uses normal speed.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The pauser has already started without finding a manager, so it must look again when pressed and
// not rely on what it found at start.
TEST_F(LonePauserTest, RunManagerCreatedAfterThePauserStartedIsStillTold) {
    BeginBuild();
    auto* pauser = Make("PauseButton")->AddComponent<GamePauser>();
    EndBuild();
    Step();

    BeginBuild();
    auto* manager = Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
    auto* probe = Make("Listener")->AddComponent<PauseProbe>();
    EndBuild();
    manager->AddGamePausedListener(probe);

    pauser->pauseButtonClicked();
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].event, "paused");
}

}  // namespace
