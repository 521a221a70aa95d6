#pragma once
// Keeps every log line in a file private to the player (0600), so the terminal can stay
// quiet. At the size limit the file is renamed to "<name>.1" (replacing an older one) and a
// new file starts, so the two together never hold much more than twice the limit.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine {

class LogFile : public ILogSink {
public:
    static constexpr std::uintmax_t kDefaultLimitBytes = 5u * 1024u * 1024u;

    // Opens (or appends to) the file and joins the log's sinks. It is opened as any outside file
    // is (OutsideFile): a FIFO, link or folder at the name is set aside to "<name>.damaged" and a
    // new file started; a file that still cannot be opened is reported once on standard error
    // and the game runs on without it.
    explicit LogFile(std::filesystem::path path, std::uintmax_t limitBytes = kDefaultLimitBytes);
    ~LogFile() override;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path rotatedPath() const;

    void Write(LogLevel level, std::string_view line) override;

private:
    OutsideFile::AppendResult Open();
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    int fd_ = -1;
};

}  // namespace engine
