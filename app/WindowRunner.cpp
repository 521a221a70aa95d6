#include "app/WindowRunner.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/SoundCounter.h"
#include "engine/audio/SoundTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/Presenter.h"
#include "game/audio/WorldAudioManager.h"
#include "scenes/GameScenes.h"

namespace tovrin::app {
namespace {

// Where the window looks for recorded clips: TOVRIN_SOUND_DIR, else data/sounds in the
// folder the game was started from.
std::filesystem::path SoundFolder() {
    const char* dir = std::getenv("TOVRIN_SOUND_DIR");
    return (dir && *dir) ? std::filesystem::path(dir) : std::filesystem::path("data") / "sounds";
}

}  // namespace

WindowRunResult RunWindowed(const AppOptions& options) {
    WindowRunResult result;
    auto wallStart = std::chrono::steady_clock::now();
    frontend::Presenter presenter;
    frontend::PresenterOptions look;
    look.width = options.windowWidth;
    look.height = options.windowHeight;
    look.soundFolder = SoundFolder();
    look.soundTable = WorldAudioManager::SoundTablePath();
    if (!presenter.Open(look)) return result;
    result.opened = true;
    const SoundCounter sounds(engine::SoundTable::Load(look.soundTable));

    engine::Engine engine;
    presenter.Attach(engine);
    std::shared_ptr<AutoPlayer> player = PlugInAutoPlayer(options);
    engine.LoadSceneNow(options.scene ? options.scene->c_str() : scenes::FirstScene());
    // Made after the scene is built, so loading it does not count as a frame's length. With
    // --fixed-dt every frame advances the game by exactly that, so a seeded window run plays as
    // the headless one and its screenshots repeat.
    std::unique_ptr<engine::FrameClock> clock;
    if (options.fixedDtGiven) {
        clock = std::make_unique<engine::ManualClock>(options.fixedDt);
    } else {
        clock = std::make_unique<engine::WallClock>();
    }

    RunSummary& summary = result.summary;
    bool windowClosed = false;
    while (!engine.quitRequested() && !StopRequested().load()) {
        if (!presenter.PumpEvents()) {
            windowClosed = true;
            break;
        }
        if (options.seconds && engine::Time::realtimeSinceStartup() + 1e-9 >= *options.seconds) break;
        engine.Frame(*clock);
        summary.frames++;
        presenter.Draw();
        if (options.screenshot && engine::Time::realtimeSinceStartup() + 1e-9 >= options.screenshotAt) {
            result.screenshotSaved = presenter.SaveScreenshot(*options.screenshot);
            break;
        }
        presenter.Present();
    }
    if (options.screenshot && !result.screenshotSaved && !windowClosed && summary.frames > 0) {
        // The run ended before --at: the last frame is the nearest picture there is.
        engine::Debug::LogWarning("Window: the run ended at " + std::to_string(engine::Time::realtimeSinceStartup()) +
                                  " s, before --at; saving its last frame");
        presenter.Draw();
        result.screenshotSaved = presenter.SaveScreenshot(*options.screenshot);
    }
    AddAutoPlayTally(summary, player.get(), options);
    engine.SendApplicationQuit();
    AddSoundTally(summary, sounds);
    summary.gameSeconds = engine::Time::realtimeSinceStartup();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace tovrin::app
