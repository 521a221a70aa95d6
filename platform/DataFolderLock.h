#pragma once
// One game process per data folder: an exclusive flock on <dataDir>/.lock, held for the life of
// the process. The kernel drops it when the process ends, however it ends, so a lock never outlives
// its holder and there is nothing stale to clean up.
#include <filesystem>
#include <string>

namespace tovrin::platform {

class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    // ReadOnly: the folder cannot be written and holds no lock file; it may be read, never written.
    enum class Status { Held, Busy, ReadOnly, Unusable };
    struct Result {
        Status status = Status::Unusable;
        std::string reason;  // with ReadOnly and Unusable: why, for the log and the quit line
    };

    // Creates the folder when missing and takes the lock without waiting. Anything but a regular
    // file at .lock (a FIFO, a link, a folder) is set aside to .lock.damaged (logged) and a new lock
    // made. Taking it again for the folder already held returns Held; another folder releases the first.
    static Result Acquire(const std::filesystem::path& dataDir);
    // Checked before every save: true while this process holds the lock on the file at .lock.
    // When .lock was removed or replaced, a new one is made and locked; when another process holds
    // that one, false from now on (one line, reported to UnsavedProgress), so nothing of the
    // other process is overwritten. Takes nothing from the heap while the lock is in place.
    static bool StillHeld();
    static void Release();
};

}  // namespace tovrin::platform
