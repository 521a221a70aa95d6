#include "engine/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/OutsideFile.h"
#include "engine/settings/StoredFile.h"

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
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    OutsideFile::AppendResult opened = Open();
    std::string keptAs;
    if (opened.status == OutsideFile::Status::NotRegular) {
        // Set aside like a stored file that is not one: whatever it is, someone may want it back.
        if (const auto aside = StoredFile::SetAside(path_, ".damaged")) {
            keptAs = aside->string();
            opened = Open();
        }
    }
    if (opened.fd < 0) {
        // Not through the log: this sink is not listening and must not be asked again.
        const std::string problem = opened.status == OutsideFile::Status::NotRegular
                                        ? std::string("is not a regular file")
                                        : "cannot be opened (" + std::string(std::strerror(opened.error)) + ")";
        std::fprintf(stderr, "warning: the log file '%s' %s; lines go to standard error only\n", path_.c_str(),
                     problem.c_str());
        return;
    }
    Debug::AddSink(this);
    if (!keptAs.empty()) {
        Debug::LogWarning("the log file '" + path_.string() + "' was not a regular file; it is kept as '" + keptAs +
                          "' and a new one started");
    }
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

OutsideFile::AppendResult LogFile::Open() {
    const OutsideFile::AppendResult opened = OutsideFile::OpenToAppend(path_, 0600);
    fd_ = opened.fd;
    if (fd_ < 0) return opened;
    // An older file made by hand keeps no looser rights than a new one; only ever our own file,
    // never a link's target.
    ::fchmod(fd_, 0600);
    size_ = opened.size;
    return opened;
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
