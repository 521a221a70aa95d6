#pragma once
// settings.json on disk: one JSON object {"ints": {...}, "floats": {...}, "strings": {...}}.
// Saves never leave a half-written file under the real name, and damaged files are kept aside.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SettingsData {
    // std::less<> lets callers look keys up by string_view without building a std::string.
    std::map<std::string, std::int32_t, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> strings;

    bool operator==(const SettingsData&) const = default;
};

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path MainPath() const;
    std::filesystem::path BackupPath() const;

    // Creates the folder when missing. A missing file is a fresh install (empty, silent).
    // A damaged file falls back to the backup; when that fails too the result is empty and the
    // damaged file is moved to settings.json.damaged[.N] so no later save can overwrite it.
    SettingsData Load();

    // Writes settings.json.tmp, syncs it, keeps the current file as settings.json.bak, renames the
    // tmp over settings.json and syncs the folder. Logs and returns false on any failure.
    bool Save(const SettingsData& data);

    static std::string Serialize(const SettingsData& data);
    // The text as it reads back after a save: bytes that are not UTF-8 become U+FFFD.
    static std::string StorableString(std::string_view text);
    // nullopt when the text is not a settings document (not JSON, wrong shape); single entries of
    // the wrong kind are skipped with a warning. fileName only labels the log lines.
    static std::optional<SettingsData> Parse(std::string_view text, std::string_view fileName);

private:
    bool WriteAtomically(std::string_view text, bool refreshBackup);
    void RefreshBackup();
    std::optional<std::filesystem::path> KeepDamaged(bool move);

    std::filesystem::path folder_;
};

}  // namespace engine
