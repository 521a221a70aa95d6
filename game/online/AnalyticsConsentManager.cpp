/*
 * Links a toggle to the stored consent: OnEnable copies the stored answer into the toggle, and the
 * listener added in Start sends later changes through SetConsent to AnalyticsUtils. Without a
 * toggle these steps do nothing.
 */
#include "game/online/AnalyticsConsentManager.h"

#include "engine/ui/Toggle.h"
#include "game/core/SharedPreferences.h"
#include "game/online/AnalyticsUtils.h"

namespace tovrin {

engine::Toggle* AnalyticsConsentManager::Toggle() {
    // Looked up on first need, because OnEnable may need it before Start has run; a reference set
    // by the scene is kept.
    if (!consentToggle) consentToggle = GetComponent<engine::Toggle>();
    return consentToggle.get();
}

// Before Start nothing listens, so the first showing stores nothing.
void AnalyticsConsentManager::OnEnable() {
    if (engine::Toggle* toggle = Toggle()) toggle->isOn(SharedPreferences::GetGameAnalyticsPermissionGranted());
}

void AnalyticsConsentManager::Start() {
    if (engine::Toggle* toggle = Toggle()) toggle->onValueChanged().AddListener(this, &AnalyticsConsentManager::OnToggleChanged);
}

void AnalyticsConsentManager::OnToggleChanged(bool /*ignored*/) {
    if (engine::Toggle* toggle = Toggle()) SetConsent(toggle->isOn());
}

void AnalyticsConsentManager::SetConsent(bool on) { AnalyticsUtils::SetConsent(on); }

// Points a clone's reference at the toggle the clone map gives for it.
void AnalyticsConsentManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(consentToggle); }

}  // namespace tovrin
