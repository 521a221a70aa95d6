/*
 * Keeps the credentials in a map and mirrors the whole map to one JSON file whenever Set changes
 * it. A single mutex guards both the map and the path, and it is held during file work too, so
 * writes land in the order of the changes. It is not recursive: no public method may call another
 * while holding it. Without a path the store still works, in memory only.
 */
#include "platform/CredentialStore.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/settings/UnsavedProgress.h"
#include "platform/DataFolderLock.h"
#include "platform/SecureFile.h"

namespace tovrin::platform {
namespace {

struct CredentialState {
    std::mutex mutex;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::filesystem::path> file;
};

constexpr std::string_view kWriteFailed = "the credentials file could not be written";
constexpr std::string_view kNotOpen = "credentials were kept in memory only (no usable credentials file)";

CredentialState& State() {
    static CredentialState state;
    return state;
}

std::optional<std::map<std::string, std::string, std::less<>>> Parse(const std::string& bytes) {
    const auto json = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : json.items()) {
        // One value that is not a string rejects the whole file: {"a":"x","b":3} yields nothing,
        // not just "a". An empty object is valid and yields an empty map.
        if (!value.is_string()) return std::nullopt;
        values.emplace(key, value.get<std::string>());
    }
    return values;
}

// Callers hold the mutex.
bool WriteLocked(CredentialState& s) {
    if (!s.file) return true;
    // An empty store is kept as no file, which Open reads as Missing.
    if (s.values.empty()) return SecureFile::Remove(*s.file);
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : s.values) json[key] = value;
    // Invalid UTF-8 is replaced in the file; by default dump would throw on it. The value in
    // memory keeps its bytes.
    return SecureFile::WriteAtomically(*s.file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void CredentialStore::Open(const std::filesystem::path& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file = dataDir / kFileName;
    // Values set before Open, or loaded from another folder, are dropped here whatever the read
    // below gives.
    s.values.clear();
    SecureFile::RemoveStaleTemps(*s.file);
    const auto read = SecureFile::Read(*s.file);
    if (read.status == SecureFile::ReadStatus::Missing) return;
    if (read.status == SecureFile::ReadStatus::Failed) {
        // Unreadable is not the same as absent: do not write over what may still be there.
        engine::Debug::LogError("CredentialStore: credentials unreadable; kept in memory only this session");
        s.file.reset();
        return;
    }
    auto parsed = Parse(read.bytes);
    if (!parsed) {
        engine::Debug::LogWarning("CredentialStore: credentials file is damaged; starting without credentials");
        // The path stays set, so the store is open and the next Set writes a fresh file.
        SecureFile::KeepAside(*s.file);
        return;
    }
    s.values = std::move(*parsed);
}

void CredentialStore::Close() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Only the path is forgotten: values can still be read, and later changes stay in memory.
    s.file.reset();
}

bool CredentialStore::IsOpen() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.file.has_value();
}

std::filesystem::path CredentialStore::FilePath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.file ? *s.file : std::filesystem::path{};
}

bool CredentialStore::Has(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

std::string CredentialStore::Get(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    // Returns a copy, which stays valid once the lock is released.
    return it == s.values.end() ? std::string() : it->second;
}

bool CredentialStore::Set(std::string_view key, std::string_view value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Memory changes before any file check, so the new value is readable even when this returns
    // false.
    if (value.empty()) {
        if (const auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
    } else {
        s.values.insert_or_assign(std::string(key), std::string(value));
    }
    if (!s.file) {
        engine::Debug::LogWarning("CredentialStore: not open; '" + std::string(key) + "' kept in memory only");
        engine::UnsavedProgress::Report(kNotOpen);
        // Counts as success, though the progress is reported as unsaved.
        return true;
    }
    // Another process that took the folder's lock keeps its own file; the lock says why, once.
    if (!DataFolderLock::StillHeld()) return false;
    if (WriteLocked(s)) {
        // The whole store was written, whatever earlier writes missed.
        engine::UnsavedProgress::Withdraw(kWriteFailed);
        return true;
    }
    engine::Debug::LogError("CredentialStore: '" + std::string(key) + "' could not be written");
    engine::UnsavedProgress::Report(kWriteFailed);
    return false;
}

bool CredentialStore::EraseAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    // False means the file may remain, although memory is already empty. The path is kept, so a
    // later Set creates the file anew.
    return !s.file || SecureFile::Remove(*s.file);
}

void CredentialStore::ResetForTests() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.file.reset();
}

}  // namespace tovrin::platform
