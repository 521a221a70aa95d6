#pragma once
// Integrity-protected values on top of the engine's stored settings. Each value stays in clear
// under its own key; beside it, under CheckEntryName(key), an HMAC-SHA-256 over the key name,
// the value's kind and the value, so an edited value, or a value and its check copied to another
// key or read as another kind, fails the check.
//
// Without an installed secret nothing can be checked or signed: reads give the value as stored
// (never a stand-in default that a later write would make permanent) and writes are refused
// (reported to UnsavedProgress); both log one error for the session, not one per key. A stored
// value that fails its check logs one warning naming its key.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::platform {

class ProtectedPrefs {
public:
    enum class Verdict { Valid, Invalid, NoSecret };

    // Uses the first key of the array; false (logged) when it is empty or its first key is.
    static bool InstallSecretKeys(const std::vector<std::string>& keys);
    static bool HasSecret();
    static void RemoveSecretKeys();
    // For settings signed under a secret that is gone: from now on until another secret is
    // installed, a stored value with a check entry that does not match is taken as stored and
    // signed again with the installed secret when it is checked (reaching the disk at the next save).
    static void AdoptStoredValues();
    static bool IsAdopting();
    // True when a check of key this session took its stored value without a valid check (adopting).
    static bool WasAdopted(std::string_view key);
    // A short fingerprint of the installed secret (empty without one). Stored beside the values so
    // a start-up can tell that protected values exist and under which secret they were written.
    static std::string KeyId();

    static Verdict CheckInt(std::string_view key);
    static Verdict CheckBool(std::string_view key);
    static Verdict CheckString(std::string_view key);
    static bool HasValidInt(std::string_view key) { return CheckInt(key) == Verdict::Valid; }
    static bool HasValidBool(std::string_view key) { return CheckBool(key) == Verdict::Valid; }
    static bool HasValidString(std::string_view key) { return CheckString(key) == Verdict::Valid; }

    // A mark bound into a value's check: SignIntAs signs the stored int again under the name
    // signedAs, so CheckInt(key) no longer passes it and CheckIntAs(key, signedAs) does (quietly,
    // never adopting). Removing the mark's own entry cannot make such a value pass as plain.
    static Verdict CheckIntAs(std::string_view key, std::string_view signedAs);
    static bool SignIntAs(std::string_view key, std::string_view signedAs);

    // The value in clear, unchecked; callers check first.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // True only when 1 is stored.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Store the value and its check entry (not saved to disk); false when refused for want of a secret.
    static bool SetInt(std::string_view key, std::int32_t value);
    static bool SetBool(std::string_view key, bool value);
    static bool SetString(std::string_view key, std::string_view value);

    static std::string CheckEntryName(std::string_view key);
    static constexpr std::string_view kKeyIdEntry = "#protected-key-id";

    // Forgets the secret, as at a fresh process start.
    static void ResetForTests() { RemoveSecretKeys(); }
};

}  // namespace tovrin::platform
