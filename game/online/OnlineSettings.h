#pragma once
// Every address the online features use, read from data/online.json (or the file given with
// --online-config). The file is outside input: a damaged one leaves every feature off, an
// address that is not https (or plain http to this machine) leaves its feature off, and
// each feature without an address says so once in the log.
#include <filesystem>
#include <string>
#include <vector>

namespace tovrin {

struct OnlineSettings {
    std::string scoreServerUrl;  // ends in "/": request paths follow it directly
    std::string graphBaseUrl;
    std::string shareLinkUrl;
    std::string adServerUrl;
    std::string houseVideoUrl;
    std::string desktopAccessToken;  // stands in for the social network's login here; never logged

    struct Address {
        const char* key;
        const char* feature;
        const std::string* url;
    };
    std::vector<Address> Addresses() const;
    // The first non-empty address whose host is not this machine, as "key (host)"; empty when
    // every address stays on the machine. Addresses dropped at load as unusable count too.
    std::string FirstAddressOffThisMachine() const;

    // Reads a file; damaged or missing, every address is empty and one line says why.
    static OnlineSettings Load(const std::filesystem::path& file);
    // data/online.json beside the game, else the source tree's.
    static std::filesystem::path DefaultFile();
    // What the running game uses; empty until the app sets it.
    static const OnlineSettings& Current();
    static void SetCurrent(OnlineSettings settings);
    // One line per feature left without an address.
    void LogFeaturesOff() const;

private:
    std::string awayAtLoad_;
};

}  // namespace tovrin
