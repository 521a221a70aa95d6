/*
 * Supplies the product's addresses, reading them at the first Game() call and keeping the result.
 * Parse starts from the built-in values and lays the file's entries over them, so a file may name
 * just the ones it changes. UseFile drops the kept result, which makes the next Game() read again.
 */
#include "game/online/ProductSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "platform/DataFolder.h"

namespace tovrin {
namespace {

struct ProductTuning {
    const char* fileName = "product.json";
    const char* contactAddress = "contact@tovrin.example";
    const char* socialPage = "https://social.example/tovrin";
    const char* storePage = "https://store.example/apps/tovrin";
    const char* privacyPage = "https://tovrin.example/privacy";
};
constexpr ProductTuning kTuning{};

// An empty file path means the default file; an empty optional means nothing has been read yet.
struct Chosen {
    std::filesystem::path file;
    std::optional<ProductSettings> read;
};

Chosen& State() {
    static Chosen chosen;
    return chosen;
}

std::filesystem::path DefaultFile() { return platform::DataFolder::Path() / kTuning.fileName; }

bool IsAbsoluteHttps(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.compare(0, kScheme.size(), kScheme) != 0 || url.size() == kScheme.size()) return false;
    if (url[kScheme.size()] == '/') return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

ProductSettings ProductSettings::Defaults() {
    return {kTuning.contactAddress, kTuning.socialPage, kTuning.storePage, kTuning.privacyPage};
}

ProductSettings ProductSettings::Parse(std::string_view bytes, std::string_view source) {
    const std::string where(source);
    ProductSettings s = Defaults();
    const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
    // Covers broken JSON as well, since a discarded value is not an object.
    if (!root.is_object()) {
        engine::Debug::LogWarning("ProductSettings: '" + where + "' is not a JSON object; the built-in settings are used");
        return s;
    }
    // Entries go into this second copy while s stays untouched. If contactAddress is good and
    // socialPage is a number, returning s undoes the contact too.
    ProductSettings read = s;
    for (auto [key, slot] : {std::pair{"contactAddress", &read.contactAddress}, std::pair{"socialPage", &read.socialPage},
                             std::pair{"storePage", &read.storePage}, std::pair{"privacyPage", &read.privacyPage}}) {
        auto it = root.find(key);
        if (it == root.end()) continue;
        if (!it->is_string()) {
            engine::Debug::LogWarning("ProductSettings: '" + where + "' has a " + key +
                                      " that is not a text; the built-in settings are used");
            return s;
        }
        *slot = it->get<std::string>();
    }
    // Runs over the built-in values as well when the file left them out. A refused entry is
    // emptied rather than set back to its default.
    for (auto [key, slot] : {std::pair{"storePage", &read.storePage}, std::pair{"privacyPage", &read.privacyPage}}) {
        if (!IsAbsoluteHttps(*slot)) {
            engine::Debug::LogWarning("ProductSettings: '" + where + "' has a " + key +
                                      " that is not an absolute https address; its button is hidden");
            slot->clear();
        }
    }
    return read;
}

const ProductSettings& ProductSettings::Game() {
    Chosen& c = State();
    if (!c.read) {
        const std::filesystem::path file = c.file.empty() ? DefaultFile() : c.file;
        const auto bytes = engine::OutsideFile::ReadTable(file, "ProductSettings", "the built-in settings are used");
        c.read = bytes ? Parse(*bytes, file.string()) : Defaults();
    }
    return *c.read;
}

void ProductSettings::UseFile(const std::filesystem::path& file) {
    // The reset destroys the settings object Game() returned before, so no reference to it may be
    // used after this call.
    State().file = file;
    State().read.reset();
}

}  // namespace tovrin
