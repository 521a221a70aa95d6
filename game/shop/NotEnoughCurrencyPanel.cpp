/*
 * Fills the notice with the translated currency name and brings it up, through the GUI manager
 * when there is one and by hand otherwise. ShowCopy also remembers a controller object, which
 * OnNoClicked later looks up to report the dismissal.
 */
#include "game/shop/NotEnoughCurrencyPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/levels/Level1GameManager.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

constexpr const char* kMessagePhrase = "NotEnoughCurrency";
constexpr const char* kGemsPhrase = "Gems";
constexpr const char* kKolosPhrase = "Kolos";

}  // namespace

void NotEnoughCurrencyPanel::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mMessageText, mGameController, guiManager, noButton);
}

void NotEnoughCurrencyPanel::Show(CurrencyKind kind, int caller) {
    mCurrency = kind;
    mCaller = caller;
    if (engine::Text* message = mMessageText.get()) {
        const std::string& word =
            platform::Localization::GetTranslation(kind == CurrencyKind::GEM ? kGemsPhrase : kKolosPhrase);
        // The currency name is passed twice, once for each of the phrase's two arguments.
        message->text(platform::FormatPhrase(platform::Localization::GetTranslation(kMessagePhrase), {word, word}));
        // A phrase without a font of its own leaves the message in the font it has.
        if (const std::string& font = platform::Localization::GetTranslatedObject(kMessagePhrase); !font.empty()) {
            message->font(font);
        }
    } else {
        engine::Debug::LogWarning("NotEnoughCurrencyPanel: no message text set; the notice shows no message");
    }
    // This check comes after the text is set, so a second request while the notice is up still
    // changes the message, say from gems to Kolos, without opening the panel again.
    if (gameObject()->activeSelf()) return;  // already up, its "No" already on the back key
    if (GUIManager* gui = guiManager.get()) {
        gui->OpenPanel(gameObject(), noButton.get());
    } else {
        gameObject()->transform()->SetAsLastSibling();
        gameObject()->SetActive(true);
    }
}

void NotEnoughCurrencyPanel::ShowCopy(int kind, int context, engine::GameObject* caller) {
    mGameController = caller;
    // Any number other than GEM's value is taken as Kolo.
    Show(kind == static_cast<int>(CurrencyKind::GEM) ? CurrencyKind::GEM : CurrencyKind::KOLO, context);
}

void NotEnoughCurrencyPanel::OnNoClicked() {
    engine::GameObject* controller = mGameController.get();
    // With no controller remembered, or one that has no Level1GameManager, the click tells nobody.
    if (Level1GameManager* driver = controller ? controller->GetComponent<Level1GameManager>() : nullptr) {
        driver->SetNotEnoughCurrencyClosed();
    }
}

}  // namespace tovrin
