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

    enum class Status { Held, Busy, Unusable };
    struct Result {
        Status status = Status::Unusable;
        std::string reason;  // with Unusable: why, for the log and the quit line
    };

    // Creates the folder when missing and takes the lock without waiting. Taking it again for the
    // folder already held returns Held; another folder releases the first.
    static Result Acquire(const std::filesystem::path& dataDir);
    static void Release();
};

}  // namespace tovrin::platform
