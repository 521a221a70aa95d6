#pragma once
// Credentials (the score server's access token) in their own owner-only file,
// <dataDir>/credentials.json, apart from the plain settings. Every change is written at once,
// atomically. Values never reach the log: log lines name the key only.
// Until Open, values live in memory only.
#include <filesystem>
#include <string>
#include <string_view>

namespace tovrin::platform {

class CredentialStore {
public:
    static constexpr std::string_view kFileName = "credentials.json";

    // Loads <dataDir>/credentials.json. A damaged file is kept aside and the store starts empty.
    static void Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool IsOpen();
    static std::filesystem::path FilePath();  // empty when not open

    static bool Has(std::string_view key);
    static std::string Get(std::string_view key);  // empty when absent
    // An empty value removes the entry. False (logged) when the file could not be written; the
    // new value is kept in memory and written with the next successful change.
    static bool Set(std::string_view key, std::string_view value);
    // Removes every credential and the file itself.
    static bool EraseAll();

    // Forgets the file and every value, as if the process had died.
    static void ResetForTests();
};

}  // namespace tovrin::platform
