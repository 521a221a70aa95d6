#include "platform/ProtectedPrefs.h"

#include <openssl/crypto.h>

#include <array>
#include <charconv>
#include <limits>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/UnsavedProgress.h"
#include "platform/KeyedMac.h"

namespace tovrin::platform {
namespace {

// Domain labels keep the three uses of the secret apart; the version lets a later scheme coexist.
constexpr std::string_view kValueLabel = "tovrin.protected.v1.value";
constexpr std::string_view kKeyIdLabel = "tovrin.protected.v1.key-id";
constexpr std::string_view kCheckSuffix = "#check";
constexpr std::size_t kKeyIdHexLength = 16;

enum class Kind : char { Int = 'i', Bool = 'b', String = 's' };

struct SecretState {
    std::mutex mutex;
    std::string secret;
    KeyedMac mac;  // keyed with secret
    // Values signed under another secret are taken as stored and signed again with this one.
    bool adopting = false;
    std::set<std::string, std::less<>> reported;  // uses without a secret already logged
    std::set<std::string, std::less<>> failedChecks;  // keys whose failed check was logged
    std::set<std::string, std::less<>> adopted;  // keys taken as stored without a valid check
};

constexpr std::string_view kWritesRefused = "protected values were not written: there is no secret key";

SecretState& State() {
    static SecretState state;
    return state;
}

// One HMAC as hex, in fixed room: checks are made and compared on every protected write and
// read, and these must not take from the heap.
class HexMac {
public:
    void Set(const unsigned char* bytes, std::size_t length) {
        static constexpr char kDigits[] = "0123456789abcdef";
        length_ = 0;
        for (std::size_t i = 0; i < length && length_ + 2 <= text_.size(); ++i) {
            text_[length_++] = kDigits[bytes[i] >> 4];
            text_[length_++] = kDigits[bytes[i] & 0x0f];
        }
    }
    std::string_view view() const { return {text_.data(), length_}; }
    bool empty() const { return length_ == 0; }

private:
    std::array<char, KeyedMac::kDigestBytes * 2> text_{};
    std::size_t length_ = 0;
};

// Empty (logged) when HMAC fails.
HexMac Mac(const KeyedMac& mac, std::string_view message) {
    KeyedMac::Digest digest{};
    HexMac out;
    if (!mac.Of(message, digest)) {
        engine::Debug::LogError("ProtectedPrefs: HMAC-SHA-256 failed");
        return out;
    }
    out.Set(digest.data(), digest.size());
    return out;
}

// This thread's buffer, with room for the longest key and message the game writes, so the
// first write of a new key in play does not grow it.
std::string& KeptBuffer(std::string& buffer) {
    constexpr std::size_t kRoom = 160;
    if (buffer.capacity() < kRoom) buffer.reserve(kRoom);
    return buffer;
}

void AppendNumber(std::size_t n, std::string& out) {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    out.append(digits.data(), end);
}

// Length-prefixed fields, so no choice of key and value can imitate another pair. Built in
// this thread's kept buffer, valid until the next call.
std::string_view ValueMessage(std::string_view key, Kind kind, std::string_view value) {
    static thread_local std::string kept;
    std::string& message = KeptBuffer(kept);
    message.assign(kValueLabel);
    message.push_back('\0');
    message.push_back(static_cast<char>(kind));
    AppendNumber(key.size(), message);
    message.push_back(':');
    message += key;
    AppendNumber(value.size(), message);
    message.push_back(':');
    message += value;
    return message;
}

// <key>#check in this thread's kept buffer, valid until the next call.
std::string_view CheckName(std::string_view key) {
    static thread_local std::string kept;
    std::string& name = KeptBuffer(kept);
    name.assign(key);
    name += kCheckSuffix;
    return name;
}

// Whether a secret is installed; when not, logs it once per use and not per key.
bool HaveSecret(std::string_view key, std::string_view consequence) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.secret.empty()) return true;
    if (s.reported.insert(std::string(consequence)).second) {
        engine::Debug::LogError("ProtectedPrefs: no secret keys installed; '" + std::string(key) + "' " +
                                std::string(consequence) + ", and so is every other protected value");
    }
    return false;
}

// The HMAC of message under the installed secret, made under the lock from its keyed state;
// empty without a secret.
HexMac SecretMac(std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.secret.empty()) return {};
    return Mac(s.mac, message);
}

bool Adopting() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.adopting;
}

void ReportFailedCheck(std::string_view key, const std::optional<std::string>& found) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.failedChecks.insert(std::string(key)).second) return;
    // The warning names the key only: the terminal is no place for the value. The value as found
    // goes in an info line, which reaches the log file and not the terminal.
    engine::Debug::LogWarning("ProtectedPrefs: '" + std::string(key) +
                              "' does not match its check (changed outside the game?); it reads as its default");
    if (found) engine::Debug::Log("ProtectedPrefs: '" + std::string(key) + "' was found holding \"" + *found + "\"");
}

// signedAs: the name the check is made under; the key's own unless a caller binds a mark into it.
bool Sign(std::string_view key, Kind kind, std::string_view storedValue, std::string_view signedAs);

// PlayerPrefs has no typed HasKey: a stored int answers both defaults alike, a missing one does not.
std::optional<std::int32_t> StoredInt(std::string_view key) {
    const auto low = engine::PlayerPrefs::GetInt(key, std::numeric_limits<std::int32_t>::min());
    const auto high = engine::PlayerPrefs::GetInt(key, std::numeric_limits<std::int32_t>::max());
    if (low != high) return std::nullopt;
    return low;
}

std::optional<std::string> StoredString(std::string_view key) {
    auto a = engine::PlayerPrefs::GetString(key, "a");
    if (a != engine::PlayerPrefs::GetString(key, "b")) return std::nullopt;
    return a;
}

ProtectedPrefs::Verdict Check(std::string_view key, Kind kind, const std::optional<std::string>& value) {
    if (!HaveSecret(key, "is read as stored, unchecked")) return ProtectedPrefs::Verdict::NoSecret;
    if (!value) return ProtectedPrefs::Verdict::Invalid;
    static thread_local std::string stored;
    if (!engine::PlayerPrefs::ReadString(CheckName(key), stored)) {
        ReportFailedCheck(key, value);
        return ProtectedPrefs::Verdict::Invalid;
    }
    const HexMac mac = SecretMac(ValueMessage(key, kind, *value));
    const std::string_view expected = mac.view();
    if (expected.empty() || stored.size() != expected.size() ||
        CRYPTO_memcmp(stored.data(), expected.data(), expected.size()) != 0) {
        // Without the old secret an edited value cannot be told from a good one; it is taken as stored.
        if (!expected.empty() && Adopting() && Sign(key, kind, *value, key)) {
            auto& s = State();
            std::lock_guard lock(s.mutex);
            if (s.adopted.find(key) == s.adopted.end()) s.adopted.emplace(key);
            return ProtectedPrefs::Verdict::Valid;
        }
        ReportFailedCheck(key, value);
        return ProtectedPrefs::Verdict::Invalid;
    }
    return ProtectedPrefs::Verdict::Valid;
}

std::optional<std::string> IntText(std::string_view key) {
    const auto value = StoredInt(key);
    if (!value) return std::nullopt;
    return std::to_string(*value);
}

// Whether key's stored check was made over its value under the name signedAs; quiet, never adopts.
bool SignedAs(std::string_view key, std::string_view signedAs, Kind kind, const std::optional<std::string>& value) {
    if (!value) return false;
    static thread_local std::string stored;
    if (!engine::PlayerPrefs::ReadString(CheckName(key), stored)) return false;
    const HexMac mac = SecretMac(ValueMessage(signedAs, kind, *value));
    const std::string_view expected = mac.view();
    return !expected.empty() && stored.size() == expected.size() &&
           CRYPTO_memcmp(stored.data(), expected.data(), expected.size()) == 0;
}

bool Sign(std::string_view key, Kind kind, std::string_view storedValue, std::string_view signedAs) {
    if (!HaveSecret(key, "is not written")) {
        engine::UnsavedProgress::Report(kWritesRefused);
        return false;
    }
    const HexMac check = SecretMac(ValueMessage(signedAs, kind, storedValue));
    if (check.empty()) return false;
    engine::PlayerPrefs::SetString(CheckName(key), check.view());
    const HexMac idMac = SecretMac(kKeyIdLabel);
    const std::string_view id = idMac.view().substr(0, kKeyIdHexLength);
    static thread_local std::string storedId;
    if (!engine::PlayerPrefs::ReadString(ProtectedPrefs::kKeyIdEntry, storedId)) storedId.clear();
    if (storedId != id) engine::PlayerPrefs::SetString(ProtectedPrefs::kKeyIdEntry, id);
    return true;
}

}  // namespace

bool ProtectedPrefs::InstallSecretKeys(const std::vector<std::string>& keys) {
    if (keys.empty() || keys.front().empty()) {
        engine::Debug::LogError("ProtectedPrefs: no usable secret key given");
        return false;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    OPENSSL_cleanse(s.secret.data(), s.secret.size());
    s.secret = keys.front();
    s.mac.SetKey(s.secret);
    s.adopting = false;
    s.reported.clear();
    s.failedChecks.clear();
    s.adopted.clear();
    return true;
}

bool ProtectedPrefs::HasSecret() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return !s.secret.empty();
}

std::string ProtectedPrefs::KeyId() { return std::string(SecretMac(kKeyIdLabel).view().substr(0, kKeyIdHexLength)); }

ProtectedPrefs::Verdict ProtectedPrefs::CheckInt(std::string_view key) { return Check(key, Kind::Int, IntText(key)); }

ProtectedPrefs::Verdict ProtectedPrefs::CheckBool(std::string_view key) {
    return Check(key, Kind::Bool, IntText(key));
}

ProtectedPrefs::Verdict ProtectedPrefs::CheckString(std::string_view key) {
    return Check(key, Kind::String, StoredString(key));
}

ProtectedPrefs::Verdict ProtectedPrefs::CheckIntAs(std::string_view key, std::string_view signedAs) {
    if (!HasSecret()) return Verdict::NoSecret;
    return SignedAs(key, signedAs, Kind::Int, IntText(key)) ? Verdict::Valid : Verdict::Invalid;
}

bool ProtectedPrefs::SignIntAs(std::string_view key, std::string_view signedAs) {
    const auto text = IntText(key);
    return text && Sign(key, Kind::Int, *text, signedAs);
}

std::int32_t ProtectedPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

bool ProtectedPrefs::GetBool(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

bool ProtectedPrefs::SetInt(std::string_view key, std::int32_t value) {
    if (!Sign(key, Kind::Int, std::to_string(value), key)) return false;
    engine::PlayerPrefs::SetInt(key, value);
    return true;
}

bool ProtectedPrefs::SetBool(std::string_view key, bool value) {
    const std::int32_t stored = value ? 1 : 0;
    if (!Sign(key, Kind::Bool, std::to_string(stored), key)) return false;
    engine::PlayerPrefs::SetInt(key, stored);
    return true;
}

bool ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
    // The check covers the text as it will read back, after the settings file's UTF-8 repair.
    const std::string stored = engine::SettingsFile::StorableString(value);
    if (!Sign(key, Kind::String, stored, key)) return false;
    engine::PlayerPrefs::SetString(key, stored);
    return true;
}

std::string ProtectedPrefs::CheckEntryName(std::string_view key) { return std::string(CheckName(key)); }

void ProtectedPrefs::RemoveSecretKeys() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    OPENSSL_cleanse(s.secret.data(), s.secret.size());
    s.secret.clear();
    s.mac.Clear();
    s.adopting = false;
    s.reported.clear();
    s.failedChecks.clear();
    s.adopted.clear();
}

void ProtectedPrefs::AdoptStoredValues() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.adopting = !s.secret.empty();
}

bool ProtectedPrefs::WasAdopted(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.adopted.find(key) != s.adopted.end();
}

bool ProtectedPrefs::IsAdopting() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.adopting;
}

}  // namespace tovrin::platform
