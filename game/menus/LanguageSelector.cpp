/*
 * Ties the four toggles to a stored index and to the localization layer's current language. Awake
 * reads the index and applies it; a toggle press goes through Select, which stores and reports the
 * index but leaves the current language alone. The switch itself happens in ApplyLanguage.
 */
#include "game/menus/LanguageSelector.h"

#include "engine/ui/Toggle.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/online/AnalyticsUtils.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

constexpr std::string_view kLanguageEvent = "LanguageSelected";

// Reads from the same place Select writes to: the saved-progress model when it exists, the
// preferences otherwise.
int StoredLanguage() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    return saved ? saved->GetLanguageSelection() : SharedPreferences::GetLanguageSelection();
}

}  // namespace

std::string_view LanguageSelector::LanguageName(int index) {
    // An index of -1 or 4 gives an empty name, which the callers use as their test for an invalid
    // index.
    if (index < 0 || index >= static_cast<int>(kLanguages.size())) return {};
    return kLanguages[static_cast<std::size_t>(index)];
}

void LanguageSelector::ApplyLanguage(int index) {
    const std::string_view name = LanguageName(index);
    // The same language again reads nothing again.
    if (!name.empty() && name != platform::Localization::CurrentLanguage()) platform::Localization::SetCurrentLanguage(name);
}

void LanguageSelector::Awake() {
    mLanguage = StoredLanguage();
    ApplyStoredLanguage();
}

void LanguageSelector::ApplyStoredLanguage() {
    const engine::Ref<engine::Toggle>* toggles[] = {&mEnglishToggle, &mAmharicToggle, &mOromiffaToggle,
                                                    &mTigrignaToggle};
    // Must come before the table is indexed; the toggles stand in the same order as kLanguages.
    if (LanguageName(mLanguage).empty()) return;
    // Set without notifying, so that showing the stored choice is not taken for a new one to store
    // and report.
    if (engine::Toggle* toggle = toggles[mLanguage]->get()) toggle->SetIsOnWithoutNotify(true);
    ApplyLanguage(mLanguage);
}

void LanguageSelector::Select(int index) {
    mLanguage = index;
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        saved->SetLanguageSelection(index);
    } else {
        SharedPreferences::SetLanguageSelection(index);
    }
    AnalyticsUtils::NewDesignEvent(kLanguageEvent, static_cast<float>(index));
}

void LanguageSelector::onEnglishLanguageSelected() { Select(0); }
void LanguageSelector::onAmharicLanguageSelected() { Select(1); }
void LanguageSelector::onOromiffaLanguageSelected() { Select(2); }
void LanguageSelector::onTigrignaLanguageSelected() { Select(3); }

void LanguageSelector::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mEnglishToggle, mAmharicToggle, mOromiffaToggle, mTigrignaToggle);
}

void LanguageSelector::ReportConfiguration(std::vector<std::string>& out) const {
    if (!mEnglishToggle || !mAmharicToggle || !mOromiffaToggle || !mTigrignaToggle) {
        out.emplace_back("a language toggle is missing: that language shows no choice");
    }
}

}  // namespace tovrin
