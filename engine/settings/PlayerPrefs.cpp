#include "engine/settings/PlayerPrefs.h"

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
    ~PrefsState();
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
    // Used by the writer without the mutex while a write is in flight; the frame side touches it
    // only when no write is.
    std::optional<SettingsFile> file;
    bool dirty = false;  // values in memory that no write has taken yet
    bool (*saveGuard)() = nullptr;

    // The writer thread: a Save asks, the writer takes the newest values and writes them.
    std::thread writer;
    std::condition_variable asked;
    std::condition_variable finished;
    bool stopping = false;
    bool requested = false;  // a Save the writer has not taken up yet
    bool writing = false;    // a snapshot is being written
    bool lastWriteFailed = false;
    std::string snapshot;  // the text being written, the writer's own
    std::string onDisk;    // the text the last good write left, so an unchanged one is not written again
    SpareEntries<decltype(SettingsData::ints)> spareInts;
    SpareEntries<decltype(SettingsData::floats)> spareFloats;
    SpareEntries<decltype(SettingsData::strings)> spareStrings;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <typename Map>
bool Erase(PrefsState& s, Map& map, std::string_view key) {
    const auto it = map.find(key);
    if (it == map.end()) return false;
    s.SparesFor(map).Erase(map, it);
    return true;
}

bool EraseEverywhere(PrefsState& s, std::string_view key) {
    const bool i = Erase(s, s.data.ints, key);
    const bool f = Erase(s, s.data.floats, key);
    const bool t = Erase(s, s.data.strings, key);
    return i || f || t;
}

// A key holds one kind, so writing it as one kind drops it from the others. A key already
// of this kind is overwritten where it stands: rewriting a known value makes no new entry, and
// rewriting the same value changes nothing, so it asks for no write.
template <typename Map, typename Value>
void Store(PrefsState& s, Map& map, std::string_view key, Value&& value) {
    bool changed = false;
    if constexpr (!std::is_same_v<Map, decltype(s.data.ints)>) changed |= Erase(s, s.data.ints, key);
    if constexpr (!std::is_same_v<Map, decltype(s.data.floats)>) changed |= Erase(s, s.data.floats, key);
    if constexpr (!std::is_same_v<Map, decltype(s.data.strings)>) changed |= Erase(s, s.data.strings, key);
    if (const auto it = map.find(key); it != map.end()) {
        if (!(it->second == value)) {
            it->second = std::forward<Value>(value);
            changed = true;
        }
    } else {
        s.SparesFor(map).Insert(map, key, std::forward<Value>(value));
        changed = true;
    }
    s.dirty |= changed;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::string_view kSaveFailed = "the settings file could not be written (the log says why)";

// One write: the newest values, through the guard and the file's careful steps. The frame
// never waits on it; Saves that arrive meanwhile leave one request, taken up after.
void WriterLoop(PrefsState& s) {
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.asked.wait(lock, [&] { return s.requested || s.stopping; });
        if (!s.requested) return;
        s.requested = false;
        if (s.dirty) {
            SettingsFile::SerializeInto(s.data, s.snapshot);
            s.dirty = false;
            s.writing = true;
            const auto guard = s.saveGuard;
            lock.unlock();
            // Lines the guard and the file log are written here, without the mutex, so a frame
            // reading a value never waits on them.
            bool guarded = true;
            bool saved = true;
            if (s.snapshot != s.onDisk) {
                guarded = !guard || guard();
                saved = guarded && s.file->SaveText(s.snapshot);
            }
            if (guarded && !saved) UnsavedProgress::Report(kSaveFailed);
            // Every value in memory up to this snapshot is on disk now, whatever earlier saves failed to write.
            if (saved) UnsavedProgress::Withdraw(kSaveFailed);
            lock.lock();
            s.writing = false;
            s.lastWriteFailed = !saved;
            if (saved) {
                std::swap(s.snapshot, s.onDisk);
            } else {
                s.dirty = true;  // the next Save tries again
            }
        }
        s.finished.notify_all();
    }
}

// The writer takes no signal: a stop must reach the frame's thread and end its blocking call.
void StartWriter(PrefsState& s) {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    s.stopping = false;
    s.writer = std::thread(WriterLoop, std::ref(s));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// Finishes the write in flight and any Save already asked for, then ends the writer. Callers
// do not hold the mutex.
void StopWriter(PrefsState& s) {
    if (!s.writer.joinable()) return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.asked.notify_all();
    s.writer.join();
}

// Callers hold the mutex.
void AskForWrite(PrefsState& s) {
    if (!s.file || !s.dirty || !s.writer.joinable()) return;
    s.requested = true;
    s.asked.notify_one();
}

void WaitForWrites(PrefsState& s, std::unique_lock<std::mutex>& lock) {
    s.finished.wait(lock, [&] { return !s.writer.joinable() || (!s.requested && !s.writing); });
}

// Saves what is unsaved and ends the writer; false when that did not reach the disk.
bool SaveAndStop(PrefsState& s) {
    {
        std::lock_guard lock(s.mutex);
        AskForWrite(s);
    }
    StopWriter(s);
    std::lock_guard lock(s.mutex);
    return !s.file || !s.dirty;
}

PrefsState::~PrefsState() { StopWriter(*this); }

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
    s.dirty |= EraseEverywhere(s, key);
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dirty |= !s.data.ints.empty() || !s.data.floats.empty() || !s.data.strings.empty();
    s.data = {};
}

bool PlayerPrefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    AskForWrite(s);
    return !s.lastWriteFailed;
}

bool PlayerPrefs::Flush() {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    WaitForWrites(s, lock);
    return !s.lastWriteFailed;
}

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    auto& s = State();
    SaveAndStop(s);
    std::lock_guard lock(s.mutex);
    s.file.emplace(dataDir);
    s.data = s.file->Load();
    s.dirty = false;
    s.lastWriteFailed = false;
    s.onDisk.clear();
    s.FillSpares();
    StartWriter(s);
}

void PlayerPrefs::OpenReadOnly(const std::filesystem::path& dataDir) {
    auto& s = State();
    SaveAndStop(s);
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.data = SettingsFile(dataDir).LoadReadOnly();
    s.dirty = false;
    s.lastWriteFailed = false;
    s.FillSpares();
}

void PlayerPrefs::SetSaveGuard(bool (*guard)()) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.saveGuard = guard;
}

bool PlayerPrefs::Close() {
    auto& s = State();
    const bool saved = SaveAndStop(s);
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.dirty = false;
    s.lastWriteFailed = false;
    s.FillSpares();
    return saved;
}

std::optional<std::filesystem::path> PlayerPrefs::KeepCopyOfFile(std::string_view suffix) {
    auto& s = State();
    // Holding the mutex once no write is in flight keeps the writer from starting one meanwhile.
    std::unique_lock lock(s.mutex);
    s.finished.wait(lock, [&] { return !s.writing; });
    if (!s.file) return std::nullopt;
    return s.file->KeepCopy(suffix);
}

void PlayerPrefs::ResetForTests() {
    auto& s = State();
    // Saves already asked for are written first: a test's restart comes after they reached the disk.
    StopWriter(s);
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.data = {};
    s.dirty = false;
    s.lastWriteFailed = false;
    s.saveGuard = nullptr;
}

}  // namespace engine
