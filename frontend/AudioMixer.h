#pragma once
// The window's audio sink: keeps a voice per playing clip and mixes them into the
// sound card's buffer. Events arrive on the game's thread; Mix runs on the audio
// thread and sees only plain sample data, never an engine object. A clip without a
// sound file has no samples and plays silent, which is not an error: most clips have
// no recording yet.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioSink.h"
#include "engine/core/Object.h"

namespace tovrin::frontend {

// Interleaved stereo floats at the mixer's output rate.
struct ClipSamples {
    std::vector<float> frames;
    std::size_t frameCount() const { return frames.size() / 2; }
};

// The samples of a clip by name, or null when it has none. Asked once per clip name.
using ClipLoader = std::function<std::shared_ptr<const ClipSamples>(const std::string& clipName)>;

class AudioMixer : public engine::IAudioSink {
public:
    explicit AudioMixer(ClipLoader loader);

    void OnPlay(const engine::AudioPlayEvent& event) override;
    void OnStop(const engine::AudioSource& source) override;
    void OnPause(const engine::AudioSource& source, bool paused) override;
    void OnSourceChanged(const engine::AudioSource& source) override;
    void OnListenerPause(bool paused) override;

    // Once a frame on the game's thread: the listener's volume, and voices of sources
    // that are gone (engine shutdown sends no stop) are dropped.
    void Update(float listenerVolume);

    // Audio thread: fills `frames` stereo frames, silence where nothing plays.
    void Mix(float* out, int frames);

    int voiceCount() const;

private:
    struct Voice {
        const void* source = nullptr;  // identity only; never read on the audio thread
        std::shared_ptr<const ClipSamples> samples;
        double position = 0;  // in frames
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
    };

    std::shared_ptr<const ClipSamples> Samples(const std::string& clipName);

    ClipLoader loader_;
    std::unordered_map<std::string, std::shared_ptr<const ClipSamples>> cache_;        // game thread only
    std::unordered_map<const void*, engine::Ref<const engine::AudioSource>> sources_;  // game thread only
    mutable std::mutex mutex_;                                                         // guards what follows
    std::vector<Voice> voices_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

}  // namespace tovrin::frontend
