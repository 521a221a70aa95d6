#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

struct OutputTuning {
    std::size_t sinksOnStack = 8;  // more than the window, a counter and a test recorder together
};
constexpr OutputTuning kTuning{};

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
    const std::vector<IAudioSink*>& sinks = Sinks();
    if (sinks.empty()) return;
    // A copy, re-checked per sink: removal while telling must not reach a removed sink. The few
    // sinks a process has fit on the stack, so a play in steady play takes nothing from the heap.
    std::array<IAudioSink*, kTuning.sinksOnStack> onStack{};
    std::vector<IAudioSink*> onHeap;
    IAudioSink* const* snapshot = onStack.data();
    const std::size_t count = sinks.size();
    if (count <= onStack.size()) {
        std::copy(sinks.begin(), sinks.end(), onStack.begin());
    } else {
        onHeap = sinks;
        snapshot = onHeap.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        IAudioSink* sink = snapshot[i];
        const auto& now = Sinks();
        if (std::find(now.begin(), now.end(), sink) != now.end()) tell(*sink);
    }
}

}  // namespace engine
