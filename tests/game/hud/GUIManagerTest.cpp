/*
 * Drives the HUD's screen manager through a whole run, from home to the results, and reads back
 * the panels, texts, clicks and time scale it leaves. Load builds the scene and comes before
 * `screen`, the manager itself, and `driver`, which sends run states, run starts and
 * notifications, are used. A paused game is a time scale of 0, and the manager's waits are counted
 * in game seconds, so several tests freeze time to see a wait hold. Saved data and static state
 * outlast a load, which is how the quit, restart and rating tests follow the manager from one
 * scene into the next.
 */
#include "game/hud/GUIManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/Sprite.h"
#include "game/core/SharedPreferences.h"
#include "tests/game/hud/HudScene.h"

namespace tovrin::test {
namespace {

using engine::KeyCode;
using engine::Time;

class GUIManagerTest : public HudSceneTest {
protected:
    // A run on screen: started, announced, and the HUD revealed.
    void BeginRun() {
        screen->startGame(1);
        driver->EnterState(GameManager::RUNNING);
        driver->NotifyRunStarted();
        // The counters here are the test's: the driver's distance count stays out of them.
        driver->StopDistanceCount();
        // The HUD comes up 3.5 game seconds after the run is announced, so 3.6 goes just past it.
        StepSeconds(3.6);
    }
};

// --- back key ---------------------------------------------------------------------------

struct BackKeyCase {
    const char* name;
    GameManager::RunState state;
    float timeScale;
    bool hudShown;
    // Whether a close button is put on the back stack before the presses.
    bool pushButton;
    // After two presses.
    float timeScaleAfter;
    bool quitPanelShown;
    // Clicks on that button over both presses together, so a press that popped the button would
    // leave 1 instead of 2.
    int pushedClicks;
};

class BackKeyTest : public GUIManagerTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, TwoPressesOfEscape) {
    const BackKeyCase& c = GetParam();
    Load();
    int clicks = 0;
    engine::Button* close = Make("CloseButton")->AddComponent<engine::Button>();
    close->onClick().AddListener([&clicks] { ++clicks; });
    if (c.pushButton) screen->setCurrentBackButton(close);
    driver->EnterState(c.state);
    screen->hudPanel->SetActive(c.hudShown);
    // Set after the run state, so that nothing done on entering the state can overwrite the case's
    // time scale.
    Time::timeScale(c.timeScale);

    PressKey(KeyCode::Escape);
    PressKey(KeyCode::Escape);

    EXPECT_EQ(Time::timeScale(), c.timeScaleAfter);
    EXPECT_EQ(Shown(screen->quitPanel), c.quitPanelShown);
    EXPECT_EQ(clicks, c.pushedClicks);
    // The key clicks the top button without removing it, so the stack is as deep after two presses
    // as before.
    EXPECT_EQ(screen->backButtons.size(), c.pushButton ? 1u : 0u);
    // Holds for the case in which the press itself paused the game; pausing also turns the music
    // down to 0.3.
    if (c.timeScaleAfter == 0 && c.timeScale != 0) {
        EXPECT_FLOAT_EQ(WorldAudioManager::Instance()->gameMusicVolume(), 0.3f);
    }
}

// What Escape does depends on the state. In a run it pauses, provided the HUD is showing and time
// is moving. At home with time moving it clicks the top of the stack, or opens the quit panel when
// the stack is empty. While starting, or with time frozen, it does nothing, even with a button
// pushed.
INSTANTIATE_TEST_SUITE_P(
    RunStates, BackKeyTest,
    ::testing::Values(
        // The first press pauses, the second finds the game paused and does nothing.
        BackKeyCase{"RunningPausesOnce", GameManager::RUNNING, 1, true, false, 0, false, 0},
        BackKeyCase{"RunningBeforeTheHudShows", GameManager::RUNNING, 1, false, false, 1, false, 0},
        BackKeyCase{"RunningWhilePaused", GameManager::RUNNING, 0, true, false, 0, false, 0},
        BackKeyCase{"Starting", GameManager::STARTING, 1, false, true, 1, false, 0},
        BackKeyCase{"HomeWithTimeFrozen", GameManager::HOME, 0, false, true, 0, false, 0},
        BackKeyCase{"HomeWithAnEmptyStack", GameManager::HOME, 1, false, false, 1, true, 0},
        BackKeyCase{"HomeWithOnePushedButton", GameManager::HOME, 1, false, true, 1, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIManagerTest, TheStackIsPoppedOnlyByItsControlsAndADestroyedTopIsNeverCalled) {
    Load();
    int under = 0;
    int top = 0;
    auto* lower = Make("Lower")->AddComponent<engine::Button>();
    lower->onClick().AddListener([&under] { ++under; });
    engine::GameObject* upperObject = Make("Upper");
    auto* upper = upperObject->AddComponent<engine::Button>();
    upper->onClick().AddListener([&top] { ++top; });
    screen->setCurrentBackButton(lower);
    screen->setCurrentBackButton(upper);

    PressKey(KeyCode::Escape);
    EXPECT_EQ(top, 1);
    // The clicked button is still the current one; taking it off is left to whatever closes its
    // panel.
    EXPECT_EQ(screen->currentBackButton.get(), upper);

    // The stack still holds an entry for the button after the object is gone, and the step lets
    // the removal take effect before the key is pressed.
    engine::Destroy(upperObject);
    Step();
    PressKey(KeyCode::Escape);  // the dead top blocks the key until it is popped
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 0);

    // Popping removes the dead entry as it would a living one, and the key reaches the lower
    // button again.
    screen->popBackButtonsStack(true);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(under, 1);
    screen->popBackButtonsStack(false);
    screen->popBackButtonsStack(false);  // empty: nothing
    EXPECT_TRUE(screen->backButtons.empty());
    // With the stack empty the key falls back to opening the quit panel.
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Shown(screen->quitPanel));
}

// --- the app going to the background ------------------------------------------------------

struct BackgroundCase {
    const char* name;
    bool runOnScreen;
    bool pausedBefore;
    bool moviePlaying;
    // The value handed to the application's pause message: true on leaving the app, false on
    // coming back.
    bool pauseFlag;
    float timeScaleAfter;
    // How many times the listeners hear of a pause over both messages, not for each one.
    int pausesTold;
};

class BackgroundPauseTest : public GUIManagerTest, public ::testing::WithParamInterface<BackgroundCase> {};

// Counts the pause and resume notices the driver passes on. The resumed count must stay at 0 in
// these cases, since coming back to the app does not resume the game by itself.
class PauseCounter : public engine::Component, public IGamePausedListener, public IGameResumedListener {
public:
    void OnGamePaused() override { ++paused; }
    void OnGameResumed() override { ++resumed; }
    int paused = 0;
    int resumed = 0;
};

TEST_P(BackgroundPauseTest, LeavingTheAppTwice) {
    const BackgroundCase& c = GetParam();
    Load();
    if (c.runOnScreen) BeginRun();
    auto* counter = Make("PauseCounter")->AddComponent<PauseCounter>();
    driver->AddGamePausedListener(counter);
    driver->AddGameResumedListener(counter);
    // Time is frozen directly and not through the pause button, so the counter has heard nothing
    // yet and a later notice would come from the message under test.
    if (c.pausedBefore) Time::timeScale(0);
    screen->videoPlayerManager->isPlaying = c.moviePlaying;

    engineInstance->SendApplicationPause(c.pauseFlag);
    Step();
    // The second message finds the game already paused by the first, and must not tell the
    // listeners again.
    engineInstance->SendApplicationPause(c.pauseFlag);
    Step();

    EXPECT_EQ(Time::timeScale(), c.timeScaleAfter);
    EXPECT_EQ(counter->paused, c.pausesTold);
    EXPECT_EQ(counter->resumed, 0);
}

// The first row meets every condition for a pause: a run on screen, time moving, no movie, and the
// app being left. Each other row breaks one of them and expects no notice.
INSTANTIATE_TEST_SUITE_P(
    Situations, BackgroundPauseTest,
    ::testing::Values(BackgroundCase{"DuringARunPausesOnce", true, false, false, true, 0, 1},
                      BackgroundCase{"WhilePaused", true, true, false, true, 0, 0},
                      BackgroundCase{"DuringAMovie", true, false, true, true, 1, 0},
                      BackgroundCase{"AtHome", false, false, false, true, 1, 0},
                      BackgroundCase{"ComingBack", true, false, false, false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- quit, restart and the rate prompt ----------------------------------------------------

TEST_F(GUIManagerTest, QuitFromThePausePanelReloadsHomeAtFullSpeedAndTellsTheQuitOnce) {
    Load();
    BeginRun();
    pauseButton->Click();
    // Stops the test if the button did not pause, because the return to full speed checked below
    // would then prove nothing.
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // A handle, not an address: the rebuilt screen may well reuse the old one's memory.
    engine::Ref<GUIManager> before(screen);

    screen->quitGame();
    // Both checks come before any frame is stepped: the quit is told and the return home is noted
    // at once, ahead of the reload.
    EXPECT_EQ(QuitCounter::told(), 1);
    EXPECT_TRUE(Saved().returnedHome);
    // The scene is replaced at the end of the first frame, and the second is the new scene's
    // first.
    Step(2);

    EXPECT_TRUE(before.expired()) << "the scene was built again";
    ASSERT_NE(screen, nullptr);
    // The time scale belongs to the engine and not to the scene, so a reload alone would leave
    // home frozen at 0.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    EXPECT_TRUE(Shown(screen->homePanel));
    EXPECT_FALSE(Shown(screen->hudPanel));
    // The one start is BeginRun's own; the new scene has not started another run.
    EXPECT_EQ(RecordingDriver::starts().size(), 1u);
    EXPECT_EQ(QuitCounter::told(), 1);
}

struct RestartCase {
    const char* name;
    bool freeRun;
    int number;
};

class RestartTest : public GUIManagerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, TheRestartAreaStartsTheSameRunInTheNewScenesFirstFrame) {
    const RestartCase& c = GetParam();
    Saved().SetDaysAppWasOpened(3);  // the prompt is due, but a restart never shows it
    Load();
    c.freeRun ? screen->startFreeRunner(c.number) : screen->startGame(c.number);
    // The area normally appears with the results. Here it is switched on by hand, so that the
    // press can be made without playing a run to its end.
    screen->restartTouchArea->gameObject()->SetActive(true);
    restartArea->OnPointerDown({});
    Step(2);  // the press is seen, the scene reloads at the end of that frame, then its first frame

    // The first entry is the test's own start and the second the new scene's. They must agree in
    // the number and the kind of run.
    const std::vector<RecordingDriver::Start> expected{{c.number, c.freeRun, 1}, {c.number, c.freeRun, 1}};
    EXPECT_EQ(RecordingDriver::starts(), expected);
    // The request is used up by the start it causes; left set, it would start a run again at the
    // next load.
    EXPECT_FALSE(Saved().restartPending);
    EXPECT_FALSE(Saved().returnedHome);
    EXPECT_FALSE(Shown(screen->rateUsPanel));
    EXPECT_EQ(screen->levelNumber, c.number);
    EXPECT_EQ(screen->isFreeRun, c.freeRun);
}

INSTANTIATE_TEST_SUITE_P(Runs, RestartTest,
                         ::testing::Values(RestartCase{"CampaignLevel2", false, 2}, RestartCase{"FreeRun3", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIManagerTest, TheRatePromptCountsDaysOfTheMonthAndShowsAtTheThirdReturnHome) {
    // Loads the scene as if the app were opened on the given day, since the manager counts days at
    // start-up.
    auto loadOn = [this](int month, int day) {
        engine::LocalDateTime now;
        now.year = 2026;
        now.month = month;
        now.day = day;
        engine::Application::SetLocalNowOverride(now);
        Load();
    };
    loadOn(5, 4);  // the first start after launch: no level started yet
    EXPECT_EQ(Saved().GetDaysAppWasOpened(), 0);

    Saved().levelStarted = true;
    const struct {
        int month, day, days;
    } visits[] = {{5, 4, 1}, {5, 4, 1}, {5, 5, 2}, {6, 5, 2}, {6, 9, 3}};
    // The second visit on 4 May adds nothing and 5 May makes two. 5 June also adds nothing,
    // because the day of the month is compared without the month, and 9 June makes three.
    for (const auto& v : visits) {
        loadOn(v.month, v.day);
        EXPECT_EQ(Saved().GetDaysAppWasOpened(), v.days) << v.month << "/" << v.day;
        EXPECT_FALSE(Shown(screen->rateUsPanel));
    }
    // A high enough count is not sufficient: the prompt also waits for the player to have come
    // back home.
    Saved().returnedHome = false;  // a restart: not yet
    loadOn(6, 10);
    EXPECT_FALSE(Shown(screen->rateUsPanel));
    Saved().returnedHome = true;
    loadOn(6, 10);
    EXPECT_TRUE(Shown(screen->rateUsPanel));
    // Showing the prompt sets the count back to 1, so the player is not asked again at the very
    // next start.
    EXPECT_EQ(Saved().GetDaysAppWasOpened(), 1);
    EXPECT_EQ(SharedPreferences::GetDaysAppWasOpened(), 1);

    // A player who has rated is not asked, even with the count back at 3.
    Saved().SetUserHasRated(true);
    Saved().SetDaysAppWasOpened(3);
    loadOn(6, 11);
    EXPECT_FALSE(Shown(screen->rateUsPanel));
    // The date override is static and would otherwise reach into the tests that follow.
    engine::Application::SetLocalNowOverride(std::nullopt);
}

TEST_F(GUIManagerTest, StartUpShowsTheFirstLaunchPanelUntilTheFirstLaunchIsDone) {
    Load();
    EXPECT_TRUE(Shown(screen->firstOpeningPanel));
    EXPECT_FALSE(Shown(screen->hudPanel));
    // In spite of its name, true records that the first launch is done, and the panel stays away
    // from the next load on.
    SharedPreferences::SetGameOpeningFirstTime(true);
    Load();
    EXPECT_FALSE(Shown(screen->firstOpeningPanel));
}

TEST_F(GUIManagerTest, TheWorldBendIsSetEveryFrameHomeIncluded) {
    Load();
    for (int frame = 0; frame < 3; ++frame) {
        // Both values are spoiled before each frame. A bend that was set once at start-up would
        // leave the 9 standing.
        engine::Shader::SetGlobalFloat("_XCurvature", 9);
        engine::Shader::SetGlobalFloat("_YCurvature", 9);
        Step();
        EXPECT_EQ(engine::Shader::GetGlobalFloat("_XCurvature"), 0.25f);
        EXPECT_EQ(engine::Shader::GetGlobalFloat("_YCurvature"), -0.5f);
    }
}

// --- counters, run start, banner ----------------------------------------------------------

TEST_F(GUIManagerTest, CountersShowGroupedThousandsAndTheDistanceIsKept) {
    Load();
    const struct {
        int value;
        const char* shown;
    } cases[] = {{1234567, "1,234,567"}, {-1234, "-1,234"}, {0, "0"}};
    for (const auto& c : cases) {
        screen->SetDistanceText(c.value);
        screen->SetKoloText(c.value);
        screen->SetGemText(c.value);
        EXPECT_EQ(screen->distanceText->text(), c.shown);
        EXPECT_EQ(screen->koloText->text(), c.shown);
        EXPECT_EQ(screen->gemText->text(), c.shown);
        // The plain number is kept beside the grouped text; the results count reads it once the
        // run is over.
        EXPECT_EQ(screen->lastDistance, c.value);
    }
}

TEST_F(GUIManagerTest, TheRunStartLeavesHomeAndShowsTheHud35GameSecondsLater) {
    Load();
    screen->resultsPanel->SetActive(true);
    // Held as a Ref, because the run start destroys this object, where the home panel is just
    // hidden.
    engine::Ref<engine::GameObject> homeOnly = screen->homeOnlyObject;
    driver->NotifyRunStarted();
    Step();
    EXPECT_FALSE(Shown(screen->homePanel));
    EXPECT_EQ(homeOnly.get(), nullptr);
    EXPECT_FALSE(Shown(screen->resultsPanel));

    StepSeconds(1);
    Time::timeScale(0);
    StepSeconds(5);  // paused: the reveal waits
    EXPECT_FALSE(Shown(screen->hudPanel));
    Time::timeScale(1);
    // The running time so far is about 1 + 2.4 = 3.4 seconds, short of 3.5; the five paused
    // seconds do not count. The next 0.15 takes it past.
    StepSeconds(2.4);
    EXPECT_FALSE(Shown(screen->hudPanel));
    StepSeconds(0.15);
    EXPECT_TRUE(Shown(screen->hudPanel));
    EXPECT_TRUE(Shown(screen->koloText));
    EXPECT_TRUE(Shown(screen->koloIcon));
}

TEST_F(GUIManagerTest, TheBannerShowsAtOnceAndHidesThreeGameSecondsAfterTheFirstOfTwo) {
    Load();
    auto icon = engine::Sprite::Create("BoneIcon", {0, 0, 8, 8});
    engine::GameObject* banner = screen->bannerText->gameObject()->parent();
    driver->NotifyNotification("Bones 3 of 25", nullptr);
    EXPECT_TRUE(banner->activeInHierarchy());
    EXPECT_EQ(screen->bannerText->font(), "DejaVu Sans");
    StepSeconds(1);
    driver->NotifyNotification("Bones 4 of 25", icon);
    EXPECT_EQ(screen->bannerText->text(), "Bones 4 of 25");
    EXPECT_EQ(screen->bannerIcon->sprite(), icon);
    // At 1 + 1.9 = 2.9 seconds the banner still shows, and at 3.05 it is gone. The second
    // notification changed the text and icon but did not extend the time.
    StepSeconds(1.9);
    EXPECT_TRUE(banner->activeInHierarchy());
    StepSeconds(0.15);
    EXPECT_FALSE(banner->activeInHierarchy());

    // Showing does not depend on game time, so news in a paused game appears at once. Hiding does,
    // so the banner outlasts ten frozen seconds and goes three seconds after time moves again.
    Time::timeScale(0);
    driver->NotifyNotification("Paused news", nullptr);
    EXPECT_TRUE(banner->activeInHierarchy());
    StepSeconds(10);
    EXPECT_TRUE(banner->activeInHierarchy());
    Time::timeScale(1);
    StepSeconds(3.05);
    EXPECT_FALSE(banner->activeInHierarchy());
}

TEST_F(GUIManagerTest, InAmharicTheBannerAndHighScoreGetTheEthiopicFont) {
    // Set before the load, so the scene comes up in this language.
    platform::Localization::SetCurrentLanguage("Amharic");
    Load();
    driver->NotifyNotification("ዜና", nullptr);
    EXPECT_EQ(screen->bannerText->font(), "Noto Sans Ethiopic");
    screen->ShowScorePanel();
    EXPECT_EQ(screen->highScoreText->font(), "Noto Sans Ethiopic");
    // The number follows the translation directly, because the translated text brings its own
    // colon and space.
    EXPECT_EQ(screen->highScoreText->text(), platform::Localization::GetTranslation("High Score") + "0");
}

// --- results ------------------------------------------------------------------------------

struct ResultsCase {
    const char* name;
    int prizeBoxes;
};

class ResultsTest : public GUIManagerTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsTest, FourSecondsAfterTheEndTheHudGoesAndTheChestsComeFirst) {
    const int boxes = GetParam().prizeBoxes;
    Load();
    BeginRun();
    for (int i = 0; i < boxes; ++i) driver->AddPrizeBox();
    screen->SetDistanceText(4321);

    screen->StartResultsSequence();
    Time::timeScale(0);
    StepSeconds(6);  // paused: the wait holds
    Time::timeScale(1);
    // 3.95 and then 0.05 bracket the four-second wait: the HUD has to be there just before the end
    // and gone at it.
    StepSeconds(3.95);
    EXPECT_TRUE(Shown(screen->hudPanel));
    StepSeconds(0.05);
    EXPECT_FALSE(Shown(screen->hudPanel));
    // Without prize boxes the results open straight away; with boxes the chests take their place
    // until the last prize is collected.
    EXPECT_EQ(Shown(screen->resultsPanel), boxes == 0);
    EXPECT_EQ(Shown(screen->openPrize), boxes > 0);
    if (boxes > 0) {
        EXPECT_EQ(screen->openPrize->PrizesLeft(), boxes);
        // Open, speed up, collect: three taps a prize; the results wait for the last.
        for (int tap = 0; tap < 3 * boxes - 1; ++tap) screen->openPrize->OnTap(1);
        // Three boxes need nine taps. Eight have been made here, and the results must still be
        // hidden.
        EXPECT_FALSE(Shown(screen->resultsPanel));
        screen->openPrize->OnTap(1);
        EXPECT_TRUE(Shown(screen->resultsPanel));
    }
    EXPECT_TRUE(Shown(screen->restartTouchArea));
    EXPECT_TRUE(Shown(screen->resultScoreCounter));
    EXPECT_TRUE(Shown(screen->highScoreText));
    // The score counter is given a few frames to reach its final text, the distance set before the
    // end of the run.
    Step(12);
    EXPECT_EQ(screen->resultScoreCounter->GetComponent<engine::Text>()->text(), "4,321");
}

INSTANTIATE_TEST_SUITE_P(PrizeBoxes, ResultsTest,
                         ::testing::Values(ResultsCase{"None", 0}, ResultsCase{"Three", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIManagerTest, ANewRecordShowsTheHighScoreLineWithTheRunsKolo) {
    SharedPreferences::SetHighScore(4000);
    Load();
    // Raised after the load, so a line that used the record read at start-up would still say
    // 4,000.
    Saved().SetHighScore(5000);
    for (int i = 0; i < 7; ++i) driver->AddKolo();
    screen->ShowScorePanel();
    EXPECT_EQ(screen->highScoreText->text(), platform::Localization::GetTranslation("High Score") + "5,000");
    // Pins the exact text as well, since the check above would also pass with a wrong or missing
    // translation.
    EXPECT_EQ(screen->highScoreText->text(), "High Score: 5,000");
    Step(3);
    EXPECT_EQ(screen->resultKoloCounter->GetComponent<engine::Text>()->text(), "7");
    EXPECT_EQ(screen->koloText->text(), "7");
}

// Destroys the screen manager in the frame the chests open, as a reload at that moment would.
class ScreenBreaker : public engine::Component {
public:
    // Late in the frame the chests may already have been opened by that frame's updates, so the
    // manager goes at the first chance. Its Ref is then empty, which keeps the destruction from
    // being repeated.
    void LateUpdate() override {
        if (prizes.get() && prizes->gameObject()->activeInHierarchy() && screenObject.get()) {
            engine::Destroy(screenObject.get());
        }
    }
    engine::Ref<OpenPrize> prizes;
    engine::Ref<engine::GameObject> screenObject;
};

TEST_F(GUIManagerTest, AReloadDuringTheChestsCallsNothingOnTheOldScreen) {
    Load();
    BeginRun();
    driver->AddPrizeBox();
    auto* breaker = Make("Breaker")->AddComponent<ScreenBreaker>();
    breaker->prizes = screen->openPrize;
    breaker->screenObject = screen->gameObject();
    // These handles are taken while the manager is alive, because its members cannot be read once
    // it is gone.
    const engine::Ref<engine::GameObject> results = screen->resultsPanel;
    const engine::Ref<OpenPrize> prizes = screen->openPrize;
    screen->StartResultsSequence();
    // The fixture's plain pointer would dangle after the destruction, so it is cleared before the
    // frames that bring it about.
    screen = nullptr;
    StepSeconds(4.05);

    EXPECT_EQ(breaker->screenObject.get(), nullptr);
    // Three taps collect the single prize. The chests then report that they are finished, and that
    // report must not reach the destroyed manager or open its results panel.
    for (int tap = 0; tap < 3; ++tap) prizes->OnTap(1);
    EXPECT_FALSE(prizes->IsOpen());  // the chest reported and closed
    EXPECT_FALSE(results->activeInHierarchy());
}

}  // namespace
}  // namespace tovrin::test
