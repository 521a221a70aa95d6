/*
 * Adds a listener to the object's toggle that plays the manager's toggle sound.
 */
#include "game/audio/TogglerSwitchSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/audio/WorldAudioManager.h"

namespace tovrin {

void TogglerSwitchSound::Awake() {
    auto* toggle = gameObject()->GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Debug::WarnFor(*this, "no toggle on the object; it stays silent");
        return;
    }
    // The new value is ignored, and the manager is looked up at each change, so a missing one
    // means silence.
    toggle->onValueChanged().AddListener([](bool) {
        if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayToggleSound();
    });
}

}  // namespace tovrin
