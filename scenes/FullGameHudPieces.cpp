/*
 * Hangs small display components on the in-run canvas and hands them the texts, images and slider
 * they work with. BuildHudPieces is the way in: it builds the pop-up and the information panel
 * straight on the canvas, then looks up the pause and HUD panels by name, so both must be in place
 * before the call. Without a canvas nothing is built, while a missing pause panel costs only the
 * pieces that belong on it. Texts start empty or at "0" as placeholders.
 */
#include "scenes/FullGameHudPieces.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/hud/BreakScore.h"
#include "game/hud/GamePauseCheckpointInfo.h"
#include "game/hud/HUDComponents.h"
#include "game/hud/HUDKoloGemDisplayPanel.h"
#include "game/hud/InformationPanelManager.h"
#include "game/hud/KoloIndicatorText.h"
#include "game/hud/ScoreIndicatorText.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

// Looks at direct children only, not deeper, and returns the first exact match or null when there
// is none.
GameObject* ChildNamed(GameObject* parent, std::string_view name) {
    for (GameObject* child : parent->children()) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

// Takes any range of keyframes, so key lists of different lengths can share it. An empty range
// gives a curve without keys.
engine::AnimationCurve Curve(const auto& keys) {
    engine::AnimationCurve curve;
    for (const engine::Keyframe& key : keys) curve.AddKey(key);
    return curve;
}

// The text and the burst are templates, kept apart from the live scene, while BreakScore itself
// sits on an ordinary object and holds references to both.
void BuildPointsPopUp(const FullGameValues::HudPieces& values, GameObject* canvas) {
    // The text: centred on its point, so the point is where it stands over the obstacle.
    GameObject* text = GameObject::CreateTemplate("PopUpText");
    auto* box = text->AddComponent<engine::RectTransform>();
    // With both anchors on the same corner the box is exactly sizeDelta in size, whatever its
    // parent's size, and its position counts from the parent's lower left corner.
    box->anchorMin({0, 0});
    box->anchorMax({0, 0});
    box->pivot({0.5f, 0.5f});
    box->sizeDelta({values.popUpText.width, values.popUpText.height});
    Label(text, "", values.popUpFontSize, values.popUpColor)->material(engine::Material::Create("PopUpText", "UI/Default"));

    GameObject* burst = GameObject::CreateTemplate("PopUpBurst");
    auto* sparks = burst->AddComponent<engine::ParticleSystem>();
    // Neither looping nor playing on awake, a burst stays still until it is played and then ends
    // by itself. At a rate of 40 over 0.5 seconds it would emit about 20 particles.
    sparks->loop(false);
    sparks->playOnAwake(false);
    sparks->duration(values.burstSeconds);
    sparks->main().startLifetime(values.burstLife);
    sparks->emission().rateOverTime(values.burstRate);

    auto* popUp = GameObject::Create(std::string(objects::kBreakScore))->AddComponent<BreakScore>();
    // The Canvas component must be on the canvas object itself; a parent or child is not searched.
    popUp->hudCanvas = canvas->GetComponent<engine::Canvas>();
    popUp->duration = values.popUpDuration;
    popUp->rise = values.popUpRise;
    popUp->heightOffset = values.popUpHeightOffset;
    popUp->riseCurve = Curve(values.popUpRiseKeys);
    popUp->alphaCurve = Curve(values.popUpAlphaKeys);
    popUp->scaleCurve = Curve(values.popUpScaleKeys);
    popUp->particleTemplate = burst;
    popUp->textTemplate = text;
}

// Built shown, so it is awake and in its instance from the load; it hides before the first frame.
void BuildInformationPanel(const FullGameValues::HudPieces& values, const FullGameValues::Screen& screen,
                           GameObject* canvas) {
    GameObject* panel = Boxed(objects::kInformationPanel, canvas, values.infoPanel);
    auto* backing = panel->AddComponent<engine::Image>();
    backing->color(values.infoPanelColor);
    auto* info = panel->AddComponent<InformationPanelManager>();
    info->messageText = Label(Boxed("Message", panel, values.infoMessage), "", screen.labelFontSize, screen.textColor);
    auto* icon = Boxed("Icon", panel, values.infoIcon)->AddComponent<engine::Image>();
    // The icon is only a picture, so it must not take presses meant for what lies under it.
    icon->raycastTarget(false);
    info->iconImage = icon;
    info->daySprite = engine::Sprite::Create("InfoDayIcon", {0, 0, 64, 64});
    info->nightSprite = engine::Sprite::Create("InfoNightIcon", {0, 0, 64, 64});
    GameObject* ok = Boxed(objects::kInformationPanelOk, panel, values.infoOk);
    ok->AddComponent<engine::Image>()->color(screen.buttonColor);
    auto* okButton = ok->AddComponent<engine::Button>();
    okButton->onClick().AddListener(info, &InformationPanelManager::onOkClicked);
    GameObject* caption = GameObject::Create("Caption", ok);
    auto* captionBox = caption->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the caption exactly as large as its
    // button: on a button of 200 by 60 it is 200 by 60 as well.
    captionBox->anchorMin({0, 0});
    captionBox->anchorMax({1, 1});
    captionBox->sizeDelta({0, 0});
    Label(caption, "OK", screen.buttonFontSize, screen.textColor);
}

// The holder is stretched over the whole pause panel, so the boxes inside it are placed as if they
// were direct children of that panel. It also gives GamePauseCheckpointInfo one object that groups
// all its pieces.
void BuildPauseCheckpointInfo(const FullGameValues::HudPieces& values, const FullGameValues::Screen& screen,
                              GameObject* pausePanel) {
    GameObject* holder = GameObject::Create(std::string(objects::kPauseCheckpointInfo), pausePanel);
    auto* stretch = holder->AddComponent<engine::RectTransform>();
    stretch->anchorMin({0, 0});
    stretch->anchorMax({1, 1});
    stretch->sizeDelta({0, 0});
    auto* info = holder->AddComponent<GamePauseCheckpointInfo>();
    auto* icon = Boxed("CheckpointIcon", holder, values.pauseCheckpointIcon)->AddComponent<engine::Image>();
    icon->raycastTarget(false);
    info->checkpointIcon = icon;
    info->titleText = Label(Boxed("CheckpointTitle", holder, values.pauseCheckpointTitle), "", screen.labelFontSize,
                            screen.textColor);
    info->progressText = Label(Boxed("CheckpointCount", holder, values.pauseCheckpointCount), "0",
                               screen.labelFontSize, screen.koloColor);
    info->targetText = Label(Boxed("CheckpointTarget", holder, values.pauseCheckpointTarget), "0",
                             screen.labelFontSize, screen.textColor);
    info->progressSlider = PercentBar("CheckpointBar", holder, values.pauseCheckpointBar, true);
    // Two thirds of the label size, so 30 becomes 20. Multiplying first matters for whole numbers,
    // where 2 / 3 alone would be 0.
    info->descriptionText = Label(Boxed("CheckpointDescription", holder, values.pauseCheckpointDescription), "",
                                  screen.labelFontSize * 2 / 3, screen.textColor);
}

// The Kolo and score components are put on the same object as their Text and are given no
// reference to it, so they must stay together. The gem panel is handed its text explicitly.
void BuildPauseTexts(const FullGameValues::HudPieces& values, const FullGameValues::Screen& screen,
                     GameObject* pausePanel) {
    Label(Boxed(objects::kPauseRunKolo, pausePanel, values.pauseRunKolo), "0", screen.labelFontSize, screen.koloColor)
        ->gameObject()
        ->AddComponent<KoloIndicatorText>();
    Label(Boxed(objects::kPauseRunScore, pausePanel, values.pauseRunScore), "0", screen.labelFontSize,
          screen.textColor)
        ->gameObject()
        ->AddComponent<ScoreIndicatorText>();
    GameObject* gems = Boxed(objects::kPauseGems, pausePanel, values.pauseGems);
    engine::Text* gemText = Label(gems, "0", screen.labelFontSize, screen.textColor);
    gems->AddComponent<HUDKoloGemDisplayPanel>()->gemBalanceText = gemText;
}

}  // namespace

void BuildHudPieces(const FullGameValues::HudPieces& values, const FullGameValues::Screen& screen,
                    GameObject* canvas) {
    // Every piece hangs from the canvas, so there is nothing useful to build without it.
    if (!canvas) {
        engine::Debug::LogError("FullGame: no in-run canvas; no pop-ups, information panel or pause texts");
        return;
    }
    // These two need only the canvas and are built even when the pause panel is missing.
    BuildPointsPopUp(values, canvas);
    BuildInformationPanel(values, screen, canvas);
    if (GameObject* pausePanel = ChildNamed(canvas, objects::kPausePanel)) {
        BuildPauseCheckpointInfo(values, screen, pausePanel);
        BuildPauseTexts(values, screen, pausePanel);
    } else {
        engine::Debug::LogError("FullGame: no pause panel; its run texts are left out");
    }
    // A canvas without a HUD panel simply goes without HUDComponents.
    if (GameObject* hud = ChildNamed(canvas, objects::kHudPanel)) hud->AddComponent<HUDComponents>();
}

}  // namespace tovrin::scenes
