#pragma once
// The settings' two toggles for music and effects; a toggle that is on means that sound is on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace tovrin {

class MusicButton : public engine::Component {
public:
    // Shows the manager's flags; after every Awake, so the manager has read them.
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Bound to the toggles: each passes the toggle's new state, negated, as the mute.
    void onMusicButtonClickd();
    void onSFXToggleClicked();

    // Scene values.
    engine::Ref<engine::Toggle> mMusicToggle;
    engine::Ref<engine::Toggle> mSFXToggle;
};

}  // namespace tovrin
