#pragma once
// The list of sinks every source plays to. Sinks add themselves and must remove
// themselves before they go; the list is the process's, not an engine's, so the window
// can attach its sink before the first engine exists.
#include <functional>

#include "engine/audio/IAudioSink.h"

namespace engine {

class AudioOutput {
public:
    static void AddSink(IAudioSink* sink);
    static void RemoveSink(IAudioSink* sink);
    static bool HasSinks();
    // Tells every sink; a sink may remove itself (or another) while being told.
    static void ForEachSink(const std::function<void(IAudioSink&)>& tell);
};

}  // namespace engine
