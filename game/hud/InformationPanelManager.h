#pragma once
// The one modal message of the game scene: a text, the day or night icon and OK. While it
// is open the game stands still (time scale 0); OK gives time back unless the game was
// already frozen when it opened, then tells the waiting listener.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hud/IInfoPanelClosedListener.h"
#include "game/hud/InfoPanelIcon.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tovrin {

class InformationPanelManager : public engine::Component {
public:
    // The first panel created; reads empty once it is destroyed, so a reloaded scene's panel
    // takes the place.
    static InformationPanelManager* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The text is shown as given (the caller translates it). A null listener keeps the one
    // stored before.
    void Show(const std::string& text, InfoPanelIcon icon, IInfoPanelClosedListener* listener);
    // Bound to the panel's OK button.
    void onOkClicked();

    // Scene values.
    // Per second, how fast the open panel pulls a raised time scale back down to 0.
    float freezeRate = 10;

    // References the scene sets.
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> iconImage;
    std::shared_ptr<engine::Sprite> daySprite;
    std::shared_ptr<engine::Sprite> nightSprite;

    // State.
    bool closed = false;
    bool timeWasFrozen = false;
    // Weak: a listener destroyed since its Show is not told.
    engine::Ref<IInfoPanelClosedListener> closedListener;

private:
    static engine::Ref<InformationPanelManager> instance;
    // Shown and not yet closed by OK or by hiding the panel.
    bool open = false;
};

}  // namespace tovrin
