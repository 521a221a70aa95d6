#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct FileTuning {
    const char* mainName = "settings.json";
    const char* tmpSuffix = ".tmp";
    const char* backupSuffix = ".bak";
    const char* damagedSuffix = ".damaged";
    // .damaged, .damaged.1 ... .damaged.N; past that the damaged file stays where it is.
    int maxDamagedCopies = 1000;
    mode_t fileMode = 0644;
    // Indented so a tester can read and hand-edit the file.
    int jsonIndent = 2;
};
constexpr FileTuning kTuning{};

constexpr const char* kIntsSection = "ints";
constexpr const char* kFloatsSection = "floats";
constexpr const char* kStringsSection = "strings";

std::string ErrnoText(int err) { return std::generic_category().message(err); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    auto name = path.native();
    name += suffix;
    return name;
}

class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // close() can report a late write error (NFS, full disk), so callers that write must check it.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus status;
    std::string bytes;
};

ReadResult ReadWholeFile(const fs::path& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        const int err = errno;
        if (err == ENOENT) return {ReadStatus::Missing, {}};
        Debug::LogError("Settings: cannot open " + Quoted(path) + ": " + ErrnoText(err));
        return {ReadStatus::Failed, {}};
    }
    std::string bytes;
    std::array<char, 16 * 1024> chunk{};
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(n));
        } else if (n == 0) {
            return {ReadStatus::Ok, std::move(bytes)};
        } else if (errno != EINTR) {
            Debug::LogError("Settings: cannot read " + Quoted(path) + ": " + ErrnoText(errno));
            return {ReadStatus::Failed, {}};
        }
    }
}

// On failure the file is removed again, so no half-written file is left behind.
bool WriteFileSynced(const fs::path& path, std::string_view bytes, bool exclusive) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    UniqueFd fd(::open(path.c_str(), flags, kTuning.fileMode));
    if (!fd.IsOpen()) {
        Debug::LogError("Settings: cannot create " + Quoted(path) + ": " + ErrnoText(errno));
        return false;
    }
    const auto fail = [&](const char* what) {
        const int err = errno;
        ::unlink(path.c_str());
        Debug::LogError("Settings: cannot " + std::string(what) + " " + Quoted(path) + ": " + ErrnoText(err));
        return false;
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) return fail("sync");
    if (!fd.Close()) return fail("close");
    return true;
}

// Makes the renames in the folder durable, not just the file contents.
bool SyncFolder(const fs::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen() && ::fsync(fd.Get()) == 0) return true;
    const int err = errno;
    // Some file systems cannot sync a folder at all; the rename is the most they offer.
    if (err == EINVAL || err == ENOTSUP) return true;
    Debug::LogError("Settings: cannot sync the folder " + Quoted(folder) + ": " + ErrnoText(err));
    return false;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path folder)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)) {}

std::filesystem::path SettingsFile::MainPath() const { return folder_ / kTuning.mainName; }

std::filesystem::path SettingsFile::BackupPath() const { return WithSuffix(MainPath(), kTuning.backupSuffix); }

SettingsData SettingsFile::Load() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        Debug::LogError("Settings: cannot create the folder " + Quoted(folder_) + ": " + ec.message());
        return {};
    }

    const auto main = MainPath();
    const auto mainRead = ReadWholeFile(main);
    if (mainRead.status == ReadStatus::Missing) return {};
    if (mainRead.status == ReadStatus::Ok) {
        if (auto data = Parse(mainRead.bytes, main.string())) return std::move(*data);
    }

    const auto backup = BackupPath();
    const auto backupRead = ReadWholeFile(backup);
    std::optional<SettingsData> fromBackup;
    if (backupRead.status == ReadStatus::Ok) fromBackup = Parse(backupRead.bytes, backup.string());

    if (fromBackup) {
        const auto kept = KeepDamaged(false);
        // Put the backup's own bytes back under the main name, so the next save keeps a good backup.
        WriteAtomically(backupRead.bytes, false);
        Debug::LogError("Settings: " + Quoted(main) + " is damaged; using the backup " + Quoted(backup) +
                        (kept ? "; the damaged file is kept as " + Quoted(*kept) : std::string()));
        return std::move(*fromBackup);
    }

    const auto kept = KeepDamaged(true);
    Debug::LogError("Settings: " + Quoted(main) + " is damaged and " +
                    (backupRead.status == ReadStatus::Missing ? "there is no backup" : "so is its backup") +
                    "; starting with empty settings" +
                    (kept ? "; the damaged file is kept as " + Quoted(*kept) : std::string()));
    return {};
}

bool SettingsFile::Save(const SettingsData& data) { return WriteAtomically(Serialize(data), true); }

bool SettingsFile::WriteAtomically(std::string_view text, bool refreshBackup) {
    std::error_code ec;
    // The folder may have been removed while the game ran.
    fs::create_directories(folder_, ec);
    const auto main = MainPath();
    if (ec) {
        Debug::LogError("Settings: cannot save " + Quoted(main) + ": cannot create its folder: " + ec.message());
        return false;
    }
    const auto tmp = WithSuffix(main, kTuning.tmpSuffix);
    if (!WriteFileSynced(tmp, text, false)) {
        Debug::LogError("Settings: saving " + Quoted(main) + " failed; the previous file is unchanged");
        return false;
    }
    if (refreshBackup) RefreshBackup();
    if (::rename(tmp.c_str(), main.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        Debug::LogError("Settings: cannot replace " + Quoted(main) + ": " + ErrnoText(err));
        return false;
    }
    return SyncFolder(folder_);
}

void SettingsFile::RefreshBackup() {
    const auto main = MainPath();
    const auto backup = BackupPath();
    std::error_code ec;
    if (!fs::exists(main, ec)) return;
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        Debug::LogWarning("Settings: cannot replace the backup " + Quoted(backup) + ": " + ErrnoText(errno));
        return;
    }
    if (::link(main.c_str(), backup.c_str()) == 0) return;
    // No hard links on this file system (FAT, some shares): copy the bytes instead.
    const auto current = ReadWholeFile(main);
    if (current.status != ReadStatus::Ok || !WriteFileSynced(backup, current.bytes, false)) {
        Debug::LogWarning("Settings: could not keep a backup as " + Quoted(backup));
    }
}

std::optional<std::filesystem::path> SettingsFile::KeepDamaged(bool move) {
    const auto main = MainPath();
    for (int n = 0; n <= kTuning.maxDamagedCopies; ++n) {
        const auto candidate = WithSuffix(
            main, std::string(kTuning.damagedSuffix) + (n == 0 ? std::string() : "." + std::to_string(n)));
        // Unlike rename, link and O_EXCL never replace an existing file: older damaged copies stay.
        if (::link(main.c_str(), candidate.c_str()) != 0) {
            if (errno == EEXIST) continue;
            std::error_code ec;
            if (fs::exists(candidate, ec)) continue;
            const auto bytes = ReadWholeFile(main);
            if (bytes.status != ReadStatus::Ok || !WriteFileSynced(candidate, bytes.bytes, true)) break;
        }
        if (move && ::unlink(main.c_str()) != 0) {
            Debug::LogError("Settings: cannot move " + Quoted(main) + " aside: " + ErrnoText(errno));
        }
        SyncFolder(folder_);
        return candidate;
    }
    Debug::LogError("Settings: could not keep a copy of the damaged " + Quoted(main));
    return std::nullopt;
}

std::string SettingsFile::Serialize(const SettingsData& data) {
    Json doc = Json::object();
    doc[kIntsSection] = Json::object();
    doc[kFloatsSection] = Json::object();
    doc[kStringsSection] = Json::object();
    for (const auto& [key, value] : data.ints) doc[kIntsSection][key] = value;
    for (const auto& [key, value] : data.floats) {
        // JSON has no NaN or infinity; writing one would leave a file that cannot be read back.
        if (!std::isfinite(value)) {
            Debug::LogWarning("Settings: float '" + key + "' is not finite; saved as 0");
            doc[kFloatsSection][key] = 0.0;
            continue;
        }
        // A double holds every float exactly, and nlohmann writes doubles so they read back exactly.
        doc[kFloatsSection][key] = static_cast<double>(value);
    }
    for (const auto& [key, value] : data.strings) doc[kStringsSection][key] = value;
    // replace: bytes that are not UTF-8 must never make a save throw.
    return doc.dump(kTuning.jsonIndent, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string SettingsFile::StorableString(std::string_view text) {
    return Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
}

std::optional<SettingsData> SettingsFile::Parse(std::string_view text, std::string_view fileName) {
    const std::string label = "Settings: '" + std::string(fileName) + "'";
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Debug::LogError(label + " is not valid JSON");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        Debug::LogError(label + " does not hold a JSON object");
        return std::nullopt;
    }
    for (const auto& [name, section] : doc.items()) {
        if (name != kIntsSection && name != kFloatsSection && name != kStringsSection) {
            Debug::LogWarning(label + ": unknown section '" + name + "' ignored");
        } else if (!section.is_object()) {
            Debug::LogError(label + ": section '" + name + "' is not an object");
            return std::nullopt;
        }
    }

    SettingsData data;
    const auto skip = [&](const char* section, const std::string& key, const char* why) {
        Debug::LogWarning(label + ": " + section + " entry '" + key + "' " + why + "; skipped");
    };
    // One key holds one kind; a hand-edited file may break that, and the first section wins.
    const auto taken = [&](const std::string& key) {
        return data.ints.count(key) > 0 || data.floats.count(key) > 0 || data.strings.count(key) > 0;
    };

    if (const auto it = doc.find(kIntsSection); it != doc.end()) {
        for (const auto& [key, value] : it->items()) {
            if (!value.is_number_integer()) {
                skip(kIntsSection, key, "is not an integer");
                continue;
            }
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                  : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
            if (!fits) {
                skip(kIntsSection, key, "does not fit 32 bits");
                continue;
            }
            data.ints.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
        }
    }
    if (const auto it = doc.find(kFloatsSection); it != doc.end()) {
        for (const auto& [key, value] : it->items()) {
            if (!value.is_number()) {
                skip(kFloatsSection, key, "is not a number");
                continue;
            }
            const double number = value.get<double>();
            if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
                skip(kFloatsSection, key, "is out of float range");
                continue;
            }
            if (taken(key)) {
                skip(kFloatsSection, key, "is already stored as another kind");
                continue;
            }
            data.floats.emplace(key, static_cast<float>(number));
        }
    }
    if (const auto it = doc.find(kStringsSection); it != doc.end()) {
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string()) {
                skip(kStringsSection, key, "is not a string");
                continue;
            }
            if (taken(key)) {
                skip(kStringsSection, key, "is already stored as another kind");
                continue;
            }
            data.strings.emplace(key, value.get<std::string>());
        }
    }
    return data;
}

}  // namespace engine
