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

    // The keys to install, or nullopt (logged) when there are none to be had. A missing file is
    // created only when no protected values are stored yet: new keys would make values written
    // under the lost ones read as defaults and the next write replace them.
    static std::optional<std::vector<std::string>> Load(const std::filesystem::path& dataDir,
                                                        bool protectedValuesStored);

    static std::optional<std::vector<std::string>> Parse(std::string_view text);
    static std::string Serialize(const std::vector<std::string>& keys);
    // 32 bytes from OpenSSL's generator as hex; empty (logged) when the generator failed.
    static std::string NewRandomKey();
};

}  // namespace tovrin::platform
