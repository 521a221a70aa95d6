#pragma once
// The engine's log: lines go to every registered sink. Tests attach a capturing sink.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Debug lines are for tracing a behaviour step by step; only sinks that ask for them, and
// standard error when its minimum is lowered to Debug, receive them.
enum class LogLevel { Debug, Info, Warning, Error };

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
    virtual bool TakesDebug() const { return false; }
};

class Debug {
public:
    static void Log(std::string_view line);
    // Check DebugEnabled first where building the line costs: per-frame traces then build nothing.
    static void LogDebug(std::string_view line);
    static bool DebugEnabled();
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    // The line a component writes about itself: `<Class> on "<object>": text`.
    static void WarnFor(const Component& component, std::string_view text);
    static void ErrorFor(const Component& component, std::string_view text);
    static std::string PrefixFor(const Component& component);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
    // The standard-error sink is on by default; headless benchmarks and quiet tests turn it off.
    static void SetStderrEnabled(bool on);
    static void SetMinimumStderrLevel(LogLevel level);
};

// Lets one kind of complaint through the first time it comes, so a per-frame check logs once:
//   if (noPoolsLog.First()) Debug::WarnFor(*this, "no object pools in the scene");
// The line is built only when it is written.
class LogOnce {
public:
    bool First() {
        const bool first = !written_;
        written_ = true;
        return first;
    }
    // The next complaint is written again.
    void Reset() { written_ = false; }

private:
    bool written_ = false;
};

// Keeps every line written while it lives; used by tests.
class LogCapture : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view line) override;
    bool TakesDebug() const override { return true; }
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountAt(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
