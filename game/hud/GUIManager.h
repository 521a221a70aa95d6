#pragma once
// The in-run screen of the game scene: it leads from the home screen into a run and back.
// It starts campaign runs and free runs, hands a restart over a reload of the scene, quits to
// home, owns the back key and its button stack, pauses when the app goes to the background,
// prompts for a rating, bends the world every frame, shows the HUD counters, the run-start
// reveal and the notification banner, and plays the results after the final end of a run.
//
// One lives per load of the scene; what must outlive a reload is kept in PersistentManager.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tovrin {

class DayNightManager;
class GameManager;
class OpenPrize;
class SimpleTouchAreaButton;
class TextNumberCountAnimator;
class VideoPlayerManager;

class GUIManager : public engine::Component, public INotificationListener, public IRunStartedListener {
public:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Bound to the home screen's buttons and the panels' controls.
    void startGame(int level);
    void startFreeRunner(int environment);
    void quitGame();
    void quitApplication();
    // A panel the back key should close pushes its close button when shown...
    void setCurrentBackButton(engine::Button* button);
    // ...and the controls that close it take it off again. The argument is not used.
    void popBackButtonsStack(bool ignored = false);
    // Shows a modal panel over everything drawn so far (and first for presses); with a
    // close button, the back key presses it while the panel is up, until that button pops it.
    void OpenPanel(engine::GameObject* panel, engine::Button* closeButton = nullptr);

    // The HUD counters, in the "n0" form; the level driver calls them as its values change.
    void SetKoloText(int value);
    void SetGemText(int value);
    // Also kept as lastDistance, the score the results count up to.
    void SetDistanceText(int value);

    void OnRunStarted() override;
    void BeginRunDisplay();
    void OnNotification(const std::string& text, const std::shared_ptr<engine::Sprite>& icon) override;

    // The final end of a run: 4 s later the HUD goes, the prize chests open (one per prize
    // box), then the results panel.
    void StartResultsSequence();
    void ShowScorePanel();
    // The rate-us prompt, once per start-up.
    void CheckRatePrompt();

    // The prize screen's listener for one results sequence; it reaches its screen manager
    // weakly, so a reload during the chests calls nothing.
    class PrizeListener;

    // References the scene sets.
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::Image> koloIcon;
    engine::Ref<engine::Text> koloText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<SimpleTouchAreaButton> restartTouchArea;
    // Its parent object is the banner.
    engine::Ref<engine::Text> bannerText;
    engine::Ref<engine::Image> bannerIcon;
    engine::Ref<TextNumberCountAnimator> resultScoreCounter;
    engine::Ref<TextNumberCountAnimator> resultKoloCounter;
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::GameObject> hudPanel;
    engine::Ref<engine::GameObject> resultsPanel;
    engine::Ref<engine::GameObject> homePanel;
    // Destroyed when a run starts; back only with the next load of the scene.
    engine::Ref<engine::GameObject> homeOnlyObject;
    engine::Ref<VideoPlayerManager> videoPlayerManager;
    engine::Ref<OpenPrize> openPrize;
    engine::Ref<engine::GameObject> quitPanel;
    // The quit question's "No": while the question is up the back key presses it.
    engine::Ref<engine::Button> quitPanelCloseButton;
    engine::Ref<engine::GameObject> firstOpeningPanel;
    engine::Ref<engine::GameObject> rateUsPanel;
    // The prompt's "Later": while the prompt is up the back key presses it.
    engine::Ref<engine::Button> rateUsPanelCloseButton;

    // Scene values.
    // The world's bend: [0] sideways, [1] up and down.
    std::array<float, 2> curvature{0, 0};

    // State.
    engine::Ref<GameManager> gameManager;
    engine::Ref<DayNightManager> dayNightManager;
    // The level (1 to 3) or free-run environment (1 to 3) of the current or last started run.
    int levelNumber = 0;
    bool isFreeRun = false;
    int lastDistance = 0;
    // The last stack top the back key read.
    engine::Ref<engine::Button> currentBackButton;
    // Last in, first out; entries are weak, so a destroyed button is never called.
    std::vector<engine::Ref<engine::Button>> backButtons;

private:
    engine::Routine RunStartRoutine();
    engine::Routine BannerHideRoutine();
    engine::Routine ResultsRoutine();
    void OnBackKey();
    void PressPauseButton();
    void ReloadScene();
    void ShowNumber(const engine::Ref<engine::Text>& text, int value);

    // Reused by every counter, so a counter that changes every frame allocates nothing.
    std::string numberBuffer;
};

}  // namespace tovrin
