/*
 * Runs the screens around a run: home, HUD, banners, results and the back key. A run begins in
 * startGame or startFreeRunner, and OnRunStarted then hides the home panel and reveals the HUD
 * after a delay. StartResultsSequence later leads to the score panel, directly or by way of the
 * prize screen. A restart or quit reloads the scene, so what must outlast it is put in
 * PersistentManager, where the next screen's Start and Update pick it up.
 */
#include "game/hud/GUIManager.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/hud/TextNumberCountAnimator.h"
#include "game/levels/Level1GameManager.h"
#include "game/media/VideoPlayerManager.h"
#include "game/player/SimpleTouchAreaButton.h"
#include "game/shop/OpenPrize.h"
#include "game/world/DayNightManager.h"
#include "game/world/WorldCurvature.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

struct ScreenTuning {
    float hudRevealDelay = 3.5f;  // game seconds from the run start to the HUD
    float bannerSeconds = 3.0f;   // game seconds a banner stays
    float resultsDelay = 4.0f;    // game seconds from the final end of a run to the results
    int rateAfterDays = 3;        // days with the game opened before the rate-us panel
};
constexpr ScreenTuning kTuning{};

constexpr std::string_view kHighScorePhrase = "High Score";
constexpr std::string_view kFontPhrase = "ScaffoldingObject";
constexpr std::string_view kCountFormat = "{0}";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null for an empty reference, which SetShown accepts, so the two can be chained without a
// check between them.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& component) {
    T* c = component.get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace

// Carries the end of the prize screen back to the results. It holds a reference that is checked at
// the call, because the chests are opened by hand and this screen may be gone by then.
class GUIManager::PrizeListener : public IOpenPrizeListener {
public:
    explicit PrizeListener(GUIManager* screen) : screen(screen) {}
    void OnChestOpened() override {}
    void OnOpeningSpedUp() override {}
    void OnAllPrizesCollected() override {
        if (GUIManager* s = screen.get()) s->ShowScorePanel();
    }

private:
    engine::Ref<GUIManager> screen;
};

void GUIManager::Start() {
    if (!SharedPreferences::GetGameOpeningFirstTime()) OpenPanel(firstOpeningPanel.get());
    CheckRatePrompt();

    gameManager = GameManager::instance;
    GameManager* manager = gameManager.get();
    if (manager) {
        manager->AddNotificationListener(this);
        manager->AddRunStartedListener(this);
    } else {
        engine::Debug::LogError("GUIManager: no run manager in the scene; no run can start from the screen");
    }
    // Hidden until RunStartRoutine shows it. OnApplicationPause also relies on this: a hidden HUD
    // means there is no run to pause.
    SetShown(hudPanel.get(), false);

    // Looked up on the run manager's own object, so without a manager there is no look to apply;
    // that case has been logged above and gets no second message.
    dayNightManager = manager ? manager->GetComponent<DayNightManager>() : nullptr;
    if (DayNightManager* look = dayNightManager.get()) {
        look->ApplyCurrentPhase();
    } else if (manager) {
        engine::Debug::LogWarning("GUIManager: no DayNightManager beside the run manager; the home look stays");
    }
}

void GUIManager::CheckRatePrompt() {
    PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved || saved->GetUserHasRated() || !saved->levelStarted) return;
    // One call either updates the day record or may open the panel, not both, so the panel comes
    // at a later start of the screen at the earliest.
    if (saved->GetDaysAppWasOpened() < kTuning.rateAfterDays) {
        // Only the day of the month counts: the same number in another month is the same day.
        const int day = engine::Application::LocalNow().day;
        if (day != saved->GetLastDayOpened()) {
            saved->SetDaysAppWasOpened(-1);
            saved->SetLastDayOpened(day);
        }
    } else if (saved->returnedHome) {
        // Opened after a quit to the home screen but not after a restart, which clears
        // returnedHome before its reload.
        OpenPanel(rateUsPanel.get(), rateUsPanelCloseButton.get());
        saved->SetDaysAppWasOpened(1);
    }
}

void GUIManager::Update() {
    // Pushed every frame, so a change to the curvature values shows at the next one.
    WorldCurvature::SetXCurvature(curvature[0]);
    WorldCurvature::SetYCurvature(curvature[1]);

    PersistentManager* saved = PersistentManager::GetInstance();
    if (saved && saved->restartPending) {
        // Cleared before the run starts, so that one request starts one run and the next frame
        // does not start it again.
        saved->restartPending = false;
        levelNumber = saved->restartLevel;
        if (saved->restartFreeRun) {
            startFreeRunner(levelNumber);
        } else {
            startGame(levelNumber);
        }
    }

    const SimpleTouchAreaButton* restart = restartTouchArea.get();
    if (restart && restart->IsPressed()) {
        if (saved) {
            // Written before the reload, which replaces this screen and its own levelNumber and
            // isFreeRun; the new screen's Update reads them back and starts the same kind of run.
            saved->restartPending = true;
            saved->restartLevel = levelNumber;
            saved->restartFreeRun = isFreeRun;
            saved->returnedHome = false;
        } else {
            engine::Debug::LogWarning("GUIManager: no saved progress; the restart goes to the home screen");
        }
        ReloadScene();
    }

    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// What the key does depends on the run state: it pauses a running game, does nothing while a run
// is starting, and otherwise closes the newest panel or offers to quit.
void GUIManager::OnBackKey() {
    switch (GameManager::GetRunState()) {
        case GameManager::RUNNING:
            // With time stopped the game is already paused, and a hidden button means pausing is
            // not on offer yet, as in the seconds before the HUD appears.
            if (engine::Time::timeScale() != 0) {
                engine::GameObject* button = ObjectOf(pauseButton);
                if (button && button->activeInHierarchy()) PressPauseButton();
            }
            break;
        case GameManager::STARTING:
            break;
        default:
            // A modal panel has frozen time: it has the player's attention, not the back key.
            if (engine::Time::timeScale() == 0) break;
            if (backButtons.empty()) {
                if (engine::GameObject* quit = quitPanel.get(); quit && !quit->activeSelf()) {
                    // The close button goes on the stack with the panel, so a second press of the
                    // back key clicks it instead of coming here again.
                    OpenPanel(quit, quitPanelCloseButton.get());
                }
                break;
            }
            // Read, not removed: the panel's own controls pop it.
            currentBackButton = backButtons.back();
            if (engine::Button* top = currentBackButton.get()) top->Click();
            break;
    }
}

// Pausing goes through the button's click, so the back key and a switch away from the app do the
// same as a tap.
void GUIManager::PressPauseButton() {
    if (engine::Button* button = pauseButton.get()) button->Click();
}

void GUIManager::OnApplicationPause(bool paused) {
    if (!paused) return;  // the player resumes from the pause panel
    const VideoPlayerManager* movies = videoPlayerManager.get();
    // A playing movie is left alone: the pause panel is not opened over it.
    if (movies && movies->IsPlaying()) return;
    const engine::GameObject* hud = hudPanel.get();
    // Leaves alone a screen without a visible HUD and a game whose time is already stopped, where
    // another click on the button would come on top of an earlier pause.
    if (!hud || !hud->activeInHierarchy() || engine::Time::timeScale() == 0) return;
    PressPauseButton();
}

void GUIManager::startGame(int level) {
    if (GameManager* manager = gameManager.get()) manager->StartLevel(level);
    // Remembered for the restart button, which needs the number and the kind of run;
    // startFreeRunner keeps its environment in the same field.
    levelNumber = level;
    isFreeRun = false;
}

void GUIManager::startFreeRunner(int environment) {
    if (GameManager* manager = gameManager.get()) manager->StartFreeRunner(environment);
    levelNumber = environment;
    isFreeRun = true;
}

void GUIManager::quitGame() {
    // Lets CheckRatePrompt open its panel once the home screen is back.
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->returnedHome = true;
    ReloadScene();
    // A quit from a paused game arrives with time stopped. Left at 0, it would keep the home
    // screen's back key dead and hold up the waits in game seconds.
    if (engine::Time::timeScale() == 0) engine::Time::timeScale(1);
    if (GameManager* manager = gameManager.get()) manager->NotifyRunQuit();
}

void GUIManager::quitApplication() { engine::Application::Quit(); }

void GUIManager::ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void GUIManager::setCurrentBackButton(engine::Button* button) { backButtons.emplace_back(button); }

// Brings the panel in front of its siblings, shows it and, if given, pushes its close button. Each
// push needs one popBackButtonsStack when the panel closes, or the back key would click the button
// of a closed panel. A missing panel pushes nothing.
void GUIManager::OpenPanel(engine::GameObject* panel, engine::Button* closeButton) {
    if (!panel) return;
    panel->transform()->SetAsLastSibling();
    panel->SetActive(true);
    if (closeButton) setCurrentBackButton(closeButton);
}

void GUIManager::popBackButtonsStack(bool /*ignored*/) {
    if (!backButtons.empty()) backButtons.pop_back();
}

// Formats into a member buffer that is reused from call to call, as the counters can change often
// during a run.
void GUIManager::ShowNumber(const engine::Ref<engine::Text>& text, int value) {
    engine::Text* t = text.get();
    if (!t) return;
    engine::FormatN0Into(numberBuffer, value);
    t->text(numberBuffer);
}

void GUIManager::SetKoloText(int value) { ShowNumber(koloText, value); }

void GUIManager::SetGemText(int value) { ShowNumber(gemText, value); }

void GUIManager::SetDistanceText(int value) {
    ShowNumber(distanceText, value);
    // Kept even when there is no distance text, because ShowScorePanel counts up to it.
    lastDistance = value;
}

void GUIManager::OnRunStarted() { BeginRunDisplay(); }

void GUIManager::BeginRunDisplay() {
    SetShown(homePanel.get(), false);
    // Destroyed, not hidden, so it comes back only with a reload of the scene.
    if (engine::GameObject* homeOnly = homeOnlyObject.get()) engine::Destroy(homeOnly);
    StartRoutine(RunStartRoutine());
}

engine::Routine GUIManager::RunStartRoutine() {
    // Results left from before go at once, while the HUD waits 3.5 game seconds; a pause in
    // between holds the wait.
    SetShown(resultsPanel.get(), false);
    co_await engine::WaitForSeconds{kTuning.hudRevealDelay};
    SetShown(hudPanel.get(), true);
    SetShown(ObjectOf(koloText), true);
    SetShown(ObjectOf(koloIcon), true);
}

void GUIManager::OnNotification(const std::string& text, const std::shared_ptr<engine::Sprite>& icon) {
    if (engine::Text* banner = bannerText.get()) {
        banner->text(text);
        banner->font(platform::Localization::GetTranslatedObject(kFontPhrase));
    }
    if (engine::Image* picture = bannerIcon.get()) picture->sprite(icon);
    // The text's parent is the banner that is switched, so whatever else sits under it comes and
    // goes with the text.
    engine::GameObject* label = ObjectOf(bannerText);
    SetShown(label ? label->parent() : nullptr, true);
    // An earlier banner's routine keeps running: the banner goes 3 s after the first of
    // two quick notifications.
    StartRoutine(BannerHideRoutine());
}

engine::Routine GUIManager::BannerHideRoutine() {
    co_await engine::WaitForSeconds{kTuning.bannerSeconds};
    // Looked up again after the wait, since the text may have been destroyed in the meantime.
    engine::GameObject* label = ObjectOf(bannerText);
    SetShown(label ? label->parent() : nullptr, false);
}

void GUIManager::StartResultsSequence() { StartRoutine(ResultsRoutine()); }

engine::Routine GUIManager::ResultsRoutine() {
    co_await engine::WaitForSeconds{kTuning.resultsDelay};
    SetShown(hudPanel.get(), false);
    // Prize boxes are read from this one kind of run manager; with another kind, or none, the
    // count is 0 and the score panel follows directly.
    const auto* driver = dynamic_cast<const Level1GameManager*>(gameManager.get());
    const int prizeBoxes = driver ? driver->GetPrizeBoxCount() : 0;
    OpenPrize* prizes = openPrize.get();
    if (prizeBoxes < 1 || !prizes) {
        if (prizeBoxes >= 1) engine::Debug::LogWarning("GUIManager: no prize screen set; the results show without chests");
        ShowScorePanel();
        co_return;
    }
    // The prize screen is switched on before it is set up and opened. From here the routine is
    // done, and the score panel waits for OnAllPrizesCollected.
    prizes->gameObject()->SetActive(true);
    prizes->Init(false);
    // Set before the opening, so whatever the chest tells during it reaches this screen.
    prizes->SetListener(std::make_shared<PrizeListener>(this));
    prizes->OpenRandomPrizes(prizeBoxes);
}

// Reached from ResultsRoutine when there are no chests to open, or from PrizeListener after them.
// The objects are switched on before their counters start.
void GUIManager::ShowScorePanel() {
    SetShown(resultsPanel.get(), true);
    SetShown(ObjectOf(restartTouchArea), true);
    SetShown(ObjectOf(resultScoreCounter), true);
    SetShown(ObjectOf(highScoreText), true);
    if (TextNumberCountAnimator* score = resultScoreCounter.get()) score->CountTo(lastDistance, kCountFormat);
    if (engine::Text* best = highScoreText.get()) {
        const GameManager* manager = gameManager.get();
        // Without a run manager the saved high score is shown, so the line is never left blank.
        const int highScore = manager ? manager->GetHighScore() : SharedPreferences::GetHighScore();
        best->text(platform::Localization::GetTranslation(kHighScorePhrase) + engine::FormatN0(highScore));
        best->font(platform::Localization::GetTranslatedObject(kFontPhrase));
    }
    const GameManager* manager = gameManager.get();
    if (TextNumberCountAnimator* kolo = resultKoloCounter.get()) kolo->CountTo(manager ? manager->GetRunKolo() : 0, kCountFormat);
}

void GUIManager::RemapReferences(const engine::CloneMap& map) {
    // A reference set in the scene has to be listed here, or a copied screen would go on pointing
    // at the original's objects. The run manager and the day and night look are left out because
    // Start finds them.
    map.MapAll(distanceText, koloIcon, koloText, gemText, pauseButton, restartTouchArea, bannerText, bannerIcon,
               resultScoreCounter, resultKoloCounter, highScoreText, hudPanel, resultsPanel, homePanel, homeOnlyObject,
               videoPlayerManager, openPrize, quitPanel, quitPanelCloseButton, firstOpeningPanel,
               rateUsPanel, rateUsPanelCloseButton);
}

}  // namespace tovrin
