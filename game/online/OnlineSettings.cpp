/*
 * Turns the settings file into checked addresses and holds the set the game uses. Load refuses a
 * bad file as a whole, then clears single addresses that fail their check, so later code needs
 * only an emptiness test to know whether a feature is on. SetCurrent puts a loaded set in place,
 * and Current hands out that one shared object.
 */
#include "game/online/OnlineSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/web/WebAddress.h"
#include "platform/DataFolder.h"


namespace tovrin {
namespace {

struct OnlineTuning {
    std::uintmax_t maxFileBytes = 64 * 1024;  // a handful of addresses; anything larger is not ours
};
constexpr OnlineTuning kTuning{};

OnlineSettings& CurrentSettings() {
    static OnlineSettings settings;
    return settings;
}

}  // namespace

// The pointers lead into this object's own strings: use them only while it lives, and ask a copy
// for its own list.
std::vector<OnlineSettings::Address> OnlineSettings::Addresses() const {
    return {{"scoreServerUrl", "the score server", &scoreServerUrl},
            {"graphBaseUrl", "the Graph server", &graphBaseUrl},
            {"shareLinkUrl", "the share link", &shareLinkUrl},
            {"adServerUrl", "the house-ad fetcher", &adServerUrl},
            {"houseVideoUrl", "the house video", &houseVideoUrl}};
}

std::string OnlineSettings::FirstAddressOffThisMachine() const {
    // What Load found wins, even if the fields have changed since; otherwise the present values
    // are examined. A text that does not parse counts as being off the machine, because nothing
    // shows that it stays here.
    if (!awayAtLoad_.empty()) return awayAtLoad_;
    for (const Address& a : Addresses()) {
        if (a.url->empty()) continue;
        const auto parsed = engine::WebAddress::Parse(*a.url);
        if (!parsed) return std::string(a.key) + " (not an address)";
        if (!parsed->loopback()) return std::string(a.key) + " (" + parsed->host() + ")";
    }
    return {};
}

OnlineSettings OnlineSettings::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        engine::Debug::LogWarning("Online: no settings file at " + name + "; every online feature is off");
        return {};
    }
    // The size is tested before anything is read, so an oversized file is never brought into
    // memory.
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kTuning.maxFileBytes) {
        engine::Debug::LogWarning("Online: " + name + " is not a settings file (too large); every online feature is off");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogWarning("Online: " + name + " is damaged (not a JSON object); every online feature is off");
        return {};
    }
    OnlineSettings s;
    // These two arrays run in parallel, and the first five entries must keep the order of
    // Addresses(), since the check further down uses one index for both. The token comes last, so
    // that check never reaches it.
    std::string* fields[] = {&s.scoreServerUrl, &s.graphBaseUrl,   &s.shareLinkUrl,
                             &s.adServerUrl,    &s.houseVideoUrl, &s.desktopAccessToken};
    const char* keys[] = {"scoreServerUrl", "graphBaseUrl", "shareLinkUrl", "adServerUrl", "houseVideoUrl", "desktopAccessToken"};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const auto found = doc.find(keys[i]);
        if (found == doc.end()) continue;
        if (!found->is_string()) {
            engine::Debug::LogWarning("Online: " + name + " is damaged (" + keys[i] + " is not text); every online feature is off");
            // Returns a fresh object, so values already taken from earlier keys are dropped too.
            return {};
        }
        *fields[i] = found->get<std::string>();
    }
    // Must run before the loop below clears anything: an http address on another host would
    // otherwise be gone and no longer reported.
    s.awayAtLoad_ = s.FirstAddressOffThisMachine();
    // An address the web layer would refuse is as good as none; its feature says so below.
    const auto addresses = s.Addresses();  // in the order of `fields`
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        std::string& url = *fields[i];
        if (url.empty()) continue;
        const auto parsed = engine::WebAddress::Parse(url);
        if (parsed && (parsed->scheme() == "https" || parsed->loopback())) continue;
        engine::Debug::LogWarning(std::string("Online: ") + addresses[i].key + " in " + name +
                                  " is not an https address (plain http only to this machine); " + addresses[i].feature +
                                  " is off");
        url.clear();
    }
    if (!s.scoreServerUrl.empty() && s.scoreServerUrl.back() != '/') {
        engine::Debug::LogWarning("Online: scoreServerUrl in " + name + " does not end in \"/\"; the score server is off");
        s.scoreServerUrl.clear();
    }
    return s;
}

void OnlineSettings::LogFeaturesOff() const {
    for (const Address& a : Addresses()) {
        if (a.url->empty()) engine::Debug::Log(std::string("Online: no ") + a.key + " set: " + a.feature + " is off");
    }
}

std::filesystem::path OnlineSettings::DefaultFile() { return platform::DataFolder::Path() / "online.json"; }

const OnlineSettings& OnlineSettings::Current() { return CurrentSettings(); }
// Assigns into the shared object, so a reference taken earlier from Current() sees the new values.
void OnlineSettings::SetCurrent(OnlineSettings settings) { CurrentSettings() = std::move(settings); }

}  // namespace tovrin
