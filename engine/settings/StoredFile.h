#pragma once
// The careful file operations every stored file goes through: a stored file is only ever a
// regular file in the data folder. Symlinks are never followed, FIFOs and devices never block a
// read, temporaries have names no other writer can share, and nothing is replaced by mistake.
#include <limits.h>
#include <sys/types.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OutsideFile.h"

namespace engine {

class StoredFile {
public:
    using ReadStatus = OutsideFile::Status;
    using ReadResult = OutsideFile::ReadResult;

    // Stored files are read as every outside file is (see OutsideFile::Read).
    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes, bool readBytes = true) {
        return OutsideFile::Read(path, maxBytes, readBytes);
    }

    // A file name held in fixed room, so naming a temporary on every save takes nothing from the
    // heap. A name longer than the system takes reads as empty.
    class Name {
    public:
        // The parts one after the other; false (and empty) when they do not fit.
        bool Assign(std::string_view a, std::string_view b = {}, std::string_view c = {});
        const char* c_str() const { return bytes_.data(); }
        std::string_view view() const { return {bytes_.data(), length_}; }
        bool empty() const { return length_ == 0; }
        void clear() {
            length_ = 0;
            bytes_[0] = '\0';
        }

    private:
        std::array<char, PATH_MAX> bytes_{};
        std::size_t length_ = 0;
    };

    // A new file beside target named <target>.tmp.<random>, made with O_CREAT|O_EXCL|O_NOFOLLOW so
    // it can never be a file someone planted. Closing without Commit removes it.
    class Temp {
    public:
        Temp(const std::filesystem::path& target, mode_t mode);
        ~Temp();
        Temp(const Temp&) = delete;
        Temp& operator=(const Temp&) = delete;

        bool IsOpen() const { return fd_ >= 0; }
        std::filesystem::path Path() const { return std::filesystem::path(path_.view()); }
        int Error() const { return error_; }
        // Writes every byte, syncs and closes; false (errno in Error) on any failure.
        bool WriteSyncedAndClose(std::string_view bytes);
        // Renames over target; with noReplace an existing target is left and EEXIST returned.
        // 0 on success, else the errno; the temporary is gone either way.
        int MoveTo(const std::filesystem::path& target, bool noReplace);
        dev_t Device() const { return device_; }
        ino_t Inode() const { return inode_; }

    private:
        Name path_;
        int fd_ = -1;
        int error_ = 0;
        dev_t device_ = 0;
        ino_t inode_ = 0;
    };

    // A fresh <target>.tmp.<random> name; nothing is created.
    static std::filesystem::path TempName(const std::filesystem::path& target);
    // The same into fixed room; false (ENAMETOOLONG in errno) when the name does not fit.
    static bool TempName(const std::filesystem::path& target, Name& out);

    // Writes bytes under a temporary name and renames it over path (or, with noReplace, only when
    // path does not exist yet). 0 on success, else the errno of the failed step.
    static int WriteAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode,
                               bool noReplace = false);

    // Renames path to the first free <path><suffix>, <path><suffix>.1, ... without replacing
    // anything; the new path, or nullopt when it could not be moved.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                         std::string_view suffix = ".damaged");

    // Removes <path>.tmp and <path>.tmp.* left by a process that died mid-write. Only for a
    // process that holds the data folder's lock: another writer's live temporary looks the same.
    static void RemoveStaleTemps(const std::filesystem::path& path);
    // The same for the copies kept beside path (<path>.<anything>.tmp.*, such as a copy kept as
    // settings.json.unverified that a kill cut short); same rule on the lock.
    static void RemoveStaleTempsOfCopies(const std::filesystem::path& path);

    // Makes renames in the folder durable. False (errno kept) only when the system could sync it.
    static bool SyncFolder(const std::filesystem::path& folder);

    static std::string ErrorText(int error);
};

}  // namespace engine
