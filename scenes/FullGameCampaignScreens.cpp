/*
 * Builds the campaign's menus and HUD parts and ties them to checkpoints found through the
 * driver's level list. BuildCampaignScreens makes the shared parts first (options panel, complete
 * button, checkpoint display), because the checkpoints are then given references to them. The two
 * menu panels follow, both made by MenuPanel and both shut through ClosePanel before a run starts.
 * The driver's levels and the screen's HUD panel, home panel and movie player must be set by then,
 * since they are read during the build. Click handlers that outlive the build hold engine::Ref
 * values and test them when clicked.
 */
#include "scenes/FullGameCampaignScreens.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/checkpoints/FreeRunnerCheckPoint.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/levels/CampaignLevel.h"
#include "game/levels/CampaignProgress.h"
#include "game/levels/CheckPointStausOnLevelSelect.h"
#include "game/levels/CompleteLevelButton.h"
#include "game/levels/FreeRunnerEnvUnlock.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/LevelSelectButton.h"
#include "game/levels/ObjectiveToggle.h"
#include "game/media/VideoPlayerManager.h"
#include "game/powerups/PowerUp.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

engine::Text* BoxedLabel(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text,
                         int size, const engine::Color& color) {
    return Label(Boxed(name, parent, box), text, size, color);
}

// The phrase is a translation key, so the number goes in after the lookup and each language can
// place it where its own wording needs it.
std::string Numbered(std::string_view phrase, int n) {
    return platform::FormatPhrase(Localization::GetTranslation(phrase), {std::to_string(n)});
}

// Hides a menu panel opened with its back button on the back key, and takes the button off.
void ClosePanel(const engine::Ref<GameObject>& panel, const engine::Ref<GUIManager>& gui) {
    // The early return keeps the back-button stack in step with what is open. Without it, a second
    // close would pop an entry that belongs to some other panel.
    GameObject* g = panel.get();
    if (!g || !g->activeSelf()) return;
    g->SetActive(false);
    if (GUIManager* m = gui.get()) m->popBackButtonsStack(true);
}

// The box is a copy, so the caller's first box stays unchanged as the base for later rows. Lower
// rows have smaller y: from y 300 with a step of 120, two steps give 60.
ScreenBox Below(ScreenBox box, float steps, float step) {
    box.y -= steps * step;
    return box;
}

// A panel in front of the home screen, closed by its back button (or the back key, while it is
// up); opened over everything by a home button.
GameObject* MenuPanel(std::string_view name, std::string_view titlePhrase, std::string_view openButton,
                      const ScreenBox& openBox, GameObject* home, GameObject* canvas, GUIManager* gui,
                      const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen) {
    GameObject* panel = Panel(name, canvas);
    Backing(panel, values.menuTint, true);
    BoxedLabel("Title", panel, values.menuTitle, Localization::GetTranslation(titlePhrase), screen.labelFontSize,
               screen.textColor);
    // The handlers below run long after this function returns, so they capture references that can
    // be tested, not the raw pointers.
    const engine::Ref<GameObject> shown = panel;
    const engine::Ref<GUIManager> screenManager = gui;
    engine::Button* back = TextButton(std::string(name) + "Back", panel, values.backButton,
                                      Localization::GetTranslation("Back"), screen.buttonFontSize, screen.buttonColor,
                                      screen.textColor);
    back->onClick().AddListener([shown, screenManager] { ClosePanel(shown, screenManager); });
    TextButton(openButton, home, openBox, Localization::GetTranslation(titlePhrase), screen.buttonFontSize,
               screen.buttonColor, screen.textColor)
        ->onClick()
        .AddListener([shown, screenManager, b = engine::Ref<engine::Button>(back)] {
            // Opens only a panel that is hidden, so a repeated click doesn't open it twice. The
            // back button goes along with the panel because ClosePanel later pops it from the
            // stack; open and close must stay paired.
            if (GUIManager* m = screenManager.get(); m && shown && !shown->activeSelf()) m->OpenPanel(shown.get(), b.get());
        });
    // Must start hidden, because the home button's handler ignores a panel that is already active.
    panel->SetActive(false);
    return panel;
}

// The power-up choice: the free bone, then five paid kinds with their lock and price.
EscapeCheckPointOptionsManager* BuildOptionsPanel(const FullGameValues::CampaignScreens& values,
                                                  const FullGameValues::Screen& screen, GameObject* canvas,
                                                  Level1GameManager* driver) {
    // Names stand in option order, and options count from one: option 3 reads entry 2, "Egg". The
    // same offset picks the button's object name, so a change of order has to be made in both
    // lists.
    static constexpr std::array<std::string_view, EscapeCheckPointOptionsManager::kOptions> kNames = {
        "Bone", "DashPotion", "Egg", "Feather", "Fire", "Lightning"};
    GameObject* panelObject = Panel(objects::kEscapeOptionsPanel, canvas);
    Backing(panelObject, values.menuTint, true);
    auto* panel = panelObject->AddComponent<EscapeCheckPointOptionsManager>();
    BoxedLabel("Title", panelObject, values.menuTitle, Localization::GetTranslation("ChoosePowerUp"),
               screen.labelFontSize, screen.textColor);
    panel->koloText = BoxedLabel("KoloBalance", panelObject, values.koloBalance, "0", screen.labelFontSize,
                                 screen.koloColor);
    panel->gemText = BoxedLabel("GemBalance", panelObject, values.gemBalance, "0", screen.labelFontSize,
                                values.gemColor);
    panel->notEnoughCurrencyPanel = driver->mNotEnoughCurrencyPanel;
    // These four tables let the loop fill the panel's numbered fields by slot. They hold the paid
    // options, one fewer than kOptions; adding an option means adding a field and an entry to each
    // table, or the slot runs past their end.
    const std::array<engine::Ref<engine::Button>*, 5> buttons = {&panel->optionButton1, &panel->optionButton2,
                                                                 &panel->optionButton3, &panel->optionButton4,
                                                                 &panel->optionButton5};
    const std::array<engine::Ref<engine::Image>*, 5> locks = {&panel->lockImage1, &panel->lockImage2,
                                                              &panel->lockImage3, &panel->lockImage4,
                                                              &panel->lockImage5};
    const std::array<engine::Ref<GameObject>*, 5> prices = {&panel->priceGroup1, &panel->priceGroup2,
                                                            &panel->priceGroup3, &panel->priceGroup4,
                                                            &panel->priceGroup5};
    const std::array<engine::Ref<engine::Text>*, 5> priceTexts = {&panel->priceText1, &panel->priceText2,
                                                                  &panel->priceText3, &panel->priceText4,
                                                                  &panel->priceText5};
    for (int option = 1; option <= EscapeCheckPointOptionsManager::kOptions; ++option) {
        // Options fill the grid row by row. With three columns, option 5 has offset 4 and lands in
        // column 1, row 1, both counted from zero. The column count must be at least 1, as it is a
        // divisor.
        const int column = (option - 1) % values.optionColumns;
        const int row = (option - 1) / values.optionColumns;
        ScreenBox box = Below(values.firstOption, static_cast<float>(row), values.optionStep.y);
        box.x += static_cast<float>(column) * values.optionStep.x;
        engine::Button* button =
            TextButton(objects::kEscapeOptionButtons[option - 1], panelObject, box,
                       Localization::GetTranslation(kNames[static_cast<std::size_t>(option - 1)]),
                       screen.buttonFontSize, option == 1 ? values.freeOptionColor : screen.buttonColor,
                       screen.textColor);
        // The option number is captured by value, so each button reports its own number and not
        // the loop's last one. It is the one-based number that the panel receives.
        button->onClick().AddListener([p = engine::Ref<EscapeCheckPointOptionsManager>(panel), option] {
            if (EscapeCheckPointOptionsManager* m = p.get()) m->onKoloMeterPowerupSelected(option);
        });
        // The free option gets a working button but no lock, no price and no field on the panel.
        // The numbered fields are therefore shifted by one: option 2 goes to slot 0, which is
        // optionButton1, and option 6 to slot 4, optionButton5.
        if (option == 1) continue;
        const std::size_t slot = static_cast<std::size_t>(option - 2);
        *buttons[slot] = button;
        GameObject* price = Boxed("Price", button->gameObject(), values.optionPrice);
        Backing(price, values.gemColor, false);
        *prices[slot] = price;
        *priceTexts[slot] = Label(Panel("PriceText", price), "", screen.labelFontSize, screen.textColor);
        *locks[slot] = Backing(Panel("Lock", button->gameObject()), values.lockTint, false);
    }
    // Hidden only after its parts are in place; the checkpoints that hold a reference to the panel
    // decide when it is shown.
    panelObject->SetActive(false);
    return panel;
}

// The click handler is a component on the button's own object, so the two live and die together.
// The button starts hidden, and the returned pointer is what the escape checkpoints receive to
// work with it.
engine::Button* BuildCompleteButton(const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen,
                                    GUIManager* gui) {
    GameObject* hud = gui->hudPanel.get();
    engine::Button* button = TextButton(objects::kCompleteLevelButton, hud, values.completeButton,
                                        Localization::GetTranslation("CompleteLevel"), screen.buttonFontSize,
                                        values.completeColor, screen.textColor);
    auto* complete = button->gameObject()->AddComponent<CompleteLevelButton>();
    button->onClick().AddListener(complete, &CompleteLevelButton::onClick);
    button->gameObject()->SetActive(false);
    return button;
}

// The checkpoint in progress on the HUD: its picture, the count and the target. Every
// checkpoint of the scene shows itself here when it begins.
struct CheckPointDisplay {
    // Holds plain pointers, because it serves only as a carrier during the build; the checkpoints
    // keep their own references. The hint is left out of WireTo, since the free run alone uses it.
    engine::Image* icon = nullptr;
    engine::Text* count = nullptr;
    engine::Text* target = nullptr;
    engine::Image* hint = nullptr;  // the free run switches it off
    // Points the checkpoint at the shared widgets without changing what they show. As all
    // checkpoints write to the same picture and texts, what is on screen belongs to the one that
    // wrote last.
    void WireTo(CheckPoint& checkPoint) const {
        checkPoint.iconImage = icon;
        checkPoint.countText = count;
        checkPoint.targetText = target;
    }
};

// The count starts at "0" and the target empty, so the display has no target text until a
// checkpoint supplies one. The target uses half the counter's font size.
CheckPointDisplay BuildCheckPointDisplay(const FullGameValues::CampaignScreens& values,
                                         const FullGameValues::Screen& screen, GUIManager* gui) {
    GameObject* box = Boxed("CheckPointDisplay", gui->hudPanel.get(), values.checkPointDisplay);
    CheckPointDisplay d;
    d.hint = Backing(box, screen.counterBacking, false);
    d.icon = Backing(Boxed("Icon", box, values.checkPointIcon), screen.textColor, false);
    d.count = BoxedLabel("Count", box, values.checkPointCount, "0", screen.counterFontSize, screen.textColor);
    d.target = BoxedLabel("Target", box, values.checkPointTarget, "", screen.counterFontSize / 2, screen.textColor);
    return d;
}

// Built on the first call and then shared by the ticks' animators. It is handed out as const, so
// one tick can't alter the states of another.
std::shared_ptr<const engine::AnimatorController> CelebrationStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>("CheckPointCelebration");
        c->AddState("Celebrate", 1.0f, false);
        return c;
    }();
    return states;
}

// The tile's checkpoint row: a tick and the done and target texts of each checkpoint.
void BuildCheckPointRow(const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen,
                        GameObject* tile, CampaignLevel* level) {
    // Stops at whichever is smaller, the level's checkpoints or the columns the tile has room for;
    // checkpoints beyond that get no tick and no status. With a step of 80, the third one sits 160
    // to the right of the first.
    for (std::size_t i = 0; i < level->checkPoints.size() && i < values.checkPointColumns; ++i) {
        const float dx = static_cast<float>(i) * values.checkPointStep;
        ScreenBox tickBox = values.tick;
        tickBox.x += dx;
        GameObject* tick = Boxed("Tick" + std::to_string(i), tile, tickBox);
        Backing(tick, values.lockTint, false);
        // The tick reports progress and takes no input from the player. Its animator is created
        // switched off, so the celebration doesn't play as soon as the tile appears.
        tick->AddComponent<engine::Toggle>()->interactable(false);
        tick->AddComponent<engine::Animator>(CelebrationStates())->enabled(false);
        tick->AddComponent<ObjectiveToggle>()->mCheckPointIndex = static_cast<int>(i);
        ScreenBox statusBox = values.checkPointStatus;
        statusBox.x += dx;
        GameObject* status = Boxed("Status" + std::to_string(i), tile, statusBox);
        auto* tileStatus = status->AddComponent<CheckPointStausOnLevelSelect>();
        // The escape is recognised by its type, not by its place in the list, so reordering the
        // checkpoints doesn't break this flag.
        tileStatus->mShowEscape = dynamic_cast<EscapeCheckPoint*>(level->checkPoints[i].get()) != nullptr;
        tileStatus->mCheckPoint = level->checkPoints[i];
        tileStatus->mLevel = level;
        // Splits the status box into two halves, in coordinates of the status object itself. For a
        // height of 60, the target text takes y 0 and the done text y 30, each 30 high.
        ScreenBox half{0, 0, statusBox.width, statusBox.height / 2};
        tileStatus->mTargetText = BoxedLabel("Target", status, half, "", screen.counterFontSize / 2, screen.textColor);
        half.y = statusBox.height / 2;
        tileStatus->mProgressText = BoxedLabel("Done", status, half, "", screen.counterFontSize / 2, screen.textColor);
    }
}

// Builds three tiles however many levels the driver has. Tile numbers count from one, as do the
// phrases and startGame, while mLevelIndex and the driver's list count from zero.
void BuildLevelSelect(const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen,
                      GameObject* canvas, GUIManager* gui, Level1GameManager* driver) {
    GameObject* home = gui->homePanel.get();
    GameObject* panel = MenuPanel(objects::kLevelSelectPanel, "Levels", objects::kOpenLevelSelectButton,
                                  values.openLevelSelect, home, canvas, gui, values, screen);
    auto* campaign = Boxed("CampaignProgress", panel, values.campaignShare)->AddComponent<CampaignProgress>();
    campaign->mPercentText = BoxedLabel("Percent", campaign->gameObject(), values.campaignPercent, "",
                                        screen.labelFontSize, screen.textColor);
    campaign->mProgressSlider = PercentBar("Slider", campaign->gameObject(), values.campaignSlider, false);
    const engine::Ref<GameObject> shown = panel;
    for (int n = 1; n <= 3; ++n) {
        // The size is checked before the list is read. A short list, an empty entry or a level of
        // another type all give null, and the tile is then still built but can't be played.
        auto* level = n <= static_cast<int>(driver->mLevels.size())
                          ? dynamic_cast<CampaignLevel*>(driver->mLevels[static_cast<std::size_t>(n - 1)].get())
                          : nullptr;
        GameObject* tile = Boxed("LevelTile" + std::to_string(n), panel,
                                 Below(values.firstTile, static_cast<float>(n - 1), values.tileStep));
        Backing(tile, values.tileColor, false);
        auto* button = tile->AddComponent<LevelSelectButton>();
        // For the second tile, n is 2: the index is 1, the movie is "tovrinLevel2Intro.m4v" and
        // the play button calls startGame(2).
        button->mLevelIndex = n - 1;
        button->mVideoName = "tovrinLevel" + std::to_string(n) + "Intro.m4v";
        button->mVideoPlayerManager = gui->videoPlayerManager;
        // Two views share the tile, and the tile's component gets both so that it can switch
        // between them. What belongs to a playable level must hang under "Open"; a control put on
        // the tile itself would show in the locked state too.
        GameObject* open = Panel("Open", tile);
        GameObject* locked = Panel("Locked", tile);
        button->mUnlockedView = open;
        button->mLockedView = locked;
        Label(locked, Numbered("StartLevel", n) + " - " + Localization::GetTranslation("Locked"), screen.labelFontSize,
              screen.textColor);
        BoxedLabel("Name", open, values.tileName, Numbered("StartLevel", n), screen.labelFontSize, screen.textColor);
        button->mProgressText =
            BoxedLabel("Progress", open, values.tileProgress, "", screen.labelFontSize, screen.textColor);
        button->mProgressSlider = PercentBar("Slider", open, values.tileSlider, false);
        engine::Button* play = TextButton(objects::kLevelTilePlayButtons[n - 1], open, values.tilePlay,
                                          Localization::GetTranslation("Play"), screen.buttonFontSize,
                                          screen.buttonColor, screen.textColor);
        // Without a level behind it, the button stays visible but can't start a run.
        play->interactable(level != nullptr);
        // The panel is closed before the game starts, which also takes its back button off the
        // stack. In the other order, the run would begin with the menu still open and its button
        // still on the back key.
        play->onClick().AddListener([s = engine::Ref<GUIManager>(gui), shown, n] {
            ClosePanel(shown, s);
            if (GUIManager* m = s.get()) m->startGame(n);
        });
        TextButton("Video", open, values.tileVideo, "\u25B6", screen.buttonFontSize, screen.buttonColor,
                   screen.textColor)
            ->onClick()
            .AddListener(button, &LevelSelectButton::playVideo);
        // The null test matters here, because the row builder reads the level's checkpoints
        // straight away. The row goes under the open view, so it disappears with it when the tile
        // is locked.
        if (n == 1 && level) BuildCheckPointRow(values, screen, open, level);
    }
}

// Reuses the level tiles' boxes, so moving those in the values moves both panels. The environments
// aren't looked up here, and each tile carries just its number.
void BuildFreeRunnerPanel(const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen,
                          GameObject* canvas, GUIManager* gui) {
    GameObject* panel = MenuPanel(objects::kFreeRunnerPanel, "FreeRun", objects::kOpenFreeRunnerButton,
                                  values.openFreeRunner, gui->homePanel.get(), canvas, gui, values, screen);
    const engine::Ref<GameObject> shown = panel;
    for (int n = 1; n <= 3; ++n) {
        GameObject* tileObject = Boxed("EnvironmentTile" + std::to_string(n), panel,
                                       Below(values.firstTile, static_cast<float>(n - 1), values.tileStep));
        Backing(tileObject, values.tileColor, false);
        auto* tile = tileObject->AddComponent<FreeRunnerEnvUnlock>();
        // One-based, unlike mLevelIndex on the level tiles, and the same number that
        // startFreeRunner receives from this tile's button.
        tile->ENV_INDEX = n;
        BoxedLabel("Name", tileObject, values.tileName, Numbered("StartFreeRun", n), screen.labelFontSize,
                   screen.textColor);
        engine::Button* select = TextButton(objects::kEnvironmentSelectButtons[n - 1], tileObject, values.tilePlay,
                                            Localization::GetTranslation("Play"), screen.buttonFontSize,
                                            screen.buttonColor, screen.textColor);
        select->onClick().AddListener([s = engine::Ref<GUIManager>(gui), shown, n] {
            ClosePanel(shown, s);
            if (GUIManager* m = s.get()) m->startFreeRunner(n);
        });
        // The tile's component gets the button and the text telling how to unlock it, so it can
        // change them with the state of the environment. The text stands where a level tile shows
        // its progress.
        tile->mSelectButton = select;
        tile->mUnlockLevelText = BoxedLabel("HowToUnlock", tileObject, values.tileProgress,
                                            Numbered("WinLevelToUnlock", n), screen.labelFontSize, screen.textColor);
    }
}

}  // namespace

// Call once, after the levels are in the driver's list and the in-run screen has its panels. A
// level added to the driver later gets no display, options panel or complete button from here.
void BuildCampaignScreens(const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen,
                          const CampaignHooks& hooks) {
    auto* driver = hooks.runManager->GetComponent<Level1GameManager>();
    GUIManager* gui = hooks.screen;
    EscapeCheckPointOptionsManager* options = BuildOptionsPanel(values, screen, hooks.canvas, driver);
    engine::Button* complete = BuildCompleteButton(values, screen, gui);
    const CheckPointDisplay display = BuildCheckPointDisplay(values, screen, gui);
    // The first template of the kind wins, and a kind missing from the track gives null, which
    // leaves that reward empty.
    const auto pick = [&](PowerUp::Type type) -> PowerUp* {
        for (const engine::Ref<PowerUp>& p : hooks.pickUps) {
            if (p && p->type == type) return p.get();
        }
        return nullptr;
    };
    // The home screen stands behind the options panel until the run starts; it steps aside.
    GameObject* home = gui->homePanel.get();

    // Entries that aren't campaign levels are passed over, so the driver's list may hold other
    // kinds of level.
    for (const engine::Ref<Level>& ref : driver->mLevels) {
        auto* level = dynamic_cast<CampaignLevel*>(ref.get());
        if (!level) continue;
        for (const engine::Ref<CheckPoint>& entry : level->checkPoints) {
            // Collect checkpoints need nothing but the display; the rest of the loop is for the
            // escape. An empty entry fails the cast as well and is skipped there.
            if (CheckPoint* checkPoint = entry.get()) display.WireTo(*checkPoint);
            auto* escape = dynamic_cast<EscapeCheckPoint*>(entry.get());
            if (!escape) continue;
            escape->optionsPanel = options;
            escape->completeButton = complete;
            escape->checkPointObject = home;
            escape->bonePowerUp = pick(PowerUp::BONE);
            escape->dashPotionPowerUp = pick(PowerUp::DASH_POTION);
            escape->eggPowerUp = pick(PowerUp::EGG);
            escape->featherPowerUp = pick(PowerUp::FEATHER);
            escape->firePowerUp = pick(PowerUp::FIRE);
            escape->lightningPowerUp = pick(PowerUp::LIGHTNING);
        }
    }

    // The free run has a checkpoint of its own on the run manager, outside the levels' lists, so
    // the loop above doesn't reach it and it is wired here. It shares the options panel and the
    // display with the escapes, but gets no complete button.
    auto* free = hooks.runManager->AddComponent<FreeRunnerCheckPoint>();
    display.WireTo(*free);
    free->optionsPanel = options;
    free->checkPointObject = home;
    free->beginHiddenImage = display.hint;
    // Each row ties one kind of power-up to the two fields that hold its template and its picture.
    // Pointers to members let a single loop fill both, so a new reward needs one more row and no
    // new assignments.
    const struct {
        engine::Ref<PowerUp> FreeRunnerCheckPoint::*pickUp;
        std::shared_ptr<engine::Sprite> FreeRunnerCheckPoint::*icon;
        PowerUp::Type type;
        const char* picture;
    } rewards[] = {{&FreeRunnerCheckPoint::bonePowerUp, &FreeRunnerCheckPoint::boneIcon, PowerUp::BONE, "BoneIcon"},
                   {&FreeRunnerCheckPoint::dashPotionPowerUp, &FreeRunnerCheckPoint::dashPotionIcon,
                    PowerUp::DASH_POTION, "DashPotionIcon"},
                   {&FreeRunnerCheckPoint::eggPowerUp, &FreeRunnerCheckPoint::eggIcon, PowerUp::EGG, "EggIcon"},
                   {&FreeRunnerCheckPoint::featherPowerUp, &FreeRunnerCheckPoint::featherIcon, PowerUp::FEATHER,
                    "FeatherIcon"},
                   {&FreeRunnerCheckPoint::firePowerUp, &FreeRunnerCheckPoint::fireIcon, PowerUp::FIRE, "FireIcon"},
                   {&FreeRunnerCheckPoint::lightningPowerUp, &FreeRunnerCheckPoint::lightningIcon, PowerUp::LIGHTNING,
                    "LightningIcon"}};
    for (const auto& r : rewards) {
        free->*r.pickUp = pick(r.type);
        free->*r.icon = engine::Sprite::Create(r.picture, {}, {});
    }
    // The bone is the reward in place until another is chosen. This has to follow the loop, which
    // is what fills boneIcon; placed earlier, it would copy an empty picture.
    free->powerUpTemplate = pick(PowerUp::BONE);
    free->icon = free->boneIcon;

    BuildLevelSelect(values, screen, hooks.canvas, gui, driver);
    BuildFreeRunnerPanel(values, screen, hooks.canvas, gui);
}

}  // namespace tovrin::scenes
