/*
 * Advances one engine's audio clock by each frame's scaled time while the listener is not paused,
 * and holds the listener's pause and volume. Get makes the instance for the current engine and
 * replaces one that belongs to another engine, while TryGet only looks. The instance registers
 * itself as an engine module, which brings it the frame and shutdown calls.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioSystem> AudioSystem::instance_;

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Current();
    if (!instance_ || instance_->engine_ != &engine) instance_.reset(new AudioSystem(engine));
    return *instance_;
}

AudioSystem* AudioSystem::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return (engine && instance_ && instance_->engine_ == engine) ? instance_.get() : nullptr;
}

AudioSystem::AudioSystem(Engine& engine) : engine_(&engine) { engine.AddModule(this); }

AudioSystem::~AudioSystem() {
    if (engine_) engine_->RemoveModule(this);
}

void AudioSystem::OnEngineDestroyed() {
    // Cleared first, so that the destructor run by the reset below does not call back into an
    // engine that is going away.
    engine_ = nullptr;
    if (instance_.get() == this) instance_.reset();  // deletes this
}

// The frame's scaled length, so a clip plays no further while the game is frozen.
void AudioSystem::OnFrameBegin() {
    if (!listenerPaused_) clock_ += Time::deltaTime();
}

void AudioSystem::listenerPaused(bool paused) {
    if (listenerPaused_ == paused) return;
    listenerPaused_ = paused;
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnListenerPause(paused); });
}

void AudioSystem::listenerVolume(float volume) {
    if (!std::isfinite(volume)) {
        Debug::LogWarning("AudioListener: volume " + std::to_string(volume) + " is not a number; kept at " +
                          std::to_string(listenerVolume_));
        return;
    }
    listenerVolume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
}

}  // namespace engine
