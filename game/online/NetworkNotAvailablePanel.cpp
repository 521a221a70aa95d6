/*
 * Hands the back key the button found on the panel's own object at each enable. Without a screen
 * manager or a button, nothing is changed and the back key keeps what it had.
 */
#include "game/online/NetworkNotAvailablePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/hud/GUIManager.h"

namespace tovrin {

void NetworkNotAvailablePanel::OnEnable() {
    GUIManager* gui = guiManager.get();
    if (!gui) return;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) gui->setCurrentBackButton(button);
}

void NetworkNotAvailablePanel::RemapReferences(const engine::CloneMap& map) { map.MapAll(guiManager); }

void NetworkNotAvailablePanel::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, guiManager, "no screen manager: the back key does not close the no-network panel");
}

}  // namespace tovrin
