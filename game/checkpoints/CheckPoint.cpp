/*
 * Writes a checkpoint's picture and count to the display and remaps its references in a clone; a
 * display element left unset is skipped.
 */
#include "game/checkpoints/CheckPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

void CheckPoint::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(iconImage, countText, targetText, powerUpTemplate, infoPanel, level);
}

void CheckPoint::SetLevel(Level* owner) { level = owner; }

void CheckPoint::ResetIconDisplay() {
    if (engine::Image* image = iconImage.get()) image->color({1, 1, 1, 1});
    RefreshIcon();
}

void CheckPoint::RefreshIcon() {
    if (engine::Image* image = iconImage.get()) image->sprite(icon);
    if (engine::Text* count = countText.get()) count->text(std::to_string(currentCount));
}

// Only switches drawing off; ResetIconDisplay does not turn it on again, so a later reset brings
// back the icon but not the counts.
void CheckPoint::HideCountTexts() {
    if (engine::Text* count = countText.get()) count->enabled(false);
    if (engine::Text* target = targetText.get()) target->enabled(false);
}

}  // namespace tovrin
