/*
 * Turns a source's settings and the audio clock into a playback position, and tells the sinks of
 * plays, stops, pauses and changed settings. Nothing here advances per frame: while playing, the
 * position is basePosition_ plus the clock time since baseClock_ times |pitch|. The end of a clip
 * is worked out when asked, so state_ stays Playing after the clip runs out. A change of speed
 * must therefore first fold the time so far into basePosition_. One-shots leave this state alone
 * and only set soundSent_.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AudioSourceLimits {
    float minPitch = -3.0f;  // a pitch outside these is held to the nearer one
    float maxPitch = 3.0f;
};
constexpr AudioSourceLimits kLimits{};

TimeStamp AudioClock() {
    AudioSystem* audio = AudioSystem::TryGet();
    return audio ? audio->clock() : 0;
}

}  // namespace

void AudioSource::clip(std::shared_ptr<AudioClip> c) {
    if (c == settings_.clip) return;
    // Stop runs while the old clip is still set, so the sinks are told before the swap. On a
    // stopped source no stop is sent, and its one-shots play on.
    if (state_ != State::Stopped) Stop();
    settings_.clip = std::move(c);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("AudioSource '") + name() + "': " + what +
                          " on a disabled or inactive source is ignored");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!settings_.clip) {
        Debug::LogWarning("AudioSource '" + name() + "': Play with no clip is ignored");
        return;
    }
    if (!CanPlay("Play")) return;
    // The first play in an engine starts its audio clock.
    baseClock_ = AudioSystem::Get().clock();
    basePosition_ = 0;
    startFrame_ = Time::frameCount();
    // The state is set before the sinks are told, so a sink that asks the source finds it playing.
    // A restart sends no OnStop first.
    state_ = State::Playing;
    soundSent_ = true;
    AudioPlayEvent event{this, settings_.clip, settings_.volume, settings_.pitch,
                         settings_.mute, settings_.loop, false};
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnPlay(event); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) {
        Debug::LogWarning("AudioSource '" + name() + "': PlayOneShot with no clip is ignored");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0) {
        Debug::LogWarning("AudioSource '" + name() + "': one-shot volume scale " + std::to_string(volumeScale) +
                          " is not usable; played at 1");
        volumeScale = 1;
    }
    // Set even when the source itself is stopped, so that a later Stop still reaches the sinks and
    // ends the one-shot.
    soundSent_ = true;
    AudioPlayEvent event{this, c, settings_.volume * volumeScale, settings_.pitch,
                         settings_.mute, false, true};
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnPlay(event); });
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    basePosition_ = 0;
    if (!soundSent_) return;
    soundSent_ = false;
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnStop(*this); });
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Position must be read before state_ changes, because outside Playing it returns
    // basePosition_ as it stands.
    basePosition_ = Position();
    state_ = State::Paused;
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnPause(*this, true); });
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    // Clock time that passed during the pause is dropped here; only basePosition_ carries over.
    baseClock_ = AudioClock();
    state_ = State::Playing;
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnPause(*this, false); });
}

double AudioSource::Position() const {
    if (state_ != State::Playing) return basePosition_;
    // With 1 s already played, 2 clock seconds at pitch -2 give 1 + 2 * 2 = 5 s. At pitch 0 the
    // position stands still.
    return basePosition_ + (AudioClock() - baseClock_) * std::fabs(settings_.pitch);
}

bool AudioSource::Finished() const {
    if (state_ != State::Playing || settings_.loop || !settings_.clip) return false;
    // The frame a clip starts in always hears it, however short it is.
    return Time::frameCount() > startFrame_ && Position() >= settings_.clip->length();
}

bool AudioSource::isPlaying() const { return state_ == State::Playing && !Finished(); }

float AudioSource::time() const {
    if (state_ == State::Stopped || !settings_.clip) return 0;
    double length = settings_.clip->length();
    double position = Position();
    if (length <= 0) return 0;
    if (settings_.loop) return static_cast<float>(std::fmod(position, length));
    return static_cast<float>(position < length ? position : length);
}

void AudioSource::time(float seconds) {
    float length = settings_.clip ? settings_.clip->length() : 0;
    if (!std::isfinite(seconds) || seconds < 0 || seconds > length) {
        Debug::LogWarning("AudioSource '" + name() + "': time " + std::to_string(seconds) +
                          " is outside the clip; clamped");
        // On a 10 s clip, 12 becomes 10, while negative, NaN and infinite times become 0.
        seconds = std::isfinite(seconds) && seconds > 0 ? length : 0;
    }
    basePosition_ = seconds;
    baseClock_ = AudioClock();
}

// Later playback is measured from here, so a change applies from now on, not backwards.
void AudioSource::Rebase() {
    if (state_ != State::Playing) return;
    basePosition_ = Position();
    baseClock_ = AudioClock();
}

void AudioSource::TellChanged() {
    if (state_ == State::Stopped) return;
    AudioOutput::ForEachSink([&](IAudioSink& sink) { sink.OnSourceChanged(*this); });
}

void AudioSource::volume(float v) {
    if (!std::isfinite(v)) {
        Debug::LogWarning("AudioSource '" + name() + "': volume " + std::to_string(v) + " is not a number; kept");
        return;
    }
    settings_.volume = v < 0 ? 0 : (v > 1 ? 1 : v);
    TellChanged();
}

void AudioSource::mute(bool on) {
    if (settings_.mute == on) return;
    settings_.mute = on;
    TellChanged();
}

void AudioSource::loop(bool on) {
    if (settings_.loop == on) return;
    // 7 s into a looping 3 s clip becomes 1, which leaves 2 s to play; left at 7, the clip would
    // already count as finished.
    if (!on && state_ != State::Stopped && settings_.clip && settings_.clip->length() > 0) {
        // The pass under way finishes the clip; earlier passes do not count against it.
        basePosition_ = std::fmod(Position(), static_cast<double>(settings_.clip->length()));
        baseClock_ = AudioClock();
    }
    settings_.loop = on;
    TellChanged();
}

void AudioSource::pitch(float p) {
    if (!std::isfinite(p)) {
        Debug::LogWarning("AudioSource '" + name() + "': pitch " + std::to_string(p) + " is not a number; kept");
        return;
    }
    // Settles the seconds played at the old pitch first: 4 s at pitch 1 and then 3 s at pitch 2
    // make 10, where the new pitch applied to all 7 would make 14.
    Rebase();
    settings_.pitch = p < kLimits.minPitch ? kLimits.minPitch : (p > kLimits.maxPitch ? kLimits.maxPitch : p);
    TellChanged();
}

void AudioSource::OnEnable() {
    // Without the clip check, enabling a source that has no clip would log Play's warning.
    if (settings_.playOnAwake && settings_.clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
