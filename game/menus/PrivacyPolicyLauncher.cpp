/*
 * Takes the page address from the product settings, and at each press chooses between the browser
 * and the offline panel by the connection at that moment.
 */
#include "game/menus/PrivacyPolicyLauncher.h"

#include "engine/core/GameObject.h"
#include "game/hud/GUIManager.h"
#include "game/online/MobileUtils.h"
#include "game/online/ProductSettings.h"
#include "game/online/WebLauncher.h"

namespace tovrin {

void PrivacyPolicyLauncher::Awake() {
    // Hiding the whole object means the button cannot be pressed with no address to open.
    if (ProductSettings::Game().privacyPage.empty()) gameObject()->SetActive(false);
}

void PrivacyPolicyLauncher::LaunchPrivacyPolicyWebsite() {
    if (MobileUtils::IsInternetReachable()) {
        WebLauncher::OpenUrl(ProductSettings::Game().privacyPage);
    } else if (GUIManager* gui = guiManager.get()) {
        gui->OpenPanel(mOfflinePanel.get());
    } else if (engine::GameObject* offline = mOfflinePanel.get()) {
        // Reached only when no screen manager is set; with neither reference an offline press does
        // nothing.
        offline->SetActive(true);
    }
}

void PrivacyPolicyLauncher::RemapReferences(const engine::CloneMap& map) { map.MapAll(mOfflinePanel, guiManager); }

void PrivacyPolicyLauncher::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, mOfflinePanel, "no offline panel: the privacy button says nothing offline");
}

}  // namespace tovrin
