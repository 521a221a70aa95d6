/*
 * Builds the whole in-run interface as one tree under a single canvas and returns the GUIManager
 * that holds the pieces which change during play. What the run manager already has decides which
 * start buttons are live; the stored progress is a second gate, left to the lock component on each
 * slot. Presses travel the other way, through listeners, to the GUIManager or the GamePauser.
 * Panels that open later are filled and wired first and then switched off, so opening one is only
 * a matter of activating it.
 */
#include "scenes/FullGameScreen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePauser.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/hud/TextNumberCountAnimator.h"
#include "game/levels/FreeRunnerEnvUnlock.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/LevelSelectButton.h"
#include "game/media/VideoPlayerManager.h"
#include "game/player/SimpleTouchAreaButton.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

// The whole box of its parent, for a caption over a button or area.
GameObject* Caption(GameObject* parent, std::string_view text, int size, const engine::Color& color) {
    // The text goes on a child, which leaves the parent free to carry its own backing. The child
    // is returned, not the Text, so a caller can hide the words and keep the box, as the Kolo
    // counter does.
    GameObject* g = Panel("Caption", parent);
    Label(g, text, size, color);
    return g;
}

// The backing takes the presses and shows the colour. No listener is attached here: the button
// does nothing until the caller adds one, and greying by colour alone does not disable it.
engine::Button* TextButton(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text,
                           const FullGameValues::Screen& values, const engine::Color& color) {
    GameObject* g = Boxed(name, parent, box);
    Backing(g, color, true);
    Caption(g, text, values.buttonFontSize, values.textColor);
    return g->AddComponent<engine::Button>();
}

// The phrase is translated first and the number filled in afterwards, so each language can put it
// where its grammar wants it: "StartLevel" with n = 2 passes "2" as the only argument. The result
// is a plain string, fixed in the language that was current when the screen was built.
std::string Numbered(std::string_view phrase, int n) {
    return platform::FormatPhrase(Localization::GetTranslation(phrase), {std::to_string(n)});
}

// A start button's locked look: greyed, with the level select's lock text, taking presses
// so that none reaches what lies beneath.
GameObject* LockedView(GameObject* slot, std::string_view text, const FullGameValues::Screen& values) {
    // Made after the slot's button at both call sites, since it has to lie over that button to
    // catch its presses.
    GameObject* g = Panel("Locked", slot);
    Backing(g, values.lockedButtonColor, true);
    Caption(g, text, values.lockFontSize, values.textColor);
    return g;
}

// The box is a copy, so the caller's first box stays as it was. Row 0 keeps its place, and with a
// step of 100 row 2 ends 200 lower.
ScreenBox Below(ScreenBox box, float steps, float step) {
    box.y -= steps * step;
    return box;
}

// An empty reference is passed over, so a listener may hold a panel without knowing whether it
// still exists.
void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* g = object.get()) g->SetActive(shown);
}

}  // namespace

// The run manager must already carry its Level1GameManager, with the levels and the free-run
// manager set. Both are read once, here, to choose the live buttons; a level added afterwards
// leaves its button grey.
GUIManager* BuildInRunScreen(const FullGameValues::Screen& values, const FullGameValues::Look& look,
                             GameObject* runManager) {
    auto* driver = runManager->GetComponent<Level1GameManager>();
    auto* pauser = runManager->GetComponent<GamePauser>();
    const engine::Color& ink = values.textColor;

    GameObject* root = GameObject::Create(std::string(objects::kInRunCanvas));
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Fits the reference screen into the window as it is now, keeping its shape.
    canvas->referenceResolution(values.referenceSize);

    auto* screen = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    screen->curvature = {look.xCurvature, look.yCurvature};
    driver->mGUIManager = screen;

    // ---- home: the title goes for good once a run starts; the start buttons ----
    GameObject* home = Panel(objects::kHomePanel, root);
    // This tint takes no presses, unlike the backings of the pause and quit panels, which must
    // keep presses from the screen beneath while they are open.
    Backing(home, values.panelTint, false);
    screen->homePanel = home;
    // Drawn over the home panel's tint.
    GameObject* title = Boxed("Title", root, values.title);
    Label(title, "Tovrin", values.titleFontSize, ink);
    screen->homeOnlyObject = title;
    const int levels = static_cast<int>(driver->mLevels.size());
    const bool freeRuns = driver->mFreeRunnerManager.get() != nullptr;
    for (int n = 1; n <= 3; ++n) {
        const float row = static_cast<float>(n - 1);
        // The stored progress opens each button as it opens the level select's tiles; a locked
        // one shows its lock and takes the press without acting on it.
        GameObject* levelSlot = Boxed("StartLevelSlot" + std::to_string(n), home,
                                      Below(values.firstLevelButton, row, values.buttonStep));
        // Tells whether the level has been built at all, apart from whether the player has reached
        // it. With one level in the driver, n = 1 is live while 2 and 3 are grey and not
        // interactable, whatever the progress says.
        const bool level = n <= levels;
        // The slot already carries the row's offset, so the button sits at 0, 0 in it with the
        // same size. Giving it the row's box again would apply the offset twice.
        engine::Button* start = TextButton(objects::kStartLevelButtons[n - 1], levelSlot,
                                           {0, 0, values.firstLevelButton.width, values.firstLevelButton.height},
                                           Numbered("StartLevel", n), values,
                                           level ? values.buttonColor : values.lockedButtonColor);
        start->interactable(level);
        // The number is copied into the listener, so each button keeps its own n after the loop
        // has moved on. The screen is held by reference and looked up at the press; if it is gone,
        // nothing happens.
        start->onClick().AddListener([s = engine::Ref<GUIManager>(screen), n] {
            if (GUIManager* m = s.get()) m->startGame(n);
        });
        // The lock sits on the slot, outside both views, so hiding either the button or the locked
        // view does not switch off the component that chooses between them.
        auto* levelLock = levelSlot->AddComponent<LevelSelectButton>();
        // Counted from zero, while the caption and startGame count from one: the third button has
        // n = 3 and index 2.
        levelLock->mLevelIndex = n - 1;
        levelLock->mUnlockedView = start->gameObject();
        levelLock->mLockedView = LockedView(levelSlot, Numbered("StartLevel", n) + " - " +
                                                           Localization::GetTranslation("Locked"), values);

        GameObject* freeSlot = Boxed("StartFreeRunSlot" + std::to_string(n), home,
                                     Below(values.firstFreeRunButton, row, values.buttonStep));
        engine::Button* free = TextButton(objects::kStartFreeRunButtons[n - 1], freeSlot,
                                          {0, 0, values.firstFreeRunButton.width, values.firstFreeRunButton.height},
                                          Numbered("StartFreeRun", n), values,
                                          freeRuns ? values.buttonColor : values.lockedButtonColor);
        // One condition serves all three free runs: they are live together when the driver has a
        // free-run manager, where the level buttons are tested one by one.
        free->interactable(freeRuns);
        free->onClick().AddListener([s = engine::Ref<GUIManager>(screen), n] {
            if (GUIManager* m = s.get()) m->startFreeRunner(n);
        });
        auto* freeLock = freeSlot->AddComponent<FreeRunnerEnvUnlock>();
        // Counted from one, unlike mLevelIndex above, and the same number that startFreeRunner
        // gets.
        freeLock->ENV_INDEX = n;
        freeLock->mSelectButton = free;
        // This component takes the lock's Text, not its object. The Text sits on the caption
        // child, hence the search through the children of the locked view.
        freeLock->mUnlockLevelText =
            LockedView(freeSlot, Numbered("WinLevelToUnlock", n), values)->GetComponentInChildren<engine::Text>();
    }

    // ---- the HUD: Kolo, distance, gems, pause ----
    GameObject* hud = Panel(objects::kHudPanel, root);
    screen->hudPanel = hud;
    GameObject* koloIcon = Boxed("KoloIcon", hud, values.koloIcon);
    screen->koloIcon = Backing(koloIcon, values.koloColor, false);
    koloIcon->SetActive(false);
    GameObject* kolo = Boxed(objects::kKoloText, hud, values.koloText);
    Backing(kolo, values.counterBacking, false);
    GameObject* koloCount = Caption(kolo, "0", values.counterFontSize, ink);
    screen->koloText = koloCount->GetComponent<engine::Text>();
    // Only the count is hidden, along with the icon above; the counter's backing stays on the HUD.
    // Showing the count means activating the Text's own object, not the box around it.
    koloCount->SetActive(false);
    GameObject* distance = Boxed(objects::kDistanceText, hud, values.distanceText);
    Backing(distance, values.counterBacking, false);
    screen->distanceText = Caption(distance, "0", values.counterFontSize, ink)->GetComponent<engine::Text>();
    GameObject* gems = Boxed("GemText", hud, values.gemText);
    Backing(gems, values.counterBacking, false);
    screen->gemText = Caption(gems, "0", values.counterFontSize, ink)->GetComponent<engine::Text>();
    engine::Button* pause = TextButton(objects::kPauseButton, hud, values.pauseButton, "II", values, values.buttonColor);
    screen->pauseButton = pause;

    // ---- the pause panel: resume, or home ----
    GameObject* paused = Panel(objects::kPausePanel, root);
    Backing(paused, values.panelTint, true);
    Backing(Boxed("Card", paused, values.pauseCard), values.cardColor, false);
    Label(Boxed("Title", paused, values.pauseTitle), Localization::GetTranslation("Paused"), values.titleFontSize / 2,
          ink);
    const engine::Ref<GameObject> pausePanel = paused;
    // The same GamePauser method is wired to the pause and the resume button, so the two presses
    // belong together as a pair. The panel is handled by separate listeners on each button.
    pause->onClick().AddListener(pauser, &GamePauser::pauseButtonClicked);
    pause->onClick().AddListener([s = engine::Ref<GUIManager>(screen), pausePanel] {
        if (GUIManager* m = s.get()) m->OpenPanel(pausePanel.get());
    });
    engine::Button* resume = TextButton("ResumeButton", paused, values.resumeButton,
                                        Localization::GetTranslation("Resume"), values, values.buttonColor);
    resume->onClick().AddListener([pausePanel] { SetShown(pausePanel, false); });
    resume->onClick().AddListener(pauser, &GamePauser::pauseButtonClicked);
    engine::Button* toHome = TextButton(objects::kPauseHomeButton, paused, values.homeButton, Localization::GetTranslation("Home"),
                                        values, values.buttonColor);
    toHome->onClick().AddListener(screen, &GUIManager::quitGame);
    paused->SetActive(false);

    // ---- the banner ----
    GameObject* banner = Boxed("Banner", root, values.banner);
    Backing(banner, values.bannerColor, false);
    screen->bannerIcon = Backing(Boxed("BannerIcon", banner, values.bannerIcon), ink, false);
    screen->bannerText = Label(Boxed("BannerText", banner, values.bannerText), "", values.labelFontSize, ink);
    banner->SetActive(false);

    // ---- the results ----
    GameObject* results = Panel(objects::kResultsPanel, root);
    Backing(results, values.panelTint, false);
    screen->resultsPanel = results;
    Label(Boxed("ScoreLabel", results, values.scoreLabel), Localization::GetTranslation("Score"), values.labelFontSize,
          ink);
    GameObject* score = Boxed(objects::kResultScore, results, values.resultScore);
    Label(score, "0", values.resultFontSize, ink);
    screen->resultScoreCounter = score->AddComponent<TextNumberCountAnimator>();
    // Inactive within a panel that is itself inactive. Turning the results on shows the labels and
    // the Kolo count, but the score, the high score and the replay area each stay hidden until
    // activated on their own.
    score->SetActive(false);
    Label(Boxed("KoloLabel", results, values.koloLabel), Localization::GetTranslation("Kolo"), values.labelFontSize,
          values.koloColor);
    GameObject* resultKolo = Boxed("ResultKolo", results, values.resultKolo);
    Label(resultKolo, "0", values.resultFontSize, values.koloColor);
    screen->resultKoloCounter = resultKolo->AddComponent<TextNumberCountAnimator>();
    GameObject* best = Boxed("HighScore", results, values.highScore);
    screen->highScoreText = Label(best, "", values.labelFontSize, ink);
    best->SetActive(false);
    GameObject* again = Boxed(objects::kRestartTouchArea, results, values.restartTouchArea);
    // The only part of the results that takes presses; the panel's own tint lets them through.
    Backing(again, values.buttonColor, true);
    Caption(again, Localization::GetTranslation("TapToPlayAgain"), values.buttonFontSize, ink);
    screen->restartTouchArea = again->AddComponent<SimpleTouchAreaButton>();
    again->SetActive(false);
    results->SetActive(false);

    // ---- leaving: the quit question, the panels of other screens ----
    GameObject* quit = Panel(objects::kQuitPanel, root);
    Backing(quit, values.panelTint, true);
    Backing(Boxed("Card", quit, values.quitCard), values.cardColor, false);
    Label(Boxed("Question", quit, values.quitQuestion), Localization::GetTranslation("QuitQuestion"),
          values.labelFontSize, ink);
    TextButton("YesButton", quit, values.quitYes, Localization::GetTranslation("Yes"), values, values.buttonColor)
        ->onClick()
        .AddListener(screen, &GUIManager::quitApplication);
    const engine::Ref<GameObject> quitPanel = quit;
    engine::Button* stay =
        TextButton(objects::kQuitNoButton, quit, values.quitNo, Localization::GetTranslation("No"), values, values.buttonColor);
    // Hiding the panel stands outside the null check, so No closes the question even without a
    // manager. With one, the back-button stack is popped after the panel is hidden.
    stay->onClick().AddListener([s = engine::Ref<GUIManager>(screen), quitPanel] {
        SetShown(quitPanel, false);
        if (GUIManager* m = s.get()) m->popBackButtonsStack(true);
    });
    quit->SetActive(false);
    screen->quitPanel = quit;
    // The No button doubles as the panel's close button, so closing through it runs the listener
    // above and keeps the panel and the stack in step.
    screen->quitPanelCloseButton = stay;

    // The first opening's content comes later; the rate prompt's is the menus' (FullGameMenus).
    for (auto [slot, name] : {std::pair{&screen->firstOpeningPanel, objects::kFirstOpeningPanel.data()},
                              std::pair{&screen->rateUsPanel, "RateUsPanel"}}) {
        // Each pair joins the address of a manager field to a panel name, so one body fills both
        // fields. The names travel as plain character pointers, so each must end in a null
        // character. The panels are empty, but give the manager an object to refer to.
        GameObject* panel = Panel(name, root);
        panel->SetActive(false);
        *slot = panel;
    }
    screen->videoPlayerManager = GameObject::Create("VideoPlayerManager")->AddComponent<VideoPlayerManager>();
    return screen;
}

}  // namespace tovrin::scenes
