#include "scenes/FullGameSaveMe.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/hud/GameOverCheckpointInfo.h"
#include "game/levels/Level1GameManager.h"
#include "game/media/Ads.h"
#include "game/hud/GUIManager.h"
#include "game/shop/NotEnoughCurrencyPanel.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

// A play symbol needs no words in any of the four languages.
constexpr std::string_view kVideoCaption = "\u25B6";

// A button with its caption over the whole of it; the caption is returned.
engine::Text* CaptionedButton(std::string_view name, GameObject* parent, const ScreenBox& box,
                              const engine::Color& color, std::string_view caption, int fontSize,
                              const engine::Color& ink, engine::Button** button) {
    GameObject* g = Boxed(name, parent, box);
    Backing(g, color, true);
    *button = g->AddComponent<engine::Button>();
    return Label(Panel("Caption", g), caption, fontSize, ink);
}

// The checkpoint's progress while the offer is up, refreshed each time the panel opens.
void BuildCheckpointInfo(const FullGameValues::SaveMe& values, const FullGameValues::Screen& screen,
                         GameObject* panel) {
    GameObject* holder = Boxed(objects::kSaveMeCheckpointInfo, panel, values.checkpointInfo);
    auto* info = holder->AddComponent<GameOverCheckpointInfo>();
    info->hintAnimator = holder->AddComponent<ScaffoldingAnimationManager>();
    auto* icon = Boxed("CheckpointIcon", holder, values.checkpointIcon)->AddComponent<engine::Image>();
    icon->raycastTarget(false);
    info->checkpointIcon = icon;
    info->progressText = Label(Boxed("CheckpointCount", holder, values.checkpointCount), "0",
                               screen.labelFontSize, screen.koloColor);
    info->targetText = Label(Boxed("CheckpointTarget", holder, values.checkpointTarget), "0",
                             screen.labelFontSize, screen.textColor);
    info->progressSlider = PercentBar("CheckpointBar", holder, values.checkpointBar, true);
}

void BuildSaveMePanel(const FullGameValues::SaveMe& values, const FullGameValues::Screen& screen,
                      GameObject* canvas, Level1GameManager* driver) {
    GameObject* panel = Panel(objects::kSaveMePanel, canvas);
    Backing(panel, values.panelTint, true);
    driver->mSaveMePanel = panel;

    BuildCheckpointInfo(values, screen, panel);

    engine::Button* gems = nullptr;
    driver->mSaveMePriceText = CaptionedButton(objects::kSaveMeGemButton, panel, values.gemButton,
                                               values.gemButtonColor, "", values.priceFontSize, screen.textColor, &gems);
    gems->onClick().AddListener(driver, &Level1GameManager::OnGameOverSaveGem);

    engine::Button* video = nullptr;
    CaptionedButton(objects::kSaveMeVideoButton, panel, values.videoButton, values.videoButtonColor, kVideoCaption,
                    screen.buttonFontSize, screen.textColor, &video);
    video->onClick().AddListener(driver, &Level1GameManager::OnGameOverWatchAdClicked);
    driver->mWatchAdButton = video;

    auto* slider = Boxed(objects::kSaveMeSlider, panel, values.slider)->AddComponent<engine::Slider>();
    slider->maxValue(values.sliderMax);
    slider->value(values.sliderMax);
    // It only shows the time left; a drag must not buy more.
    slider->interactable(false);
    driver->mSaveMeSlider = slider;

    panel->SetActive(false);
}

void BuildNotice(const FullGameValues::SaveMe& values, const FullGameValues::Screen& screen, GameObject* canvas,
                 Level1GameManager* driver) {
    GameObject* noticeObject = Panel(objects::kNotEnoughCurrencyPanel, canvas);
    Backing(noticeObject, screen.panelTint, true);
    Backing(Boxed("Card", noticeObject, values.noticeCard), screen.cardColor, false);
    auto* notice = noticeObject->AddComponent<NotEnoughCurrencyPanel>();
    notice->mMessageText =
        Label(Boxed("Message", noticeObject, values.noticeMessage), "", screen.labelFontSize, screen.textColor);
    engine::Button* no = nullptr;
    CaptionedButton(objects::kNotEnoughCurrencyNoButton, noticeObject, values.noticeNo, screen.buttonColor,
                    Localization::GetTranslation("No"), screen.buttonFontSize, screen.textColor, &no);
    no->onClick().AddListener(notice, &NotEnoughCurrencyPanel::OnNoClicked);
    // The handler only tells the caller; the button also puts the notice away.
    GUIManager* gui = driver->mGUIManager.get();
    no->onClick().AddListener([n = engine::Ref<GameObject>(noticeObject), g = engine::Ref<GUIManager>(gui)] {
        if (GameObject* panel = n.get()) panel->SetActive(false);
        if (GUIManager* screen = g.get()) screen->popBackButtonsStack(true);
    });
    notice->guiManager = gui;
    notice->noButton = no;
    driver->mNotEnoughCurrencyPanel = notice;
    noticeObject->SetActive(false);
}

// The crash clip and the swallow sound; their sources sit on the runner.
void BuildGameOverSounds(const FullGameValues::SaveMe& values, WorldAudioManager* audio) {
    audio->crashClip = engine::AudioClip::Create("Crash", values.crashClipSeconds);
    audio->swallowClips.push_back(engine::AudioClip::Create("Swallow", values.swallowClipSeconds));
}

}  // namespace

void BuildSaveMe(const FullGameValues::SaveMe& values, const FullGameValues::Screen& screen,
                 const SaveMeHooks& hooks) {
    auto* driver = hooks.runManager->GetComponent<Level1GameManager>();
    BuildSaveMePanel(values, screen, hooks.canvas, driver);
    BuildNotice(values, screen, hooks.canvas, driver);
    auto* ads = GameObject::Create("Ads")->AddComponent<Ads>();
    ads->resultDelay = values.adResultSeconds;
    driver->mAds = ads;
    if (hooks.audio) BuildGameOverSounds(values, hooks.audio);
}

}  // namespace tovrin::scenes
