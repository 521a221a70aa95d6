/*
 * Opens files by path without following a link at the final name or waiting on a FIFO, and reports
 * problems through a status. Read and OpenToAppend inspect the opened descriptor rather than the
 * name, so their checks hold for that very file even if the name is replaced meanwhile. Read
 * closes what it opens, while a successful OpenToAppend leaves an open descriptor to the caller.
 * ReadTable wraps Read and turns failure into a warning worded by Problem.
 */
#include "engine/core/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct OutsideFileTuning {
    // Also bounds how far a growing file can overshoot maxBytes in memory before Read gives up.
    std::size_t readChunk = 16 * 1024;
};
constexpr OutsideFileTuning kTuning{};

// After a failed open: whether what sits at the name is something other than a regular file
// (a link, a FIFO without a writer, a folder), which the caller sets aside rather than retries.
bool NotRegularAfter(int err, const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at the link itself, not its target. If the name has vanished or a parent folder
    // is at fault, lstat fails too and the answer is false.
    return (err == ELOOP || err == ENXIO || err == EISDIR || err == ENODEV || err == ENOTDIR) &&
           ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::string SizeText(std::size_t bytes) {
    // Only whole multiples are shortened, so the limit is never rounded: 2097152 gives "2 MB",
    // 1500000 stays in bytes.
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

OutsideFile::ReadResult OutsideFile::Read(const std::filesystem::path& path, std::size_t maxBytes, bool readBytes) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, because the lstat in NotRegularAfter may overwrite errno.
        const int err = errno;
        if (err == ENOENT) return result;
        if (NotRegularAfter(err, path)) {
            result.status = Status::NotRegular;
            return result;
        }
        result.status = Status::Failed;
        result.error = err;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.status = Status::Failed;
        result.error = errno;
        ::close(fd);
        return result;
    }
    // Folders and FIFOs without a writer open successfully for reading with these flags, so they
    // are caught here rather than above.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = Status::NotRegular;
        return result;
    }
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = Status::TooLarge;
        return result;
    }
    result.device = info.st_dev;
    result.inode = info.st_ino;
    result.mode = info.st_mode;
    if (!readBytes) {
        ::close(fd);
        result.status = Status::Ok;
        return result;
    }
    std::string chunk(kTuning.readChunk, '\0');
    for (;;) {
        // Short reads are normal; only 0 means the end. An interrupted call (EINTR) matches no
        // branch and simply loops again.
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n > 0) {
            result.bytes.append(chunk.data(), static_cast<std::size_t>(n));
            // The file may grow while it is read.
            if (result.bytes.size() > maxBytes) {
                ::close(fd);
                // Partial content is dropped so that a failed result carries no bytes.
                result.bytes.clear();
                result.status = Status::TooLarge;
                return result;
            }
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result.error = errno;
            ::close(fd);
            result.bytes.clear();
            result.status = Status::Failed;
            return result;
        }
    }
    ::close(fd);
    result.status = Status::Ok;
    return result;
}

// Gives a phrase to follow a file name. Pass the limit that Read was given, since the text quotes
// it.
std::string OutsideFile::Problem(const ReadResult& read, std::size_t maxBytes) {
    switch (read.status) {
        case Status::Ok: return {};
        case Status::Missing: return "is missing";
        case Status::NotRegular: return "is not a regular file";
        case Status::TooLarge: return "is over " + SizeText(maxBytes);
        case Status::Failed: return "cannot be read (" + std::generic_category().message(read.error) + ")";
    }
    return {};
}

std::optional<std::string> OutsideFile::ReadTable(const std::filesystem::path& path, std::string_view who,
                                                  std::string_view instead, std::size_t maxBytes) {
    ReadResult read = Read(path, maxBytes);
    // A member is not moved implicitly on return, so std::move avoids copying the contents.
    if (read.status == Status::Ok) return std::move(read.bytes);
    Debug::LogWarning(std::string(who) + ": '" + path.string() + "' " + Problem(read, maxBytes) + "; " +
                      std::string(instead));
    return std::nullopt;
}

// The mode matters only when the file is created, and the process umask still applies.
OutsideFile::AppendResult OutsideFile::OpenToAppend(const std::filesystem::path& path, mode_t mode) {
    AppendResult result;
    // O_NONBLOCK: a FIFO with no reader fails at once (ENXIO) instead of waiting for one.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) {
        result.error = errno;
        result.status = NotRegularAfter(result.error, path) ? Status::NotRegular : Status::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = errno;
        ::close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = Status::NotRegular;
        ::close(fd);
        return result;
    }
    // Set only after the checks pass; from here the caller must close it.
    result.fd = fd;
    result.status = Status::Ok;
    result.size = static_cast<std::uintmax_t>(info.st_size);
    return result;
}

}  // namespace engine
