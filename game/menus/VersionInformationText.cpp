/*
 * Awake fills the contact fields from the product settings and OnEnable formats them into the
 * label, so Awake has to run first for the settings to appear.
 */
#include "game/menus/VersionInformationText.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/ProductSettings.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

struct VersionTextTuning {
    const char* format = "{0}\n\n{1}\n{2}";
};
constexpr VersionTextTuning kTuning{};

}  // namespace

void VersionInformationText::Awake() {
    const ProductSettings& product = ProductSettings::Game();
    // A value already set on the component wins; the product setting only fills an empty field.
    if (mContactAddress.empty()) mContactAddress = product.contactAddress;
    if (mSocialPage.empty()) mSocialPage = product.socialPage;
}

void VersionInformationText::OnEnable() {
    // The text found is kept for later enables.
    if (!text) text = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* t = text.get()) {
        t->text(platform::FormatPhrase(kTuning.format, {engine::Application::version(), mContactAddress, mSocialPage}));
    }
}

void VersionInformationText::RemapReferences(const engine::CloneMap& map) { map.MapAll(text); }

}  // namespace tovrin
