#pragma once
// A sink for tests: keeps every play, stop and pause in order, with the source, clip
// and volume, while it lives.
#include <string>
#include <vector>

#include "engine/audio/IAudioSink.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class AudioRecorder : public IAudioSink {
public:
    enum class Kind { Play, OneShot, Stop, Pause, UnPause, Changed, ListenerPause, ListenerUnPause };
    struct Entry {
        Kind kind;
        Ref<const AudioSource> source;  // empty for listener entries
        std::string sourceName;
        std::string clipName;  // plays and one-shots only
        float volume = 0;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
        TimeStamp time = 0;  // game time when it was sent
    };

    AudioRecorder();
    ~AudioRecorder() override;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    void OnPlay(const AudioPlayEvent& event) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source, bool paused) override;
    void OnSourceChanged(const AudioSource& source) override;
    void OnListenerPause(bool paused) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // Plays and one-shots, in order.
    std::vector<Entry> Played() const;
    int Count(Kind kind) const;
    void Clear() { entries_.clear(); }

private:
    Entry Make(Kind kind, const AudioSource& source) const;

    std::vector<Entry> entries_;
};

}  // namespace engine
