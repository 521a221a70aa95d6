#include "engine/settings/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/UnsavedProgress.h"

namespace engine {
namespace {

// New keys appear in play (a first purchase stores its count and that count's check), so
// each kind keeps a few spare entries, with room for a long key and value, that a new key
// takes instead of the heap. They are made when the store is made, opened and closed.
template <class Map>
class SpareEntries {
public:
    using Node = typename Map::node_type;

    void Fill() {
        nodes_.reserve(kCount);
        Map scratch;
        while (nodes_.size() < kCount) {
            const auto it = scratch.emplace(std::to_string(nodes_.size()), typename Map::mapped_type{}).first;
            Node node = scratch.extract(it);
            node.key().reserve(kKeyRoom);
            if constexpr (std::is_same_v<typename Map::mapped_type, std::string>) node.mapped().reserve(kValueRoom);
            nodes_.push_back(std::move(node));
        }
    }
    // An entry for a new key, from the spares while there are any.
    template <class Value>
    void Insert(Map& map, std::string_view key, Value&& value) {
        if (nodes_.empty()) {
            map.emplace(std::string(key), std::forward<Value>(value));
            return;
        }
        Node node = std::move(nodes_.back());
        nodes_.pop_back();
        node.key().assign(key);
        node.mapped() = std::forward<Value>(value);
        map.insert(std::move(node));
    }
    // A dropped entry becomes a spare while there is room for it.
    void Erase(Map& map, typename Map::iterator it) {
        if (nodes_.size() < kCount) {
            nodes_.push_back(map.extract(it));
        } else {
            map.erase(it);
        }
    }

private:
    static constexpr std::size_t kCount = 16;
    static constexpr std::size_t kKeyRoom = 64;
    static constexpr std::size_t kValueRoom = 80;  // a hex HMAC-SHA-256 check is 64
    std::vector<Node> nodes_;
};

struct PrefsState {
    PrefsState() { FillSpares(); }
    void FillSpares() {
        spareInts.Fill();
        spareFloats.Fill();
        spareStrings.Fill();
    }
    SpareEntries<decltype(SettingsData::ints)>& SparesFor(decltype(SettingsData::ints)&) { return spareInts; }
    SpareEntries<decltype(SettingsData::floats)>& SparesFor(decltype(SettingsData::floats)&) { return spareFloats; }
    SpareEntries<decltype(SettingsData::strings)>& SparesFor(decltype(SettingsData::strings)&) {
        return spareStrings;
    }

    std::mutex mutex;
    SettingsData data;
    std::optional<SettingsFile> file;
    bool dirty = false;
    bool (*saveGuard)() = nullptr;
    SpareEntries<decltype(SettingsData::ints)> spareInts;
    SpareEntries<decltype(SettingsData::floats)> spareFloats;
    SpareEntries<decltype(SettingsData::strings)> spareStrings;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <typename Map>
void Erase(PrefsState& s, Map& map, std::string_view key) {
    if (const auto it = map.find(key); it != map.end()) s.SparesFor(map).Erase(map, it);
}

void EraseEverywhere(PrefsState& s, std::string_view key) {
    Erase(s, s.data.ints, key);
    Erase(s, s.data.floats, key);
    Erase(s, s.data.strings, key);
}

// A key holds one kind, so writing it as one kind drops it from the others. A key already
// of this kind is overwritten where it stands: rewriting a known value makes no new entry.
template <typename Map, typename Value>
void Store(PrefsState& s, Map& map, std::string_view key, Value&& value) {
    if constexpr (!std::is_same_v<Map, decltype(s.data.ints)>) Erase(s, s.data.ints, key);
    if constexpr (!std::is_same_v<Map, decltype(s.data.floats)>) Erase(s, s.data.floats, key);
    if constexpr (!std::is_same_v<Map, decltype(s.data.strings)>) Erase(s, s.data.strings, key);
    if (const auto it = map.find(key); it != map.end()) {
        it->second = std::forward<Value>(value);
    } else {
        s.SparesFor(map).Insert(map, key, std::forward<Value>(value));
    }
    s.dirty = true;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::string_view kSaveFailed = "the settings file could not be written (the log says why)";

// Callers hold the mutex.
bool SaveLocked(PrefsState& s) {
    if (!s.file || !s.dirty) return true;
    if (s.saveGuard && !s.saveGuard()) return false;
    if (!s.file->Save(s.data)) {
        UnsavedProgress::Report(kSaveFailed);
        return false;
    }
    // Every value in memory is on disk now, whatever earlier saves failed to write.
    UnsavedProgress::Withdraw(kSaveFailed);
    s.dirty = false;
    return true;
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.data.ints.find(key);
    return it == s.data.ints.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Store(s, s.data.ints, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.data.floats.find(key);
    return it == s.data.floats.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        // Only the key: values may be private.
        Debug::LogWarning("PlayerPrefs: float '" + std::string(key) + "' is not finite; stored as 0");
        value = 0.0f;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Store(s, s.data.floats, key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.data.strings.find(key);
    return it == s.data.strings.end() ? std::string(defaultValue) : it->second;
}

bool PlayerPrefs::ReadString(std::string_view key, std::string& out) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.data.strings.find(key);
    if (it == s.data.strings.end()) return false;
    out.assign(it->second);
    return true;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // Plain ASCII always reads back as written; only other text needs the repair, which allocates.
    if (IsAscii(value)) {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        Store(s, s.data.strings, key, value);
        return;
    }
    auto storable = SettingsFile::StorableString(value);
    if (storable != value) {
        Debug::LogWarning("PlayerPrefs: string '" + std::string(key) +
                          "' is not valid UTF-8; bad bytes stored as U+FFFD");
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Store(s, s.data.strings, key, std::move(storable));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.data.ints.count(key) > 0 || s.data.floats.count(key) > 0 || s.data.strings.count(key) > 0;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EraseEverywhere(s, key);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.data = {};
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    SaveLocked(s);
    s.file.emplace(dataDir);
    s.data = s.file->Load();
    s.dirty = false;
    s.FillSpares();
}

void PlayerPrefs::OpenReadOnly(const std::filesystem::path& dataDir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    SaveLocked(s);
    s.file.reset();
    s.data = SettingsFile(dataDir).LoadReadOnly();
    s.dirty = false;
    s.FillSpares();
}

void PlayerPrefs::SetSaveGuard(bool (*guard)()) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.saveGuard = guard;
}

bool PlayerPrefs::Close() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const bool saved = SaveLocked(s);
    s.file.reset();
    s.dirty = false;
    s.FillSpares();
    return saved;
}

std::optional<std::filesystem::path> PlayerPrefs::KeepCopyOfFile(std::string_view suffix) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.file) return std::nullopt;
    return s.file->KeepCopy(suffix);
}

void PlayerPrefs::ResetForTests() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.data = {};
    s.dirty = false;
    s.saveGuard = nullptr;
}

}  // namespace engine
