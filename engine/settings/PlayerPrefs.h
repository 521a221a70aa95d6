#pragma once
// Small named values kept between runs: options, best scores, what the player last chose.
// Each key holds one kind: setting it as another kind drops the old value.
// Changes reach the disk only on Save() or Close(); until Open() everything lives in memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // NaN and infinity cannot be stored; they become 0 with a warning.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // The stored string copied into out (reusing its room); false, out untouched, when none is stored.
    static bool ReadString(std::string_view key, std::string& out);
    // Bytes that are not UTF-8 become U+FFFD with a warning, as the file could not hold them.
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes <dataDir>/settings.json atomically when there are unsaved changes. False (with a log
    // line, and reported to UnsavedProgress until a later save succeeds) when the write failed;
    // the values stay in memory and the next Save tries again.
    // Without Open it does nothing and returns true.
    static bool Save();

    // Uses <dataDir>/settings.json from now on, creating the folder when missing, and replaces
    // the values in memory with the file's. A store that was already open is closed first.
    static void Open(const std::filesystem::path& dataDir);
    // Reads <dataDir>/settings.json (or its backup) into memory for a folder that cannot be written:
    // nothing on disk is changed, and nothing is saved until the next Open.
    static void OpenReadOnly(const std::filesystem::path& dataDir);
    // Asked before every write of the file; false keeps the values in memory and writes nothing
    // (the guard says why itself). Null: no guard.
    static void SetSaveGuard(bool (*guard)());
    // Saves unsaved changes, then goes back to memory only (values stay). False if that save failed.
    static bool Close();
    // Copies the file as it is on disk to settings.json<suffix>[.N] (never replacing one); the copy's
    // path, or nullopt (logged) when nothing could be kept.
    static std::optional<std::filesystem::path> KeepCopyOfFile(std::string_view suffix);
    // Forgets the file and every value without saving, as if the process had died.
    static void ResetForTests();
};

}  // namespace engine
