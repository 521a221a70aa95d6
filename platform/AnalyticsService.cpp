/*
 * Builds each event as a JSON line in a stack buffer and appends it to one file descriptor held in
 * a shared state. The event methods check that the file is open, add their fields to a Line and
 * pass it to Send, which closes the line and writes it. Initialize has to succeed first; until
 * then, and after Shutdown, events are refused with false.
 */
#include "platform/AnalyticsService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace tovrin::platform {
namespace {

struct ServiceTuning {
    std::size_t lineRoom = 1024;  // bytes of one event's line, its end included
};
constexpr ServiceTuning kTuning{};

struct ServiceState {
    // Below 0 means closed; IsInitialized and Send both go by this.
    int fd = -1;
    std::string path;
    engine::LogOnce writeFailed;
    engine::LogOnce tooLong;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// One event's line, built in place; a line that would not fit is marked and never written.
class Line {
public:
    Line() { Raw("{"); }
    void Text(std::string_view key, std::string_view value) {
        Key(key);
        Raw("\"");
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                const char escaped[] = {'\\', c, 0};
                Raw(escaped);
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                Raw(escaped);
            } else {
                const char plain[] = {c, 0};
                Raw(plain);
            }
        }
        Raw("\"");
    }
    void Number(std::string_view key, float value) {
        Key(key);
        char digits[32];
        // Nine significant digits bring a float back exactly. JSON has no NaN or infinity, so
        // those are written as 0.
        std::snprintf(digits, sizeof digits, "%.9g", std::isfinite(value) ? static_cast<double>(value) : 0.0);
        Raw(digits);
    }
    // The closing brace and line end; false when the event did not fit.
    bool Finish() {
        Raw("}\n");
        return !overflow_;
    }
    const char* data() const { return buffer_; }
    std::size_t size() const { return used_; }

private:
    void Key(std::string_view key) {
        // The opening brace is the one byte present before the first key, so a comma goes before
        // every later key. Keys are not escaped; callers pass plain literals.
        if (used_ > 1) Raw(",");
        Raw("\"");
        for (const char c : key) {
            const char plain[] = {c, 0};
            Raw(plain);
        }
        Raw("\":");
    }
    void Raw(const char* text) {
        const std::size_t n = std::strlen(text);
        // A line of exactly 1024 bytes still fits, as no end mark is stored. After a piece is left
        // out, shorter ones may still be added, but the flag stays set and Finish refuses the
        // line.
        if (used_ + n > sizeof buffer_) {
            overflow_ = true;
            return;
        }
        std::memcpy(buffer_ + used_, text, n);
        used_ += n;
    }

    char buffer_[kTuning.lineRoom];
    std::size_t used_ = 0;
    bool overflow_ = false;
};

// The whole line or nothing: a short write is cut back off the file.
bool Send(Line& line) {
    ServiceState& s = State();
    if (s.fd < 0) return false;
    if (!line.Finish()) {
        if (s.tooLong.First()) engine::Debug::LogWarning("AnalyticsService: an event too long for one line was dropped");
        return false;
    }
    // The end of the file before the write, kept so that a partly written line can be cut off
    // again.
    const off_t before = ::lseek(s.fd, 0, SEEK_END);
    const ssize_t written = ::write(s.fd, line.data(), line.size());
    if (written == static_cast<ssize_t>(line.size())) return true;
    // A short write sets no errno, so it is reported as a full disk. The value is saved here
    // because ftruncate may change errno.
    const int error = written < 0 ? errno : ENOSPC;
    if (before >= 0 && written > 0) (void)::ftruncate(s.fd, before);
    if (s.writeFailed.First()) {
        engine::Debug::LogWarning("AnalyticsService: an event could not be written to '" + s.path + "' (" +
                                  std::strerror(error) + "); it is dropped, and so is each later one that fails");
    }
    return false;
}

}  // namespace

void AnalyticsService::Initialize(const std::string& dataFolder) {
    ServiceState& s = State();
    if (s.fd >= 0) return;
    const std::filesystem::path folder = dataFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(dataFolder);
    std::error_code ec;
    // An error here is not checked by itself: if the folder is unusable, the open below fails and
    // logs it.
    std::filesystem::create_directories(folder, ec);
    s.path = (folder / kFileName).string();
    // The flags refuse a symbolic link as the file itself, keep a pipe without a reader from
    // blocking the game, and close the descriptor in programs it starts. A new file is for its
    // owner only.
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (s.fd < 0) {
        engine::Debug::LogWarning("AnalyticsService: '" + s.path + "' cannot be opened (" + std::strerror(errno) +
                                  "); no event is sent");
    }
}

bool AnalyticsService::IsInitialized() { return State().fd >= 0; }

void AnalyticsService::Shutdown() {
    ServiceState& s = State();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    // Lets the next session log its own first failure.
    s.writeFailed.Reset();
    s.tooLong.Reset();
}

bool AnalyticsService::Resource(std::string_view flow, std::string_view currency, float amount,
                                std::string_view itemType, std::string_view item) {
    if (!IsInitialized()) return false;
    Line line;
    line.Text("event", "resource");
    line.Text("flow", flow);
    line.Text("currency", currency);
    line.Number("amount", amount);
    line.Text("itemType", itemType);
    line.Text("item", item);
    return Send(line);
}

bool AnalyticsService::Progression(std::string_view status, std::string_view first, std::string_view second,
                                   std::string_view third) {
    if (!IsInitialized()) return false;
    Line line;
    line.Text("event", "progression");
    line.Text("status", status);
    line.Text("progression01", first);
    // Empty levels are left out, not written as "": with only `first` given, the line ends after
    // progression01.
    if (!second.empty()) line.Text("progression02", second);
    if (!third.empty()) line.Text("progression03", third);
    return Send(line);
}

bool AnalyticsService::Design(std::string_view name, bool hasValue, float value) {
    if (!IsInitialized()) return false;
    Line line;
    line.Text("event", "design");
    line.Text("name", name);
    // `hasValue` tells a real 0 from no value at all.
    if (hasValue) line.Number("value", value);
    return Send(line);
}

bool AnalyticsService::SetGender(Gender gender) {
    if (!IsInitialized()) return false;
    Line line;
    line.Text("event", "gender");
    line.Text("gender", gender == Gender::Male ? "male" : "female");
    return Send(line);
}

}  // namespace tovrin::platform
