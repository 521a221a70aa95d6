/*
 * Logs the calls AudioOutput makes to its sinks in the order they arrive, so a test can look back
 * at them. The constructor adds the recorder to the sink list and the destructor takes it off, so
 * the list keeps no pointer to a dead recorder. Each handler appends one entry to entries_, while
 * Played and Count pick from the log without changing it.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioRecorder::AudioRecorder() { AudioOutput::AddSink(this); }

AudioRecorder::~AudioRecorder() { AudioOutput::RemoveSink(this); }

AudioRecorder::Entry AudioRecorder::Make(Kind kind, const AudioSource& source) const {
    Entry e{kind};
    e.source = Ref<const AudioSource>(&source);
    // The name is a copy, so it can still be read once the source is gone.
    e.sourceName = source.name();
    e.volume = source.volume();
    e.pitch = source.pitch();
    e.mute = source.mute();
    e.loop = source.loop();
    e.time = Time::time();
    return e;
}

void AudioRecorder::OnPlay(const AudioPlayEvent& event) {
    Entry e{event.oneShot ? Kind::OneShot : Kind::Play};
    if (event.source) {
        e = Make(e.kind, *event.source);
    } else {
        e.time = Time::time();
    }
    // The event's values replace those Make read from the source, because a one-shot differs: at
    // source volume 0.5 and scale 0.5 the entry says 0.25, with loop false.
    e.clipName = event.clip ? event.clip->name() : std::string();
    e.volume = event.volume;
    e.pitch = event.pitch;
    e.mute = event.mute;
    e.loop = event.loop;
    entries_.push_back(std::move(e));
}

void AudioRecorder::OnStop(const AudioSource& source) { entries_.push_back(Make(Kind::Stop, source)); }

void AudioRecorder::OnPause(const AudioSource& source, bool paused) {
    entries_.push_back(Make(paused ? Kind::Pause : Kind::UnPause, source));
}

void AudioRecorder::OnSourceChanged(const AudioSource& source) { entries_.push_back(Make(Kind::Changed, source)); }

void AudioRecorder::OnListenerPause(bool paused) {
    Entry e{paused ? Kind::ListenerPause : Kind::ListenerUnPause};
    e.time = Time::time();
    entries_.push_back(std::move(e));
}

std::vector<AudioRecorder::Entry> AudioRecorder::Played() const {
    std::vector<Entry> out;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(out),
                 [](const Entry& e) { return e.kind == Kind::Play || e.kind == Kind::OneShot; });
    return out;
}

int AudioRecorder::Count(Kind kind) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.kind == kind; }));
}

}  // namespace engine
