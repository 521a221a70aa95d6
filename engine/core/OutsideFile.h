#pragma once
// The one way to open a file the game did not write itself (the log, phrase tables, data tables):
// a symlink is never followed, a FIFO or device never blocks, only a regular file within a size
// limit is used, and what was wrong is said in one line so the caller can fall back to a default.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class OutsideFile {
public:
    // Far above any table the game ships; a bigger one is not ours and would only cost memory.
    static constexpr std::size_t kTableLimitBytes = 1024 * 1024;

    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    struct ReadResult {
        Status status = Status::Missing;
        std::string bytes;
        dev_t device = 0;  // with Ok: which file was read, so a later step can tell it is still there
        ino_t inode = 0;
        mode_t mode = 0;
        int error = 0;  // errno with Failed
    };

    // Opens with O_NOFOLLOW|O_NONBLOCK, then reads only a regular file of at most maxBytes. With
    // readBytes false only the kind and the size are checked.
    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes, bool readBytes = true);

    // What was wrong, for a log line ("is missing", "is not a regular file", "is over 1 MB",
    // "cannot be read (...)"); empty with Ok.
    static std::string Problem(const ReadResult& read, std::size_t maxBytes);

    // A data table's bytes, or nullopt after one warning: "<who>: '<path>' <problem>; <instead>".
    static std::optional<std::string> ReadTable(const std::filesystem::path& path, std::string_view who,
                                                std::string_view instead, std::size_t maxBytes = kTableLimitBytes);

    struct AppendResult {
        int fd = -1;
        Status status = Status::Failed;
        int error = 0;  // errno with Failed
        std::uintmax_t size = 0;
    };
    // Opens (creating with mode) a regular file to append to, the same careful way; anything else
    // at the name (a FIFO, a link, a folder) is NotRegular and never written to.
    static AppendResult OpenToAppend(const std::filesystem::path& path, mode_t mode);
};

}  // namespace engine
