/*
 * Copies the manager's effects mute onto the object's audio source at each enable.
 */
#include "game/audio/AudioSourceMuter.h"

#include "engine/core/GameObject.h"
#include "game/audio/WorldAudioManager.h"

namespace tovrin {

void AudioSourceMuter::OnEnable() {
    // Looked up once and kept for later enables.
    if (!source) source = gameObject()->GetComponent<engine::AudioSource>();
    engine::AudioSource* s = source.get();
    const WorldAudioManager* audio = WorldAudioManager::Instance();
    if (s && audio) s->mute(audio->IsSfxMuted());
}

}  // namespace tovrin
