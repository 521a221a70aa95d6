#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/settings/StoredFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct FileTuning {
    const char* mainName = "settings.json";
    const char* backupSuffix = ".bak";
    const char* damagedSuffix = ".damaged";
    // .damaged, .damaged.1 ... .damaged.N; past that the damaged file stays where it is.
    int maxDamagedCopies = 1000;
    // Far above any real settings file; a bigger one is not ours and would cost every save.
    std::size_t maxFileBytes = 1024 * 1024;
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

// Why a stored file cannot be used, for the log; empty when it can or is simply not there.
std::string Problem(const StoredFile::ReadResult& read) {
    if (read.status == StoredFile::ReadStatus::Missing) return {};
    return OutsideFile::Problem(read, kTuning.maxFileBytes);
}

// The general writer, for documents the plain one below cannot write byte for byte.
std::string SerializeWithJson(const SettingsData& data) {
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

// The characters nlohmann's writer escapes in a string, written as it writes them.
void AppendEscaped(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[byte >> 4]);
                    out.push_back(kHex[byte & 0x0f]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::string_view kSpaces = "                ";
// One level of nlohmann's indent, and two.
constexpr std::string_view kIndent = kSpaces.substr(0, static_cast<std::size_t>(kTuning.jsonIndent));
constexpr std::string_view kIndentTwice = kSpaces.substr(0, static_cast<std::size_t>(2 * kTuning.jsonIndent));

// One section as nlohmann writes it inside the document.
template <typename Map, typename WriteValue>
void AppendSection(const char* name, const Map& entries, std::string& out, WriteValue&& writeValue) {
    out += kIndent;
    AppendEscaped(name, out);
    out += ": ";
    if (entries.empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first) out += ",\n";
        first = false;
        out += kIndentTwice;
        AppendEscaped(key, out);
        out += ": ";
        writeValue(key, value);
    }
    out += '\n';
    out += kIndent;
    out += '}';
}

// The document in the very bytes nlohmann's dump writes, built in place so a save in play
// takes nothing from the heap. False, with out unspecified, for text that is not plain ASCII,
// whose repair and escapes are left to nlohmann.
bool WritePlainJson(const SettingsData& data, std::string& out) {
    for (const auto& [key, value] : data.ints) {
        if (!IsAscii(key)) return false;
    }
    for (const auto& [key, value] : data.floats) {
        if (!IsAscii(key)) return false;
    }
    for (const auto& [key, value] : data.strings) {
        if (!IsAscii(key) || !IsAscii(value)) return false;
    }
    std::array<char, 64> number{};
    out += "{\n";
    // nlohmann keeps the sections in name order: floats, ints, strings.
    AppendSection(kFloatsSection, data.floats, out, [&](const std::string& key, float value) {
        // JSON has no NaN or infinity; writing one would leave a file that cannot be read back.
        if (!std::isfinite(value)) {
            Debug::LogWarning("Settings: float '" + key + "' is not finite; saved as 0");
            value = 0.0f;
        }
        // A double holds every float exactly, and nlohmann writes doubles so they read back exactly.
        char* end = nlohmann::detail::to_chars(number.data(), number.data() + number.size(), static_cast<double>(value));
        out.append(number.data(), end);
    });
    out += ",\n";
    AppendSection(kIntsSection, data.ints, out, [&](const std::string&, std::int32_t value) {
        const auto [end, ec] = std::to_chars(number.data(), number.data() + number.size(), value);
        out.append(number.data(), end);
    });
    out += ",\n";
    AppendSection(kStringsSection, data.strings, out,
                  [&](const std::string&, const std::string& value) { AppendEscaped(value, out); });
    out += "\n}\n";
    return true;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path folder)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)),
      mainPath_(folder_ / kTuning.mainName),
      backupPath_(WithSuffix(mainPath_, kTuning.backupSuffix)) {}

std::string SettingsFile::SetAside(const fs::path& path) {
    if (const auto aside = StoredFile::SetAside(path, kTuning.damagedSuffix)) {
        return "; it is kept as " + Quoted(*aside);
    }
    return "; could not keep a copy of it aside, so it is left as it is";
}

SettingsData SettingsFile::Load() {
    goodMain_.reset();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        Debug::LogError("Settings: cannot create the folder " + Quoted(folder_) + ": " + ec.message());
        return {};
    }

    const auto main = MainPath();
    const auto backup = BackupPath();
    StoredFile::RemoveStaleTemps(main);
    StoredFile::RemoveStaleTemps(backup);
    StoredFile::RemoveStaleTempsOfCopies(main);

    const auto mainRead = StoredFile::Read(main, kTuning.maxFileBytes);
    std::string mainProblem = Problem(mainRead);
    if (mainRead.status == StoredFile::ReadStatus::Ok) {
        std::vector<std::string> damaged;
        if (auto data = Parse(mainRead.bytes, main.string(), &damaged)) {
            goodMain_ = FileId{mainRead.device, mainRead.inode};
            // The backup is not read while the main file is good, only kept from being something odd.
            const auto backupCheck = StoredFile::Read(backup, kTuning.maxFileBytes, false);
            if (const auto problem = Problem(backupCheck);
                !problem.empty() && backupCheck.status != StoredFile::ReadStatus::Failed) {
                Debug::LogWarning("Settings: the backup " + Quoted(backup) + " " + problem + SetAside(backup));
            } else if (backupCheck.status == StoredFile::ReadStatus::Ok &&
                       FileId{backupCheck.device, backupCheck.inode} == *goodMain_) {
                // One file under both names: the next save's backup step would rename a link onto
                // itself and do nothing. The backup becomes a copy of its own.
                if (StoredFile::WriteAtomically(backup, mainRead.bytes, kTuning.fileMode) != 0) {
                    Debug::LogWarning("Settings: the backup " + Quoted(backup) + " is the main file itself and no copy of it could be made");
                }
            }
            if (!damaged.empty()) TakeDamagedFromBackup(*data, damaged);
            return std::move(*data);
        }
        mainProblem = "is damaged";
    }
    const bool mainMissing = mainRead.status == StoredFile::ReadStatus::Missing;
    // Moved, never deleted: whatever it is, someone may want it back.
    const std::string mainKept = mainMissing ? std::string() : SetAside(main);

    const auto backupRead = StoredFile::Read(backup, kTuning.maxFileBytes);
    std::string backupProblem = Problem(backupRead);
    std::optional<SettingsData> fromBackup;
    if (backupRead.status == StoredFile::ReadStatus::Ok) {
        fromBackup = Parse(backupRead.bytes, backup.string());
        if (!fromBackup) backupProblem = "is damaged";
    }

    if (fromBackup) {
        // The backup's own bytes go back under the main name, so the next save keeps a good backup.
        StoredFile::Temp restored(main, kTuning.fileMode);
        if (restored.WriteSyncedAndClose(backupRead.bytes) && restored.MoveTo(main, true) == 0) {
            goodMain_ = FileId{restored.Device(), restored.Inode()};
            StoredFile::SyncFolder(folder_);
        }
        const std::string what = mainMissing ? "is missing; restored from the backup " + Quoted(backup)
                                             : mainProblem + "; using the backup " + Quoted(backup) + mainKept;
        if (mainMissing) {
            Debug::LogWarning("Settings: " + Quoted(main) + " " + what);
        } else {
            Debug::LogError("Settings: " + Quoted(main) + " " + what);
        }
        return std::move(*fromBackup);
    }

    if (mainMissing && backupRead.status == StoredFile::ReadStatus::Missing) return {};
    // A damaged backup is replaced by the second save from now on; keep it like the main file.
    const std::string backupKept =
        backupRead.status == StoredFile::ReadStatus::Missing ? std::string() : SetAside(backup);
    Debug::LogError("Settings: " + Quoted(main) + " " + (mainMissing ? std::string("is missing") : mainProblem) +
                    mainKept + " and " +
                    (backupRead.status == StoredFile::ReadStatus::Missing
                         ? std::string("there is no backup")
                         : "the backup " + Quoted(backup) + " " + backupProblem + backupKept) +
                    "; starting with empty settings");
    return {};
}

SettingsData SettingsFile::LoadReadOnly() {
    goodMain_.reset();
    for (const fs::path* path : {&mainPath_, &backupPath_}) {
        const auto read = StoredFile::Read(*path, kTuning.maxFileBytes);
        if (read.status != StoredFile::ReadStatus::Ok) {
            if (const auto problem = Problem(read); !problem.empty()) {
                Debug::LogWarning("Settings: " + Quoted(*path) + " " + problem);
            }
            continue;
        }
        if (auto data = Parse(read.bytes, path->string())) return std::move(*data);
    }
    return {};
}

void SettingsFile::TakeDamagedFromBackup(SettingsData& data, const std::vector<std::string>& damaged) {
    const fs::path& main = mainPath_;
    // This file holds values that cannot be used: it must not become the backup at the next save.
    goodMain_.reset();
    const auto kept = KeepCopy(kTuning.damagedSuffix);
    const auto backupRead = StoredFile::Read(backupPath_, kTuning.maxFileBytes);
    std::optional<SettingsData> backup;
    if (backupRead.status == StoredFile::ReadStatus::Ok) backup = Parse(backupRead.bytes, backupPath_.string());
    std::string taken;
    std::string lost;
    for (const std::string& key : damaged) {
        // The key and the entries that belong to it ("<key>#check") come over together, so a
        // protected value meets the check it was stored with.
        const auto belongs = [&key](const std::string& name) {
            return name == key || (name.size() > key.size() && name.compare(0, key.size(), key) == 0 &&
                                   name[key.size()] == '#');
        };
        bool found = false;
        if (backup) {
            const auto copy = [&](auto& to, const auto& from) {
                for (const auto& [name, value] : from) {
                    if (!belongs(name)) continue;
                    data.ints.erase(name);
                    data.floats.erase(name);
                    data.strings.erase(name);
                    to[name] = value;
                    found = found || name == key;
                }
            };
            copy(data.ints, backup->ints);
            copy(data.floats, backup->floats);
            copy(data.strings, backup->strings);
        }
        (found ? taken : lost) += (found ? taken : lost).empty() ? "'" + key + "'" : ", '" + key + "'";
    }
    Debug::LogWarning("Settings: " + Quoted(main) + " holds entries that cannot be used" +
                      (taken.empty() ? std::string() : "; " + taken + " taken from the backup") +
                      (lost.empty() ? std::string() : "; " + lost + " not in the backup, left out") +
                      (kept ? "; the file as found is kept as " + Quoted(*kept) : std::string()));
}

void SettingsFile::SayOnce(bool error, std::string line) {
    if (std::find(said_.begin(), said_.end(), line) != said_.end()) return;
    if (error) {
        Debug::LogError(line);
    } else {
        Debug::LogWarning(line);
    }
    said_.push_back(std::move(line));
}

bool SettingsFile::Save(const SettingsData& data) {
    SerializeInto(data, saveText_);
    return WriteMain(saveText_, true);
}

bool SettingsFile::SaveText(std::string_view text) { return WriteMain(text, true); }

bool SettingsFile::WriteMain(std::string_view text, bool refreshBackup) {
    std::error_code ec;
    // The folder may have been removed while the game ran.
    fs::create_directories(folder_, ec);
    const fs::path& main = mainPath_;
    if (ec) {
        SayOnce(true, "Settings: cannot save " + Quoted(main) + ": cannot create its folder: " + ec.message());
        return false;
    }
    StoredFile::Temp temp(main, kTuning.fileMode);
    if (!temp.IsOpen() || !temp.WriteSyncedAndClose(text)) {
        SayOnce(true, "Settings: cannot write a new " + Quoted(main) + ": " + ErrnoText(temp.Error()) +
                          "; the previous file is unchanged");
        return false;
    }
    if (refreshBackup) RefreshBackup();
    if (const int err = temp.MoveTo(main, false); err != 0) {
        SayOnce(true, "Settings: cannot replace " + Quoted(main) + ": " + ErrnoText(err));
        return false;
    }
    goodMain_ = FileId{temp.Device(), temp.Inode()};
    if (StoredFile::SyncFolder(folder_)) {
        said_.clear();
        return true;
    }
    SayOnce(true, "Settings: cannot sync the folder " + Quoted(folder_) + ": " + ErrnoText(errno));
    return false;
}

void SettingsFile::RefreshBackup() {
    if (!goodMain_) return;
    const fs::path& main = mainPath_;
    const fs::path& backup = backupPath_;
    // The good file is linked under a temporary name and renamed over the backup, so there is
    // never a moment without a backup, and a file someone swapped in is never taken for it.
    StoredFile::Name linked;
    if (StoredFile::TempName(main, linked) && ::link(main.c_str(), linked.c_str()) == 0) {
        struct stat info {};
        const bool same =
            ::lstat(linked.c_str(), &info) == 0 && FileId{info.st_dev, info.st_ino} == *goodMain_;
        struct stat backupInfo {};
        // Renaming a link onto another link of the same file does nothing and leaves the name behind.
        if (same && ::lstat(backup.c_str(), &backupInfo) == 0 &&
            FileId{backupInfo.st_dev, backupInfo.st_ino} == *goodMain_) {
            ::unlink(linked.c_str());
            return;
        }
        if (same && ::rename(linked.c_str(), backup.c_str()) == 0) return;
        const int err = errno;
        ::unlink(linked.c_str());
        SayOnce(false, "Settings: the backup " + Quoted(backup) + " is kept as it was: " +
                           (same ? ErrnoText(err) : Quoted(main) + " was changed outside the game"));
        return;
    }
    if (errno == ENOENT) return;
    // No hard links on this file system (FAT, some shares): copy the bytes instead.
    const auto current = StoredFile::Read(main, kTuning.maxFileBytes);
    if (current.status == StoredFile::ReadStatus::Ok && FileId{current.device, current.inode} == *goodMain_ &&
        StoredFile::WriteAtomically(backup, current.bytes, kTuning.fileMode) == 0) {
        return;
    }
    SayOnce(false, "Settings: could not keep a backup as " + Quoted(backup));
}

std::optional<std::filesystem::path> SettingsFile::KeepCopy(std::string_view suffix) {
    const auto main = MainPath();
    const auto current = StoredFile::Read(main, kTuning.maxFileBytes);
    if (current.status != StoredFile::ReadStatus::Ok) {
        Debug::LogError("Settings: no copy of " + Quoted(main) + " could be kept: it " +
                        (current.status == StoredFile::ReadStatus::Missing ? std::string("is missing")
                                                                           : Problem(current)));
        return std::nullopt;
    }
    for (int n = 0; n <= kTuning.maxDamagedCopies; ++n) {
        const auto candidate =
            WithSuffix(main, std::string(suffix) + (n == 0 ? std::string() : "." + std::to_string(n)));
        const int err = StoredFile::WriteAtomically(candidate, current.bytes, kTuning.fileMode, true);
        if (err == 0) return candidate;
        if (err != EEXIST) {
            Debug::LogError("Settings: cannot keep a copy as " + Quoted(candidate) + ": " + ErrnoText(err));
            return std::nullopt;
        }
    }
    Debug::LogError("Settings: no free name to keep a copy of " + Quoted(main));
    return std::nullopt;
}

std::string SettingsFile::Serialize(const SettingsData& data) {
    std::string text;
    SerializeInto(data, text);
    return text;
}

void SettingsFile::SerializeInto(const SettingsData& data, std::string& out) {
    out.clear();
    if (!WritePlainJson(data, out)) out = SerializeWithJson(data);
}

std::string SettingsFile::StorableString(std::string_view text) {
    return Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
}

std::optional<SettingsData> SettingsFile::Parse(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>* damaged) {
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
    const auto skip = [&](const char* section, const std::string& key, const char* why, bool unusable = true) {
        Debug::LogWarning(label + ": " + section + " entry '" + key + "' " + why + "; skipped");
        if (damaged && unusable) damaged->push_back(key);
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
                skip(kFloatsSection, key, "is already stored as another kind", false);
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
                skip(kStringsSection, key, "is already stored as another kind", false);
                continue;
            }
            data.strings.emplace(key, value.get<std::string>());
        }
    }
    return data;
}

}  // namespace engine
