// tovrin: the game. Opens a window when there is a display, else runs headless.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/UnsavedProgress.h"
#include "engine/web/WebAddress.h"
#include "game/core/SharedPreferences.h"
#include "game/levels/FreeRunnerEnvUnlock.h"
#include "game/missions/MissionLibrary.h"
#include "game/online/OnlineSettings.h"
#include "platform/DataFolder.h"
#include "game/online/LinkRecorder.h"
#include "platform/InstallStores.h"
#include "scenes/GameScenes.h"

namespace {

void OnStopSignal(int) { tovrin::app::StopRequested().store(true); }

// No SA_RESTART: a stop must end a blocking call, not restart it.
void HandleStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// One line, however many things went wrong, so the player is told without a flood.
void TellUnsavedProgress() {
    const auto causes = engine::UnsavedProgress::Causes();
    if (causes.empty()) return;
    std::string line = "tovrin: this session's progress was not kept: ";
    for (std::size_t i = 0; i < causes.size(); ++i) line += (i ? "; " : "") + causes[i];
    std::cerr << line << "\n";
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Reads the online addresses. Automatic runs stay on this machine: a config naming any
// other host is refused before anything is sent (false), and the web layer refuses other
// hosts for the rest of the run too.
bool PrepareOnline(const tovrin::app::AppOptions& options) {
    using tovrin::app::AppOptions;
    // A refused run says so in one line: what the file's reading found waits until then.
    const std::filesystem::path onlineFile = options.onlineConfig.value_or(tovrin::OnlineSettings::DefaultFile());
    auto onlineLines = std::make_unique<engine::LogCapture>();
    engine::Debug::SetStderrEnabled(false);
    tovrin::OnlineSettings online = tovrin::OnlineSettings::Load(onlineFile);
    engine::Debug::SetStderrEnabled(true);
    const std::vector<engine::LogCapture::Line> loadLines = onlineLines->lines();
    onlineLines.reset();
    if (options.automatic()) {
        if (const std::string away = online.FirstAddressOffThisMachine(); !away.empty()) {
            std::cerr << "tovrin: automatic runs stay on this machine, and " << onlineFile.string() << " names " << away
                      << "\n";
            return false;
        }
        engine::WebAddress::RestrictToLoopback(true);
    }
    for (const auto& line : loadLines) {
        if (line.level >= engine::LogLevel::Warning) std::cerr << "warning: " << line.text << "\n";
    }
    online.LogFeaturesOff();
    // --network is applied with the rest of the outside world, before the first scene.
    tovrin::OnlineSettings::SetCurrent(std::move(online));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tovrin::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!parsed.error.empty()) {
        std::cerr << UsageErrorText(parsed.error);
        return 2;
    }
    AppOptions options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << VersionText();
        return 0;
    }
    // Without its texts every button would be blank: better to say where the game looked.
    if (!tovrin::platform::DataFolder::Found()) {
        std::cerr << "tovrin: " << tovrin::platform::DataFolder::NotFoundLine() << "\n";
        return 1;
    }
    // A picture goes into a folder the player has; none is made for it.
    if (options.screenshot) {
        const std::filesystem::path folder = options.screenshot->parent_path();
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            std::cerr << "tovrin: there is no folder " << folder.string() << " for the screenshot\n";
            return 1;
        }
    }

    // The terminal shows warnings and errors; every line goes to the log file once the data
    // folder is ours, and the lines before that wait here.
    engine::Debug::SetMinimumStderrLevel(engine::LogLevel::Warning);
    auto earlyLines = std::make_unique<engine::LogCapture>();
    if (!options.headless && !HasDisplay()) {
        engine::Debug::Log("No display found: running headless");
        options.headless = true;
    }
    if (options.screenshot && options.headless) {
        std::cerr << UsageErrorText(std::string("--screenshot needs the window, and this run is headless") +
                                    (HasDisplay() ? "" : " (no display found)"));
        return 2;
    }

    if (!PrepareOnline(options)) return 2;

    HandleStopSignals();
    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.missions) tovrin::MissionLibrary::UseFile(*options.missions);
    tovrin::scenes::RegisterGameScenes();
    if (options.scene && !engine::SceneManager::IsRegistered(*options.scene)) {
        std::cerr << UsageErrorText("there is no scene named '" + *options.scene + "'");
        return 2;
    }
    engine::Application::persistentDataPath(options.dataDir);
    const auto stores = tovrin::platform::InstallStores(options.dataDir);
    if (stores.folder == tovrin::platform::StoresStatus::Folder::Busy) {
        std::cerr << "tovrin: another tovrin is using " << options.dataDir.string() << "\n";
        return 3;
    }
    // A folder the game cannot write or lock holds no log either: the terminal's lines are all there is.
    std::optional<engine::LogFile> logFile;
    if (stores.folder == tovrin::platform::StoresStatus::Folder::Locked) {
        logFile.emplace(options.dataDir / "tovrin.log");
        for (const auto& line : earlyLines->lines()) logFile->Write(line.level, line.text);
    }
    earlyLines.reset();
    if (stores.keyChanged) tovrin::SharedPreferences::SignStoredValuesAgain();
    // The automatic player cannot open a locked tile, so it would idle for the whole session.
    if (options.autoplayFreeRun &&
        !tovrin::FreeRunnerEnvUnlock::IsOpen(*options.autoplayFreeRun, tovrin::SharedPreferences::GetLevelsComplete(),
                                             tovrin::SharedPreferences::GetFreeRunnerLevel2Unlocked(),
                                             tovrin::SharedPreferences::GetFreeRunnerLevel3Unlocked())) {
        std::cerr << "tovrin: free run " << *options.autoplayFreeRun << " is locked on this data folder\n";
        tovrin::platform::CloseStores();
        return 2;
    }

    // Before any scene: no automatic or headless run may start a program outside the game.
    ApplyOutsideWorld(options);
    RunSummary summary;
    bool screenshotMissing = false;
    if (options.headless) {
        summary = RunHeadless(options);
    } else {
        WindowRunResult windowed = RunWindowed(options);
        if (windowed.opened) {
            summary = windowed.summary;
            screenshotMissing = options.screenshot && !windowed.screenshotSaved;
        } else if (options.screenshot) {
            screenshotMissing = true;
        } else {
            engine::Debug::LogWarning("The window cannot be opened: running headless");
            tovrin::LinkRecorder::Install();
            summary = RunHeadless(options);
        }
    }

    // A clean quit keeps what the run stored; a failed save reports itself to UnsavedProgress.
    engine::PlayerPrefs::Save();
    tovrin::platform::CloseStores();
    if (options.summaryJson) {
        std::cout << SummaryJson(summary) << std::endl;
    }
    TellUnsavedProgress();
    return (!engine::UnsavedProgress::Any() && !screenshotMissing) ? 0 : 1;
}
