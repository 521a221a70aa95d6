#pragma once
// Plays clips from an object. Playback is measured on the audio clock (scaled game time,
// halted while the listener is paused), so a non-looping clip stops being played once
// its length has passed; a clip shorter than a frame still plays through the frame it
// started in. Play, Stop, pause and one-shots go to the audio sinks.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings, not the playback: it starts on its own enable.
    AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

    const std::shared_ptr<AudioClip>& clip() const { return settings_.clip; }
    // Changing the clip stops what the source plays.
    void clip(std::shared_ptr<AudioClip> c);

    // Restarts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip over whatever the source plays; it never changes isPlaying.
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);

    // False while paused and once a non-looping clip has played its length.
    bool isPlaying() const;
    // Seconds into the clip (wrapped when looping).
    float time() const;
    void time(float seconds);

    float volume() const { return settings_.volume; }
    void volume(float v);  // clamped to [0, 1]
    bool mute() const { return settings_.mute; }
    void mute(bool on);
    bool loop() const { return settings_.loop; }
    void loop(bool on);
    // Clamped to [-3, 3]; the clip plays |pitch| times as fast.
    float pitch() const { return settings_.pitch; }
    void pitch(float p);
    bool playOnAwake() const { return settings_.playOnAwake; }
    void playOnAwake(bool on) { settings_.playOnAwake = on; }

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    struct Settings {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
        bool playOnAwake = true;
    };

    bool CanPlay(const char* what) const;
    double Position() const;  // seconds of clip played, not wrapped
    bool Finished() const;
    void Rebase();
    void TellChanged();

    Settings settings_;
    State state_ = State::Stopped;
    double basePosition_ = 0;  // clip seconds played when baseClock_ was read
    TimeStamp baseClock_ = 0;
    int64_t startFrame_ = 0;
    bool soundSent_ = false;  // something went to the sinks since the last stop
};

}  // namespace engine
