/*
 * Forwards master volume and pause to the AudioSystem. Reads use TryGet and fall back to 1.0 and
 * false when it gives null, while writes need a current engine and are otherwise dropped with a
 * warning.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

float AudioListener::volume() {
    AudioSystem* audio = AudioSystem::TryGet();
    return audio ? audio->listenerVolume() : 1.0f;
}

void AudioListener::volume(float v) {
    if (!Engine::TryCurrent()) {
        Debug::LogWarning("AudioListener: no engine is running; the volume is not kept");
        return;
    }
    AudioSystem::Get().listenerVolume(v);
}

bool AudioListener::pause() {
    AudioSystem* audio = AudioSystem::TryGet();
    return audio && audio->listenerPaused();
}

void AudioListener::pause(bool paused) {
    if (!Engine::TryCurrent()) {
        Debug::LogWarning("AudioListener: no engine is running; pause is not kept");
        return;
    }
    AudioSystem::Get().listenerPaused(paused);
}

}  // namespace engine
