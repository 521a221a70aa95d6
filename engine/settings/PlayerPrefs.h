#pragma once
// Small named values kept between runs: options, best scores, what the player last chose.
// Each key holds one kind: setting it as another kind drops the old value.
// Changes reach the disk only on Save() or Close(); until Open() everything lives in memory.
// Saves are written by a thread of the store's own, so the frame never waits on the disk.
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

    // Hands the values to the writer thread, which writes <dataDir>/settings.json atomically when
    // they differ from what it last wrote; returns at once, and the values will reach the disk.
    // Saves that come while a write is in flight are written once after it, newest values winning.
    // A failed write logs a line per cause and is reported to UnsavedProgress until a later one
    // succeeds; the values stay in memory and the next Save tries again. False while the last
    // finished write failed. Without Open it does nothing and returns true.
    static bool Save();
    // Waits until every Save so far has been written; false when the last write failed.
    static bool Flush();

    // Uses <dataDir>/settings.json from now on, creating the folder when missing, and replaces
    // the values in memory with the file's. A store that was already open is closed first.
    static void Open(const std::filesystem::path& dataDir);
    // Reads <dataDir>/settings.json (or its backup) into memory for a folder that cannot be written:
    // nothing on disk is changed, and nothing is saved until the next Open.
    static void OpenReadOnly(const std::filesystem::path& dataDir);
    // Asked before every write of the file; false keeps the values in memory and writes nothing
    // (the guard says why itself). Null: no guard.
    static void SetSaveGuard(bool (*guard)());
    // Saves unsaved changes and waits for every write, then goes back to memory only (values
    // stay). False if that save failed.
    static bool Close();
    // Copies the file as it is on disk to settings.json<suffix>[.N] (never replacing one); the copy's
    // path, or nullopt (logged) when nothing could be kept.
    static std::optional<std::filesystem::path> KeepCopyOfFile(std::string_view suffix);
    // Forgets the file and every value without saving, as if the process had died once the
    // Saves already asked for were written.
    static void ResetForTests();
};

}  // namespace engine
