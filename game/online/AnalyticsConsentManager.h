#pragma once
// The analytics consent toggle: shows the stored answer when it appears, and stores the
// player's new answer when the toggle changes (a yes also starts the service).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Toggle;
}

namespace tovrin {

class AnalyticsConsentManager : public engine::Component {
public:
    void OnEnable() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The toggle's value-changed handler: the toggle's state now, whatever it was told.
    void OnToggleChanged(bool ignored);
    void SetConsent(bool on);

    // References the scene sets; else the toggle on this object.
    engine::Ref<engine::Toggle> consentToggle;

private:
    engine::Toggle* Toggle();
};

}  // namespace tovrin
