#pragma once
// Sits on the "no network" panel's button: each time the panel shows, the back key is handed
// that button, so the key dismisses the panel as the button does.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class GUIManager;

class NetworkNotAvailablePanel : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    engine::Ref<GUIManager> guiManager;
};

}  // namespace tovrin
