#pragma once
// The privacy button: opens the privacy page in the browser when online, else shows the
// no-network panel. Without a usable privacy page in the product settings it hides.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class GUIManager;

class PrivacyPolicyLauncher : public engine::Component {
public:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void LaunchPrivacyPolicyWebsite();

    engine::Ref<engine::GameObject> mOfflinePanel;
    engine::Ref<GUIManager> guiManager;
};

}  // namespace tovrin
