#pragma once
// The language panel's four toggles. A choice stores its index and reports it; the stored
// language is applied when a selector is made, and by the scene before it builds its texts.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Toggle;
}

namespace tovrin {

class LanguageSelector : public engine::Component {
public:
    // By the stored index: the names the localization layer knows the phrase files by.
    static constexpr std::array<std::string_view, 4> kLanguages = {"English", "Amharic", "Oromiffa", "Tigrigna"};
    // The name of a stored index; empty for one outside the table.
    static std::string_view LanguageName(int index);
    // Makes the stored language the current one; an index outside the table changes nothing.
    static void ApplyLanguage(int index);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void onEnglishLanguageSelected();
    void onAmharicLanguageSelected();
    void onOromiffaLanguageSelected();
    void onTigrignaLanguageSelected();
    // Turns the stored language's toggle on and makes it the current language.
    void ApplyStoredLanguage();

    // References the scene sets.
    engine::Ref<engine::Toggle> mEnglishToggle;
    engine::Ref<engine::Toggle> mAmharicToggle;
    engine::Ref<engine::Toggle> mOromiffaToggle;
    engine::Ref<engine::Toggle> mTigrignaToggle;

    // State.
    int mLanguage = 0;

private:
    void Select(int index);
};

}  // namespace tovrin
