#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/settings/StoredFile.h"
#include "engine/settings/UnsavedProgress.h"

namespace tovrin::platform {
namespace {

struct LockState {
    std::mutex mutex;
    int fd = -1;
    std::filesystem::path folder;
    std::string path;  // kept as text, so the check before every save takes nothing from the heap
    dev_t device = 0;
    ino_t inode = 0;
    bool lost = false;  // another process holds the folder's lock now: this one saves no more
};

LockState& State() {
    static LockState state;
    return state;
}

void ReleaseLocked(LockState& s) {
    if (s.fd >= 0) ::close(s.fd);  // closing drops the flock
    s.fd = -1;
    s.folder.clear();
    s.path.clear();
    s.lost = false;
}

enum class Opened { Locked, Busy, NotRegular, ReadOnly, Failed };
struct OpenResult {
    Opened opened = Opened::Failed;
    int fd = -1;
    int error = 0;
    struct stat info {};
};

// Opens the lock file, creating it when missing, and takes the lock without waiting. Never follows
// a link and never blocks on a FIFO; anything but a regular file is NotRegular.
OpenResult OpenAndLock(const std::string& path) {
    OpenResult r;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        // A folder the game may not write: an existing lock file can still be locked for reading.
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            r.opened = Opened::ReadOnly;
            return r;
        }
    }
    if (fd < 0) {
        r.error = errno;
        struct stat info {};
        const bool odd = ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
        r.opened = odd ? Opened::NotRegular : Opened::Failed;
        return r;
    }
    if (::fstat(fd, &r.info) != 0) {
        r.error = errno;
        ::close(fd);
        return r;
    }
    if (!S_ISREG(r.info.st_mode)) {
        r.opened = Opened::NotRegular;
        ::close(fd);
        return r;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        r.error = errno;
        ::close(fd);
        r.opened = r.error == EWOULDBLOCK ? Opened::Busy : Opened::Failed;
        return r;
    }
    r.fd = fd;
    r.opened = Opened::Locked;
    return r;
}

// The same, with anything but a regular file at the name set aside once (logged) and a new lock made.
OpenResult OpenAndLockSettingAside(const std::string& path) {
    OpenResult r = OpenAndLock(path);
    if (r.opened != Opened::NotRegular) return r;
    const auto aside = engine::StoredFile::SetAside(path, ".damaged");
    if (!aside) return r;
    engine::Debug::LogWarning("DataFolderLock: the lock file '" + path + "' was not a regular file; it is kept as '" +
                              aside->string() + "' and a new lock made");
    return OpenAndLock(path);
}

void Hold(LockState& s, const OpenResult& r) {
    if (s.fd >= 0 && s.fd != r.fd) ::close(s.fd);
    s.fd = r.fd;
    s.device = r.info.st_dev;
    s.inode = r.info.st_ino;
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
    if (ec && !std::filesystem::is_directory(folder)) {
        return {Status::Unusable, "the data folder '" + folder.string() + "' cannot be created: " + ec.message()};
    }
    const std::string path = (folder / kFileName).string();
    const OpenResult r = OpenAndLockSettingAside(path);
    switch (r.opened) {
        case Opened::Locked:
            Hold(s, r);
            s.folder = folder;
            s.path = path;
            return {Status::Held, {}};
        case Opened::Busy: return {Status::Busy, {}};
        case Opened::ReadOnly:
            return {Status::ReadOnly, "the data folder '" + folder.string() + "' is read-only"};
        case Opened::NotRegular:
            return {Status::Unusable, "the lock file '" + path + "' is not a regular file and cannot be moved aside"};
        case Opened::Failed: break;
    }
    return {Status::Unusable,
            "the lock file '" + path + "' cannot be opened or locked: " + engine::StoredFile::ErrorText(r.error)};
}

bool DataFolderLock::StillHeld() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.fd < 0) return true;  // nothing was locked: there is nothing to lose
    if (s.lost) return false;
    struct stat info {};
    if (::lstat(s.path.c_str(), &info) == 0 && info.st_dev == s.device && info.st_ino == s.inode) return true;
    // Gone or replaced while we played: lock the file that is there now, or a new one, before
    // saving; the folder itself may have been removed too.
    std::error_code ec;
    std::filesystem::create_directories(s.folder, ec);
    const OpenResult r = OpenAndLockSettingAside(s.path);
    if (r.opened == Opened::Locked) {
        Hold(s, r);
        engine::Debug::LogWarning("DataFolderLock: the lock file '" + s.path +
                                  "' was removed or replaced while the game ran; it is locked again");
        return true;
    }
    s.lost = true;
    const std::string cause = r.opened == Opened::Busy
                                  ? "another tovrin took the data folder '" + s.folder.string() +
                                        "' while this one ran; nothing more was saved"
                                  : "the lock file '" + s.path + "' was removed and cannot be made again (" +
                                        engine::StoredFile::ErrorText(r.error) + "); nothing more was saved";
    engine::Debug::LogError("DataFolderLock: " + cause);
    engine::UnsavedProgress::Report(cause);
    return false;
}

void DataFolderLock::Release() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ReleaseLocked(s);
}

}  // namespace tovrin::platform
