#include "game/hud/InformationPanelManager.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

// The translated object of this phrase is the font of the current language.
constexpr std::string_view kFontPhrase = "ScaffoldingObject";

struct InformationPanelTuning {
    // The pull is scaled by the time scale itself, so alone it would only ever shrink the
    // scale by a sixth a frame at 60 fps; below this the game is frozen in all but name.
    float frozenBelow = 0.01f;
};
constexpr InformationPanelTuning kTuning{};

}  // namespace

engine::Ref<InformationPanelManager> InformationPanelManager::instance;

void InformationPanelManager::Awake() {
    if (!instance) instance = this;
}

// The scene builds the panel shown, so that it is awake and in instance from the load;
// it hides itself before the first frame unless a Show came first.
void InformationPanelManager::Start() {
    if (!open) gameObject()->SetActive(false);
}

void InformationPanelManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(messageText, iconImage); }

void InformationPanelManager::Show(const std::string& text, InfoPanelIcon icon, IInfoPanelClosedListener* listener) {
    if (engine::Text* message = messageText.get()) {
        message->font(platform::Localization::GetTranslatedObject(kFontPhrase));
    }
    // A second Show over an open panel sees the 0 the first one set; it keeps the first one's
    // record, or OK would leave the game frozen with no panel on screen.
    const bool alreadyOpen = open && gameObject()->activeSelf();
    gameObject()->SetActive(true);
    if (!alreadyOpen && engine::Time::timeScale() == 0) timeWasFrozen = true;
    engine::Time::timeScale(0);
    closed = false;
    open = true;
    if (listener) closedListener = listener;
    if (engine::Text* message = messageText.get()) message->text(text);
    if (engine::Image* image = iconImage.get()) {
        image->sprite(icon == InfoPanelIcon::DAY_ICON ? daySprite : nightSprite);
    }
}

void InformationPanelManager::onOkClicked() {
    closed = true;
    open = false;
    if (!timeWasFrozen) engine::Time::timeScale(1);
    timeWasFrozen = false;
    if (IInfoPanelClosedListener* listener = closedListener.get()) listener->OnInfoPanelClosed();
    gameObject()->SetActive(false);
}

void InformationPanelManager::Update() {
    if (closed) return;
    const float scale = engine::Time::timeScale();
    if (scale <= 0) return;
    const float pulled = scale - engine::Time::deltaTime() * freezeRate;
    engine::Time::timeScale(pulled < kTuning.frozenBelow ? 0.0f : pulled);
}

void InformationPanelManager::OnDisable() { open = false; }

}  // namespace tovrin
