/*
 * Picks the manager method that the base's click listener calls.
 */
#include "game/audio/ButtonClickSound.h"

#include "game/audio/WorldAudioManager.h"

namespace tovrin {

ButtonClickSound::ButtonClickSound() : ButtonSound(&WorldAudioManager::PlayButtonClickSound) {}

}  // namespace tovrin
