/*
 * Hands the shared base the manager method to call on clicks.
 */
#include "game/audio/BackButtonSound.h"

#include "game/audio/WorldAudioManager.h"

namespace tovrin {

BackButtonSound::BackButtonSound() : ButtonSound(&WorldAudioManager::PlayBackButtonSound) {}

}  // namespace tovrin
