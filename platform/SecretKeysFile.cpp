/*
 * Finds the secret for the protected settings by trying the environment first and the key file
 * second. Load may also set a damaged file aside, make a random key and store it, while
 * LoadReadOnly leaves the folder as it is. Both run file text through Parse, which accepts or
 * rejects the whole list, and Serialize writes the form Parse reads back. Without a usable key the
 * result is nullopt, not an empty list.
 */
#include "platform/SecretKeysFile.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "platform/SecureFile.h"

namespace tovrin::platform {
namespace {

constexpr std::size_t kKeyBytes = 32;

// Empty parts are dropped, so "a,,b," gives "a" and "b", and "," gives nothing. Spaces are kept as
// part of a key.
std::vector<std::string> SplitKeys(std::string_view text) {
    std::vector<std::string> keys;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto part = text.substr(0, comma);
        // Without a comma, find gives npos and substr takes all that is left, so the last key is
        // stored before the loop breaks.
        if (!part.empty()) keys.emplace_back(part);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return keys;
}

std::optional<std::vector<std::string>> FromEnvironment() {
    if (const char* fromEnvironment = std::getenv(SecretKeysFile::kEnvironmentVariable);
        fromEnvironment && *fromEnvironment) {
        auto keys = SplitKeys(fromEnvironment);
        // A variable that holds only commas counts as unset, and the caller goes on to the file.
        if (!keys.empty()) return keys;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> SecretKeysFile::LoadReadOnly(const std::filesystem::path& dataDir) {
    if (auto keys = FromEnvironment()) return keys;
    auto read = engine::OutsideFile::Read(dataDir / kFileName, engine::OutsideFile::kTableLimitBytes);
    std::optional<std::vector<std::string>> keys;
    if (read.status == engine::OutsideFile::Status::Ok) keys = Parse(read.bytes);
    // Wipes the raw file text once the keys are parsed out. OPENSSL_cleanse is used because a
    // plain memset on a buffer about to be freed may be optimised away.
    OPENSSL_cleanse(read.bytes.data(), read.bytes.size());
    return keys;
}

std::optional<std::vector<std::string>> SecretKeysFile::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / kFileName;
    // Runs even when the environment supplies the keys. RemoveStaleTemps needs the folder's lock,
    // so whoever calls Load must hold it.
    SecureFile::RemoveStaleTemps(path);
    if (auto keys = FromEnvironment()) return keys;
    const std::string name = "'" + path.filename().string() + "'";
    const auto read = SecureFile::Read(path);
    if (read.status == SecureFile::ReadStatus::Ok) {
        if (auto keys = Parse(read.bytes)) return keys;
        engine::Debug::LogError("SecretKeysFile: " + name + " is damaged; a new key replaces it");
        // Frees the name for CreateNew below. If the move fails, CreateNew reports Exists, the
        // same damaged text fails Parse again and Load ends with nullopt.
        SecureFile::KeepAside(path);
    } else if (read.status == SecureFile::ReadStatus::Failed) {
        // Unreadable is not absent: a new file must not take the place of keys that may still be there.
        engine::Debug::LogError("SecretKeysFile: " + name + " is unreadable; protected settings are not written");
        return std::nullopt;
    }
    std::vector<std::string> keys{NewRandomKey()};
    if (keys.front().empty()) return std::nullopt;
    std::string bytes = Serialize(keys);
    const auto created = SecureFile::CreateNew(path, bytes);
    OPENSSL_cleanse(bytes.data(), bytes.size());
    if (created == SecureFile::CreateStatus::Created) {
        engine::Debug::Log("SecretKeysFile: created " + name + " with a new key");
        return keys;
    }
    // This key never reached the disk. Values signed with it could not be checked at the next
    // start, so it is wiped and not returned.
    OPENSSL_cleanse(keys.front().data(), keys.front().size());
    if (created == SecureFile::CreateStatus::Exists) {
        // Another start-up made one first: its key is the one every instance must share.
        const auto winner = SecureFile::Read(path);
        if (winner.status == SecureFile::ReadStatus::Ok) {
            if (auto theirs = Parse(winner.bytes)) return theirs;
        }
    }
    engine::Debug::LogError("SecretKeysFile: could not create " + name + "; protected settings are not written");
    return std::nullopt;
}

std::optional<std::vector<std::string>> SecretKeysFile::Parse(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, for which is_object() is
    // false, so it leaves by the next line.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& key : json["keys"]) {
        // One bad entry rejects the whole list: {"keys": ["a", ""]} gives nullopt, and Load then
        // treats the file as damaged.
        if (!key.is_string() || key.get<std::string>().empty()) return std::nullopt;
        keys.push_back(key.get<std::string>());
    }
    if (keys.empty()) return std::nullopt;
    return keys;
}

std::string SecretKeysFile::Serialize(const std::vector<std::string>& keys) {
    nlohmann::json json = {{"keys", keys}};
    // The replace handler keeps dump from throwing on text that is not valid UTF-8.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string SecretKeysFile::NewRandomKey() {
    std::array<unsigned char, kKeyBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        engine::Debug::LogError("SecretKeysFile: the random generator failed; no key made");
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes) {
        // High half first: 0xa7 becomes "a7", so 32 bytes give 64 characters, none of them a comma
        // that SplitKeys would cut at.
        key.push_back(kDigits[b >> 4]);
        key.push_back(kDigits[b & 0x0f]);
    }
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return key;
}

}  // namespace tovrin::platform
