#include "game/checkpoints/EscapeCheckPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace tovrin {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void EscapeCheckPoint::RemapReferences(const engine::CloneMap& map) {
    CheckPoint::RemapReferences(map);
    map.MapAll(checkPointObject, optionsPanel);
}

void EscapeCheckPoint::Begin() {
    SetShown(checkPointObject, true);
    ResetIconDisplay();
}

void EscapeCheckPoint::ShowOptions() {
    SetShown(checkPointObject, false);
    SetShown(optionsPanel, true);
    optionsShown = true;
}

void EscapeCheckPoint::SetTarget(int distance) {
    targetCount = distance;
    if (engine::Text* target = targetText.get()) target->text(std::to_string(targetCount));
}

void EscapeCheckPoint::SelectOption(int powerUpKind) {
    chosenKind = powerUpKind;
    SetShown(optionsPanel, false);
    optionsShown = false;
}

}  // namespace tovrin
