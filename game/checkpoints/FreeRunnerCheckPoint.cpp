/*
 * Sets up a free run: it opens the power-up choice, keeps the drop and picture that were chosen,
 * and clears the count display when the run begins. ShowOptions raises the panel, SelectReward
 * stores the answer and closes it, and Begin prepares the in-run display. Unlike the escape's,
 * this Begin starts no counting routine and signs up for no run events.
 */
#include "game/checkpoints/FreeRunnerCheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUp.h"
#include "platform/Localization.h"

namespace tovrin {

void FreeRunnerCheckPoint::Start() {
    // Copies what GameManager::Awake stored, so the manager has to be awake before this runs;
    // otherwise the copy is whatever the static held until then.
    gameManager = GameManager::instance;
    description = platform::Localization::GetTranslation("FreeRunnerReward");
}

void FreeRunnerCheckPoint::RemapReferences(const engine::CloneMap& map) {
    CheckPoint::RemapReferences(map);
    map.MapAll(bonePowerUp, dashPotionPowerUp, eggPowerUp, featherPowerUp, firePowerUp, lightningPowerUp,
               optionsPanel, checkPointObject, beginHiddenImage, gameManager);
}

void FreeRunnerCheckPoint::Begin() {
    ResetIconDisplay();
    HideCountTexts();
    if (engine::Image* image = beginHiddenImage.get()) image->enabled(false);
}

void FreeRunnerCheckPoint::ShowOptions() {
    if (engine::GameObject* object = checkPointObject.get()) object->SetActive(false);
    EscapeCheckPointOptionsManager* panel = optionsPanel.get();
    if (!panel) {
        engine::Debug::WarnFor(*this, "no options panel; the free run cannot be chosen");
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->RefreshOptions();
}

void FreeRunnerCheckPoint::SelectReward(int powerUpKind) {
    // Sets the drop and its picture together, so that the display keeps matching what is dropped.
    const auto choose = [this](const engine::Ref<PowerUp>& pickUp, const std::shared_ptr<engine::Sprite>& picture) {
        powerUpTemplate = pickUp;
        icon = picture;
    };
    switch (powerUpKind) {
        case PowerUp::LIGHTNING: choose(lightningPowerUp, lightningIcon); break;
        case PowerUp::FIRE: choose(firePowerUp, fireIcon); break;
        case PowerUp::BONE: choose(bonePowerUp, boneIcon); break;
        case PowerUp::FEATHER: choose(featherPowerUp, featherIcon); break;
        case PowerUp::EGG: choose(eggPowerUp, eggIcon); break;
        case PowerUp::DASH_POTION: choose(dashPotionPowerUp, dashPotionIcon); break;
        default: break;  // steam and unknown kinds keep the scene's (or an earlier) choice
    }
    // Has to follow the switch, because icon may just have changed there.
    RefreshIcon();
    if (EscapeCheckPointOptionsManager* panel = optionsPanel.get()) panel->gameObject()->SetActive(false);
}

void FreeRunnerCheckPoint::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, optionsPanel, "no options panel: the free run cannot be chosen");
    const engine::Ref<PowerUp>* kinds[] = {&bonePowerUp, &dashPotionPowerUp, &eggPowerUp,
                                           &featherPowerUp, &firePowerUp, &lightningPowerUp};
    // One message stands for any number of missing templates; the loop stops at the first.
    for (const auto* kind : kinds) {
        if (!*kind) {
            out.emplace_back("a power-up template of the options is missing: that choice drops nothing");
            break;
        }
    }
}

}  // namespace tovrin
