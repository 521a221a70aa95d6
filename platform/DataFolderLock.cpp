#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/settings/StoredFile.h"

namespace tovrin::platform {
namespace {

struct LockState {
    std::mutex mutex;
    int fd = -1;
    std::filesystem::path folder;
};

LockState& State() {
    static LockState state;
    return state;
}

void ReleaseLocked(LockState& s) {
    if (s.fd >= 0) ::close(s.fd);  // closing drops the flock
    s.fd = -1;
    s.folder.clear();
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const std::filesystem::path folder = dataDir.empty() ? std::filesystem::path(".") : dataDir;
    if (s.fd >= 0 && s.folder == folder) return {Status::Held, {}};
    ReleaseLocked(s);

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {Status::Unusable, "the data folder '" + folder.string() + "' cannot be created: " + ec.message()};
    const auto path = folder / kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return {Status::Unusable,
                "the lock file '" + path.string() + "' cannot be opened: " + engine::StoredFile::ErrorText(errno)};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {Status::Unusable, "the lock file '" + path.string() + "' is not a regular file"};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return {Status::Busy, {}};
        return {Status::Unusable,
                "the lock file '" + path.string() + "' cannot be locked: " + engine::StoredFile::ErrorText(err)};
    }
    s.fd = fd;
    s.folder = folder;
    return {Status::Held, {}};
}

void DataFolderLock::Release() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ReleaseLocked(s);
}

}  // namespace tovrin::platform
