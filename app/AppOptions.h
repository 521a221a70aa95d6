#pragma once
// Command-line options of the tovrin executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoRevive.h"

namespace tovrin::app {

// auto keeps the machine's own answer; offline and online fix it for the launch.
enum class NetworkChoice { AUTO, OFFLINE, ONLINE };

struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;  // stop after this much engine-clock time
    std::optional<uint32_t> seed;
    double fixedDt = 1.0 / 60.0;
    bool fixedDtGiven = false;  // the window then advances by fixedDt each frame, not by the wall clock
    std::filesystem::path dataDir;
    bool summaryJson = false;
    bool help = false;
    bool version = false;
    int windowWidth = 540;  // --window WxH, in points
    int windowHeight = 960;
    std::optional<std::filesystem::path> screenshot;  // saved at screenshotAt, then the run ends
    double screenshotAt = 0;                          // engine-clock seconds
    bool autoplay = false;                            // the computer plays
    double autoplaySkill = 0.9;                       // 0 never answers an obstacle, 1 always
    AutoRevive autoplayRevive = AutoRevive::NONE;     // the save-me button the computer presses
    bool autoplayConsent = false;                     // its answer to the first launch's consent question
    std::optional<int> autoplayOption;                // the power-up option it always picks, 1 to 6
    std::optional<int> autoplayFreeRun;               // plays free runs in this environment, 1 to 3
    std::optional<std::string> scene;                 // start here instead of the first scene
    std::optional<std::filesystem::path> missions;    // the mission file, in place of data/missions.json
    std::optional<std::filesystem::path> onlineConfig;  // the online addresses, instead of data/online.json
    NetworkChoice network = NetworkChoice::AUTO;  // what the game is told of the machine's reachability
    // Runs in which the computer plays: they may talk to this machine only.
    bool automatic() const { return autoplay; }
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was fine
};

ParseResult ParseOptions(const std::vector<std::string>& args, const char* xdgDataHome, const char* home);
std::string UsageText();
// Sets the engine's reachability as --network asks, and for headless and automatic runs puts
// the link recorder in place of the opener; before the first scene loads.
void ApplyOutsideWorld(const AppOptions& options);
// "tovrin 0.1.0", from the project's version.
std::string VersionText();
// A usage error as GNU programs give it: "tovrin: <what>", then where to read the options.
std::string UsageErrorText(const std::string& what);
// Where stored settings live when --data-dir is not given: $XDG_DATA_HOME/tovrin when it is an
// absolute path (a relative one is ignored, as the XDG rules say), else <home>/.local/share/tovrin,
// the home from the password database when HOME is unset; empty when there is no home at all.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);

}  // namespace tovrin::app
