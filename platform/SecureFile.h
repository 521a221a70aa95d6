#pragma once
// Small private files beside the stored settings (secret keys, credentials): owner-only, and
// replaced atomically so a crash mid-write leaves either the old file or the new one.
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

    // Writes <path>.tmp with mode 0600, syncs it, renames it over path and syncs the folder.
    // False on any failure (logged with the file name only); the old file is then untouched.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
    // A file readable by others is narrowed to 0600 first (with a warning).
    static ReadResult Read(const std::filesystem::path& path);
    // Removes the file and any leftover temporary; false (logged) when it could not be removed.
    static bool Remove(const std::filesystem::path& path);
    // Moves a damaged file to <path>.damaged[.N] so nothing later overwrites it.
    static void KeepAside(const std::filesystem::path& path);
};

}  // namespace tovrin::platform
