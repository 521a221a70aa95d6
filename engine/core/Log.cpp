/*
 * Writes log lines to standard error and to the registered sinks. Write is the one way in: the
 * level helpers call it with a fixed level, and the component versions first put a prefix on the
 * text. It runs under the lock of a single process-wide state, which adding and removing sinks and
 * changing the standard-error settings also take. Sinks are plain pointers that the list does not
 * own, so a sink has to be removed before it is destroyed. LogCapture does this by joining in its
 * constructor and leaving in its destructor.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct LogState {
    // Lines come from the settings writer's thread too. Recursive: a sink may write a line itself.
    std::recursive_mutex mutex;
    std::vector<ILogSink*> sinks;
    // While lines are being written, a removed sink leaves a null behind, swept out after.
    int writing = 0;
    bool removedWhileWriting = false;
    bool stderrEnabled = true;
    LogLevel minimumStderr = LogLevel::Info;
};

// Built on the first call, so a line logged while other files' statics are still being constructed
// finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Debug: return "debug: ";
        default: return "";
    }
}

}  // namespace

// The minimum level holds for standard error alone: with it at Error, a warning still reaches the
// sinks. The comparison relies on LogLevel being declared from least to most severe.
void Debug::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled && level >= s.minimumStderr) {
        // A string_view need not end in a null, so the length goes along as the precision, which
        // printf takes as an int.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    if (level == LogLevel::Debug && !DebugEnabled()) return;
    // A sink may add or remove sinks while it writes: those added miss this line, those
    // removed get no more of it, and the list is walked in place so a line costs no copy.
    ++s.writing;
    const std::size_t count = s.sinks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index because an AddSink from inside a sink can reallocate the vector. The
        // count stays valid, as a removal meanwhile leaves a null and does not shrink the list.
        ILogSink* sink = s.sinks[i];
        if (sink && (level != LogLevel::Debug || sink->TakesDebug())) sink->Write(level, line);
    }
    // Only the outermost call sweeps. When a sink logs a line itself, writing goes 1, 2, 1, 0, and
    // erasing at 1 would shift entries under the outer loop.
    if (--s.writing == 0 && s.removedWhileWriting) {
        std::erase(s.sinks, nullptr);
        s.removedWhileWriting = false;
    }
}

bool Debug::DebugEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled && s.minimumStderr == LogLevel::Debug) return true;
    return std::any_of(s.sinks.begin(), s.sinks.end(),
                       [](const ILogSink* sink) { return sink && sink->TakesDebug(); });
}

std::string Debug::PrefixFor(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The class's own name, without its namespaces.
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name + " on \"" + component.name() + "\": ";
}

void Debug::WarnFor(const Component& component, std::string_view text) {
    Write(LogLevel::Warning, PrefixFor(component).append(text));
}

void Debug::ErrorFor(const Component& component, std::string_view text) {
    Write(LogLevel::Error, PrefixFor(component).append(text));
}

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogDebug(std::string_view line) { Write(LogLevel::Debug, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::AddSink(ILogSink* sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(sink);
}

// Another thread waits here until the line being written is done, so once this returns the sink
// gets no further call. The branch for writing above zero serves a removal made from within a
// sink.
void Debug::RemoveSink(ILogSink* sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.writing > 0) {
        std::replace(s.sinks.begin(), s.sinks.end(), sink, static_cast<ILogSink*>(nullptr));
        s.removedWhileWriting = true;
        return;
    }
    std::erase(s.sinks, sink);
}

void Debug::SetStderrEnabled(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = on;
}
void Debug::SetMinimumStderrLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimumStderr = level;
}

LogCapture::LogCapture() { Debug::AddSink(this); }
LogCapture::~LogCapture() { Debug::RemoveSink(this); }

void LogCapture::Write(LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice counts once.
int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::CountAt(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
