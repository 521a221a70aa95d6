#pragma once
// The notice shown when a purchase finds the Kolo or gem balance too small. The revive for
// gems hands over the game controller, so that dismissing the notice lets its frozen save-me
// countdown go on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/powerups/Kolo.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace tovrin {

class GUIManager;

class NotEnoughCurrencyPanel : public engine::Component {
public:
    // Who asks for the notice; the text and the dismissal do not depend on it.
    static constexpr int kCallerShop = 0;
    static constexpr int kCallerEscapeOptions = 1;
    static constexpr int kCallerSaveMe = 4;

    void RemapReferences(const engine::CloneMap& map) override;

    // Sets the message for the kind's currency and shows the notice.
    void Show(CurrencyKind kind, int caller);
    // As Show, and remembers the game controller to tell when the notice is dismissed.
    void ShowCopy(int kind, int context, engine::GameObject* caller);
    // The dismiss button: a remembered game controller hears that the notice closed. The
    // button hides the notice itself.
    void OnNoClicked();

    CurrencyKind GetCurrency() const { return mCurrency; }
    int GetCaller() const { return mCaller; }

    // References the scene sets.
    engine::Ref<engine::Text> mMessageText;
    // Opens the notice over the panel that asked for it, the back key pressing "No" meanwhile.
    engine::Ref<GUIManager> guiManager;
    engine::Ref<engine::Button> noButton;

    // State.
    // The last revive caller; kept until another replaces it.
    engine::Ref<engine::GameObject> mGameController;
    CurrencyKind mCurrency = CurrencyKind::KOLO;
    int mCaller = kCallerShop;
};

}  // namespace tovrin
