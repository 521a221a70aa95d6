#include "engine/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {
namespace {

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

// Writes all of it, or gives up on the first failure; a short write is retried.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, std::uintmax_t limitBytes) : path_(std::move(path)), limit_(limitBytes) {
    if (!Open()) {
        // Not through the log: this sink is not listening yet and must not be asked again.
        std::fprintf(stderr, "warning: the log file %s cannot be opened (%s); lines go to no file\n",
                     path_.c_str(), std::strerror(errno));
        return;
    }
    Debug::AddSink(this);
}

LogFile::~LogFile() {
    Debug::RemoveSink(this);
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path LogFile::rotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated += ".1";
    return rotated;
}

bool LogFile::Open() {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd_ < 0) return false;
    // An older file made by hand keeps no looser rights than a new one.
    ::fchmod(fd_, 0600);
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
    return true;
}

void LogFile::Rotate() {
    ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(), ec);
    // When the rename fails the file is started over, so it still stays within its limit.
    if (ec) std::filesystem::remove(path_, ec);
    Open();
}

void LogFile::Write(LogLevel level, std::string_view line) {
    if (fd_ < 0) return;
    std::string text = LevelPrefix(level);
    text.append(line);
    text.push_back('\n');
    if (size_ > 0 && size_ + text.size() > limit_) {
        Rotate();
        if (fd_ < 0) return;
    }
    if (WriteAll(fd_, text.data(), text.size())) size_ += text.size();
}

}  // namespace engine
