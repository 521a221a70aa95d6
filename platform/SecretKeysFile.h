#pragma once
// Where the protected store's secret comes from: the environment variable TOVRIN_SETTINGS_KEYS
// (comma-separated keys; for tests and tools), else <dataDir>/keys.json, an owner-only file
// created with a fresh random key on the first launch.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::platform {

class SecretKeysFile {
public:
    static constexpr std::string_view kFileName = "keys.json";
    static constexpr const char* kEnvironmentVariable = "TOVRIN_SETTINGS_KEYS";

    // The keys to install, or nullopt (logged) when there are none to be had. A missing or
    // damaged file (the damaged one kept aside) is replaced by a new key; the new file is created
    // without replacing anything, and when another one appeared first, that one is used.
    static std::optional<std::vector<std::string>> Load(const std::filesystem::path& dataDir);

    // For a folder that cannot be written: the environment's keys, else keys.json as it is; nothing
    // is created, narrowed or moved. nullopt when there are none to be had.
    static std::optional<std::vector<std::string>> LoadReadOnly(const std::filesystem::path& dataDir);

    static std::optional<std::vector<std::string>> Parse(std::string_view text);
    static std::string Serialize(const std::vector<std::string>& keys);
    // 32 bytes from OpenSSL's generator as hex; empty (logged) when the generator failed.
    static std::string NewRandomKey();
};

}  // namespace tovrin::platform
