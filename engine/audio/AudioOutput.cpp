#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<IAudioSink*>& Sinks() {
    static std::vector<IAudioSink*> sinks;
    return sinks;
}

}  // namespace

void AudioOutput::AddSink(IAudioSink* sink) {
    if (!sink) return;
    auto& sinks = Sinks();
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void AudioOutput::RemoveSink(IAudioSink* sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

bool AudioOutput::HasSinks() { return !Sinks().empty(); }

void AudioOutput::ForEachSink(const std::function<void(IAudioSink&)>& tell) {
    if (Sinks().empty()) return;
    // A copy, re-checked per sink: removal while telling must not reach a removed sink.
    std::vector<IAudioSink*> snapshot = Sinks();
    for (IAudioSink* sink : snapshot) {
        auto& now = Sinks();
        if (std::find(now.begin(), now.end(), sink) != now.end()) tell(*sink);
    }
}

}  // namespace engine
