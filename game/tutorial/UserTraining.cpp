/*
 * Shows and retires the bone hints in answer to run events. Start finds the managers by tag,
 * registers for bones, taps and run starts, and loads which hints are already done.
 * OnBoneCollected switches the tap text on, and OnTap hides a visible text and stores its hint as
 * done.
 */
#include "game/tutorial/UserTraining.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {
namespace {

constexpr int kDoubleTap = 2;

// Tests the object's own active flag, so an unset text counts as not shown and OnTap can then use
// the reference without another check.
bool Shown(const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.get();
    return t && t->gameObject()->activeSelf();
}

}  // namespace

void UserTraining::Start() {
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
        runManager = controller->GetComponent<GameManager>();
        powerUpManager = controller->GetComponent<PowerUpManager>();
    }
    if (GameManager* manager = runManager.get()) {
        manager->AddBoneCollectedListener(this);
        manager->AddTapListener(this);
        manager->AddRunStartedListener(this);
    } else {
        engine::Debug::WarnFor(*this, "no run manager tagged GameController; the bone hints never change");
    }
    boneTapHintDone = SharedPreferences::GetBoneTapTrainingComplete();
    boneDoubleTapHintDone = SharedPreferences::GetBoneDoubleTapTrainingComplete();
}

void UserTraining::RemapReferences(const engine::CloneMap& map) { map.MapAll(tapHintText, doubleTapHintText); }

void UserTraining::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, tapHintText, "no tap hint text: a bone pick-up shows no tap hint");
    engine::ReportUnset(out, doubleTapHintText, "no double-tap hint text: the double-tap hint is never hidden");
}

void UserTraining::OnBoneCollected() {
    if (boneTapHintDone) return;
    if (engine::Text* text = tapHintText.get()) text->gameObject()->SetActive(true);
}

// The two checks are independent. With both texts showing, a tap count of 1 retires the tap hint
// alone, while a count of 2 retires both in one call. A hint that is not on screen is not marked
// as done.
void UserTraining::OnTap(int tapCount) {
    if (!boneTapHintDone && Shown(tapHintText)) {
        tapHintText->gameObject()->SetActive(false);
        boneTapHintDone = true;
        SharedPreferences::SetBoneTapTrainingComplete(true);
    }
    if (tapCount == kDoubleTap && Shown(doubleTapHintText)) {
        doubleTapHintText->gameObject()->SetActive(false);
        boneDoubleTapHintDone = true;
        SharedPreferences::SetBoneDoubleTapTrainingComplete(true);
    }
}

void UserTraining::OnRunStarted() {
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->GetStoredBones();
}

}  // namespace tovrin
