#include "platform/SecretKeysFile.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/SecureFile.h"

namespace tovrin::platform {
namespace {

constexpr std::size_t kKeyBytes = 32;

std::vector<std::string> SplitKeys(std::string_view text) {
    std::vector<std::string> keys;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto part = text.substr(0, comma);
        if (!part.empty()) keys.emplace_back(part);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return keys;
}

}  // namespace

std::optional<std::vector<std::string>> SecretKeysFile::Load(const std::filesystem::path& dataDir,
                                                             bool protectedValuesStored) {
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable); fromEnvironment && *fromEnvironment) {
        auto keys = SplitKeys(fromEnvironment);
        if (!keys.empty()) return keys;
    }
    const std::filesystem::path path = dataDir / kFileName;
    const auto read = SecureFile::Read(path);
    if (read.status == SecureFile::ReadStatus::Ok) {
        if (auto keys = Parse(read.bytes)) return keys;
        // Left where it is: it may be repaired, and replacing it would orphan every stored value.
        engine::Debug::LogError("SecretKeysFile: '" + path.filename().string() +
                                "' is damaged; protected settings are neither checked nor written");
        return std::nullopt;
    }
    if (read.status == SecureFile::ReadStatus::Failed) {
        engine::Debug::LogError("SecretKeysFile: '" + path.filename().string() +
                                "' is unreadable; protected settings are neither checked nor written");
        return std::nullopt;
    }
    if (protectedValuesStored) {
        engine::Debug::LogError("SecretKeysFile: '" + path.filename().string() +
                                "' is missing but protected settings are stored; they are neither checked "
                                "nor written until the file is restored");
        return std::nullopt;
    }
    std::vector<std::string> keys{NewRandomKey()};
    if (keys.front().empty()) return std::nullopt;
    if (!SecureFile::WriteAtomically(path, Serialize(keys))) {
        engine::Debug::LogError("SecretKeysFile: could not create '" + path.filename().string() +
                                "'; protected settings are neither checked nor written");
        OPENSSL_cleanse(keys.front().data(), keys.front().size());
        return std::nullopt;
    }
    engine::Debug::Log("SecretKeysFile: created '" + path.filename().string() + "' with a new key");
    return keys;
}

std::optional<std::vector<std::string>> SecretKeysFile::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& key : json["keys"]) {
        if (!key.is_string() || key.get<std::string>().empty()) return std::nullopt;
        keys.push_back(key.get<std::string>());
    }
    if (keys.empty()) return std::nullopt;
    return keys;
}

std::string SecretKeysFile::Serialize(const std::vector<std::string>& keys) {
    nlohmann::json json = {{"keys", keys}};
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
        key.push_back(kDigits[b >> 4]);
        key.push_back(kDigits[b & 0x0f]);
    }
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return key;
}

}  // namespace tovrin::platform
