/*
 * Turns play, stop and pause events into voices and sums those voices into interleaved stereo
 * floats. OnPlay adds a voice that shares the clip's cached samples, the other handlers adjust or
 * remove it, and Mix advances it until it runs out; Update drops voices whose source is gone. One
 * mutex guards the voices, the sources and the listener state, so Mix can run on another thread
 * than the handlers.
 */
#include "frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace tovrin::frontend {

AudioMixer::AudioMixer(ClipLoader loader) : loader_(std::move(loader)) {}

std::shared_ptr<const ClipSamples> AudioMixer::Samples(const std::string& clipName) {
    auto it = cache_.find(clipName);
    if (it != cache_.end()) return it->second;
    std::shared_ptr<const ClipSamples> s = loader_ ? loader_(clipName) : nullptr;
    if (s && s->frameCount() == 0) s = nullptr;
    // A failed load is cached as null too, so the loader is asked once per name.
    cache_.emplace(clipName, s);
    return s;
}

void AudioMixer::OnPlay(const engine::AudioPlayEvent& event) {
    if (!event.source || !event.clip) return;
    // Done before locking, so a slow load does not hold up Mix. The lock does not cover the cache,
    // so calls to OnPlay must not overlap.
    std::shared_ptr<const ClipSamples> samples = Samples(event.clip->name());
    std::lock_guard lock(mutex_);
    // Playing again replaces the source's main voice, even when the new clip has no samples; its
    // one-shots go on sounding.
    if (!event.oneShot) {
        voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                     [&](const Voice& v) { return v.source == event.source && !v.oneShot; }),
                      voices_.end());
    }
    if (!samples) return;
    sources_.emplace(event.source, engine::Ref<const engine::AudioSource>(event.source));
    Voice v;
    v.source = event.source;
    v.samples = std::move(samples);
    v.volume = event.volume;
    v.pitch = event.pitch;
    v.mute = event.mute;
    v.loop = event.loop && !event.oneShot;
    v.oneShot = event.oneShot;
    voices_.push_back(std::move(v));
}

void AudioMixer::OnStop(const engine::AudioSource& source) {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source; }),
                  voices_.end());
}

void AudioMixer::OnPause(const engine::AudioSource& source, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.source == &source) v.paused = paused;
    }
}

void AudioMixer::OnSourceChanged(const engine::AudioSource& source) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.source != &source) continue;
        v.mute = source.mute();
        v.pitch = source.pitch();
        // A one-shot keeps the volume it was started with.
        if (!v.oneShot) {
            v.volume = source.volume();
            v.loop = source.loop();
        }
    }
}

void AudioMixer::OnListenerPause(bool paused) {
    std::lock_guard lock(mutex_);
    listenerPaused_ = paused;
}

void AudioMixer::Update(float listenerVolume) {
    std::lock_guard lock(mutex_);
    listenerVolume_ = std::clamp(std::isfinite(listenerVolume) ? listenerVolume : 1.0f, 0.0f, 1.0f);
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        // The address serves only as a key for finding voices and is never dereferenced.
        const void* gone = it->first;
        voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == gone; }),
                      voices_.end());
        it = sources_.erase(it);
    }
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::size_t>(std::max(frames, 0)), 0.0f);
    std::lock_guard lock(mutex_);
    // Returns before any position moves, so playback resumes where it stopped.
    if (listenerPaused_) return;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const std::vector<float>& data = v.samples->frames;
        const double length = static_cast<double>(v.samples->frameCount());
        const double step = std::fabs(v.pitch);
        // A muted voice still moves on in silence, while a pitch of 0 holds its position.
        const float gain = (v.mute || step <= 0) ? 0.0f : v.volume * listenerVolume_;
        for (int f = 0; f < frames && v.position < length; ++f) {
            // Linear interpolation between neighbouring frames, so pitch changes stay smooth.
            auto i = static_cast<std::size_t>(v.position);
            // At position 2.25, i is 2, j is 3 and t is 0.25. The last frame blends with the first
            // when looping, else with itself.
            std::size_t j = i + 1 < static_cast<std::size_t>(length) ? i + 1 : (v.loop ? 0 : i);
            auto t = static_cast<float>(v.position - static_cast<double>(i));
            out[2 * f] += gain * (data[2 * i] + (data[2 * j] - data[2 * i]) * t);
            out[2 * f + 1] += gain * (data[2 * i + 1] + (data[2 * j + 1] - data[2 * i + 1]) * t);
            v.position += step;
            // fmod keeps the overshoot: with a length of 100, position 100.5 goes on at 0.5.
            if (v.loop && v.position >= length) v.position = std::fmod(v.position, length);
        }
    }
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.position >= static_cast<double>(v.samples->frameCount()); }),
        voices_.end());
    // Clamped after the sum, so 0.8 and 0.7 together give 1.0 rather than 1.5.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

}  // namespace tovrin::frontend
