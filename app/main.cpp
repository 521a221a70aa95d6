// tovrin: the game. Opens a window when there is a display, else runs headless.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/InstallStores.h"
#include "scenes/GameScenes.h"

namespace {

void OnStopSignal(int) { tovrin::app::StopRequested().store(true); }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tovrin::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!parsed.error.empty()) {
        std::cerr << "tovrin: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    AppOptions options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (!options.headless && !HasDisplay()) {
        engine::Debug::Log("No display found: running headless");
        options.headless = true;
    }
    if (options.screenshot && options.headless) {
        std::cerr << "tovrin: --screenshot needs the window, and this run is headless"
                  << (HasDisplay() ? "" : " (no display found)") << "\n";
        return 2;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (options.seed) engine::Random::InitState(*options.seed);
    tovrin::scenes::RegisterGameScenes();
    if (options.scene && !engine::SceneManager::IsRegistered(*options.scene)) {
        std::cerr << "tovrin: there is no scene named '" << *options.scene << "'\n";
        return 2;
    }
    engine::Application::persistentDataPath(options.dataDir);
    tovrin::platform::InstallStores(options.dataDir);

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
            summary = RunHeadless(options);
        }
    }

    // A clean quit keeps what the run stored.
    bool saved = engine::PlayerPrefs::Save();
    tovrin::platform::CloseStores();
    if (options.summaryJson) {
        std::cout << SummaryJson(summary) << std::endl;
    }
    return (saved && !screenshotMissing) ? 0 : 1;
}
