/*
 * Adds a listener to the object's button that calls the chosen manager method.
 */
#include "game/audio/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/WorldAudioManager.h"

namespace tovrin {

void ButtonSound::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::WarnFor(*this, "no button on the object; it stays silent");
        return;
    }
    // Captures the method pointer rather than this component, and looks the manager up anew at
    // each click.
    button->onClick().AddListener([play = play_] {
        if (WorldAudioManager* audio = WorldAudioManager::Instance()) (audio->*play)();
    });
}

}  // namespace tovrin
