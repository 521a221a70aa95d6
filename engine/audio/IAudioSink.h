#pragma once
// Where sources send what they play. A headless run has no sink and stays silent; the
// window's sink feeds SDL audio; tests attach an AudioRecorder.
//
// Source pointers identify the source only while it lives: a sink that keeps one across
// frames holds it as Ref<const AudioSource>, since engine shutdown sends no stop.
#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

struct AudioPlayEvent {
    const AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // the source's volume times the one-shot scale; the listener volume is not applied
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool oneShot = false;  // overlaps whatever else the source plays
};

class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    virtual void OnPlay(const AudioPlayEvent& event) = 0;
    // Ends the source's clip and its one-shots.
    virtual void OnStop(const AudioSource& /*source*/) {}
    virtual void OnPause(const AudioSource& /*source*/, bool /*paused*/) {}
    // Volume, mute, pitch or loop changed while the source was playing or paused.
    virtual void OnSourceChanged(const AudioSource& /*source*/) {}
    virtual void OnListenerPause(bool /*paused*/) {}
};

}  // namespace engine
