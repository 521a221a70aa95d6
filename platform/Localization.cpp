/*
 * Looks up display texts by key in two JSON tables, the current language's and the English one,
 * held in one shared state. SetCurrentLanguage loads both at once; otherwise the first lookup
 * does, as it does again after SetPhraseFolder or Reset. Both getters go through Lookup, which
 * tries the current table, then English, then falls back to the empty text.
 */
#include "platform/Localization.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "platform/DataFolder.h"

namespace tovrin::platform {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

struct Table {
    Entries phrases;
    Entries objects;
};

struct State {
    std::optional<std::filesystem::path> folder;
    std::string language{Localization::kFallbackLanguage};
    bool loaded = false;
    Table current;
    Table english;
    bool englishRead = false;  // false: the English file's own line said why, no line per key
    std::set<std::string, std::less<>> reportedMissing;
};

State& state() {
    static State s;
    return s;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// An absent section counts as empty, but one of the wrong type or with a single non-string value
// fails. Entries read before the failure stay in out, so the caller must drop the table.
bool ReadEntries(const nlohmann::json& document, const char* section, Entries& out) {
    const auto it = document.find(section);
    if (it == document.end()) return true;
    if (!it->is_object()) return false;
    for (const auto& [key, value] : it->items()) {
        if (!value.is_string()) return false;
        out.emplace(key, value.get<std::string>());
    }
    return true;
}

// The table of one language, or nothing (with the reason logged) when its file is missing or damaged.
std::optional<Table> ReadTable(const std::filesystem::path& folder, std::string_view language) {
    const std::filesystem::path file = folder / (std::string(language) + ".json");
    const std::optional<std::string> text = engine::OutsideFile::ReadTable(file, "Localization", "showing English");
    if (!text) return std::nullopt;
    // With exceptions off, bad JSON comes back as a discarded value, tested below.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    Table table;
    if (document.is_discarded() || !document.is_object() || !ReadEntries(document, "phrases", table.phrases) ||
        !ReadEntries(document, "objects", table.objects)) {
        engine::Debug::LogWarning("Localization: phrase file " + file.string() + " is damaged; showing English");
        return std::nullopt;
    }
    return table;
}

void Load() {
    State& s = state();
    // Set whatever the reads give, so a missing or damaged file is tried once per load and not at
    // every lookup.
    s.loaded = true;
    s.current = {};
    s.english = {};
    s.englishRead = false;
    s.reportedMissing.clear();
    const std::filesystem::path folder = Localization::phraseFolder();
    // For English the current table stays empty and lookups fall through to the English one, so
    // the file is read once.
    if (s.language != Localization::kFallbackLanguage) {
        if (std::optional<Table> table = ReadTable(folder, s.language)) s.current = std::move(*table);
    }
    if (std::optional<Table> english = ReadTable(folder, Localization::kFallbackLanguage)) {
        s.english = std::move(*english);
        s.englishRead = true;
    }
}

// entries picks the phrases or the objects of both tables. For a key that only the English table
// has, own.find fails and the English text is returned with nothing logged.
const std::string& Lookup(Entries Table::*entries, std::string_view key, const char* what) {
    State& s = state();
    if (!s.loaded) Load();
    const Entries& own = s.current.*entries;
    // A key present with an empty text counts as found and hides the English one.
    if (auto it = own.find(key); it != own.end()) return it->second;
    const Entries& english = s.english.*entries;
    if (auto it = english.find(key); it != english.end()) return it->second;
    if (s.englishRead && s.reportedMissing.find(key) == s.reportedMissing.end()) {
        s.reportedMissing.emplace(key);
        engine::Debug::LogWarning(std::string("Localization: no ") + what + " for \"" + std::string(key) + "\" in " +
                                  s.language + " or English; it shows empty");
    }
    return Empty();
}

}  // namespace

void Localization::SetPhraseFolder(std::filesystem::path folder) {
    state().folder = std::move(folder);
    state().loaded = false;
}

// A folder that was set is used as given: it must hold the language files itself, as no phrases/
// is added.
std::filesystem::path Localization::phraseFolder() {
    if (state().folder) return *state().folder;
    return DataFolder::Path() / "phrases";
}

void Localization::SetCurrentLanguage(std::string_view language) {
    state().language = std::string(language);
    Load();
}

const std::string& Localization::CurrentLanguage() { return state().language; }

const std::string& Localization::GetTranslation(std::string_view key) {
    return Lookup(&Table::phrases, key, "phrase");
}

const std::string& Localization::GetTranslatedObject(std::string_view key) {
    return Lookup(&Table::objects, key, "object");
}

void Localization::Reset() { state() = State{}; }

}  // namespace tovrin::platform
