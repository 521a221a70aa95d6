#pragma once
// Small private files beside the stored settings (secret keys, credentials): owner-only, and
// replaced atomically so a crash mid-write leaves either the old file or the new one. Only
// regular files are read or replaced; anything else at the name is moved aside.
#include <filesystem>
#include <string>
#include <string_view>

namespace tovrin::platform {

class SecureFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
    };
    enum class CreateStatus { Created, Exists, Failed };

    // Writes a uniquely named temporary with mode 0600, syncs it, renames it over path and syncs
    // the folder. False on any failure (logged with the file name only); the old file is then untouched.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
    // As WriteAtomically, but never replaces: Exists when a file appeared at path first.
    static CreateStatus CreateNew(const std::filesystem::path& path, std::string_view bytes);
    // A regular file readable by others is narrowed to 0600 first (with a warning). Something
    // that is not a regular file, or a file over 1 MB, is moved aside (logged) and reads as Missing;
    // when it cannot be moved it is left alone, with one error line, and reads as Missing too.
    static ReadResult Read(const std::filesystem::path& path);
    // Removes the file; false (logged) when it could not be removed.
    static bool Remove(const std::filesystem::path& path);
    // Moves a damaged file to <path>.damaged[.N] so nothing later overwrites it.
    static void KeepAside(const std::filesystem::path& path);
    // Removes temporaries a killed process left beside path; only while holding the folder's lock.
    static void RemoveStaleTemps(const std::filesystem::path& path);
};

}  // namespace tovrin::platform
