#pragma once
// settings.json on disk: one JSON object {"ints": {...}, "floats": {...}, "strings": {...}}.
// Saves never leave a half-written file under the real name, and damaged files are kept aside.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    const std::filesystem::path& MainPath() const { return mainPath_; }
    const std::filesystem::path& BackupPath() const { return backupPath_; }

    // Creates the folder when missing and removes temporaries a killed process left (those of the
    // copies kept aside too). A main file that is the very file of its backup (a kill between two
    // renames) gets a backup of its own, copied. Only regular
    // files are read: anything else at a stored name, and any file over 1 MB, is moved aside to
    // <name>.damaged[.N]. A missing main file with a good backup is restored from it (logged);
    // both missing is a fresh install (empty, silent). A damaged file falls back to the backup;
    // when that fails too the result is empty and the damaged file is kept aside. Single entries that
    // cannot be used (an int outside 32 bits, a wrong kind) are taken from the backup with their
    // "<key>#..." entries (the protected store's checks), and a copy of the file as found is kept
    // as settings.json.damaged[.N]; that file then never becomes the backup.
    // The caller holds the data folder's lock.
    SettingsData Load();
    // For a folder that cannot be written: the main file, else the backup, read and nothing on disk
    // touched (no temporaries removed, nothing set aside or restored). Empty when neither is good.
    SettingsData LoadReadOnly();

    // Writes a new uniquely named temporary, syncs it, makes the current file the backup (only
    // when it is the good copy this process last read or wrote), renames the temporary over
    // settings.json and syncs the folder. Logs and returns false on any failure.
    bool Save(const SettingsData& data);
    // The same for text already serialized (by SerializeInto).
    bool SaveText(std::string_view text);

    // Copies settings.json as it is now to the first free settings.json<suffix>[.N], replacing
    // nothing; the copy's path, or nullopt (logged) when there is no file or no copy could be made.
    std::optional<std::filesystem::path> KeepCopy(std::string_view suffix);

    static std::string Serialize(const SettingsData& data);
    // The same text into a string the caller keeps, so a save in play reuses its room.
    static void SerializeInto(const SettingsData& data, std::string& out);
    // The text as it reads back after a save: bytes that are not UTF-8 become U+FFFD.
    static std::string StorableString(std::string_view text);
    // nullopt when the text is not a settings document (not JSON, wrong shape); single entries of
    // the wrong kind (or an int outside 32 bits) are skipped with a warning, and their keys added
    // to damaged when given. fileName only labels the log lines.
    static std::optional<SettingsData> Parse(std::string_view text, std::string_view fileName,
                                             std::vector<std::string>* damaged = nullptr);

private:
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileId&) const = default;
    };

    bool WriteMain(std::string_view text, bool refreshBackup);
    void RefreshBackup();
    std::string SetAside(const std::filesystem::path& path);
    void TakeDamagedFromBackup(SettingsData& data, const std::vector<std::string>& damaged);
    // A failure line, written only the first time since the last good save: a full disk says so once.
    void SayOnce(bool error, std::string line);

    std::filesystem::path folder_;
    std::filesystem::path mainPath_;
    std::filesystem::path backupPath_;
    std::string saveText_;  // the last save's text, kept for its room
    // The settings.json this process last read as good or wrote; only that file may become the backup.
    std::optional<FileId> goodMain_;
    std::vector<std::string> said_;  // failure lines written since the last good save
};

}  // namespace engine
