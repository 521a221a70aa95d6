#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Handheld.h"
#include "app/SoundCounter.h"
#include "engine/audio/SoundTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/Presenter.h"
#include "platform/DataFolder.h"
#include "platform/Localization.h"
#include "game/audio/WorldAudioManager.h"
#include "scenes/GameScenes.h"

namespace tovrin::app {
namespace {

// Where the window looks for recorded clips: TOVRIN_SOUND_DIR, else sounds/ in the game's data folder.
std::filesystem::path SoundFolder() {
    const char* dir = std::getenv("TOVRIN_SOUND_DIR");
    return (dir && *dir) ? std::filesystem::path(dir) : platform::DataFolder::Path() / "sounds";
}

// The font families the phrase files name, English's first, so any language's texts draw
// whichever language the player switches to. A damaged file names none; Localization says so.
std::vector<std::string> FontFamilies() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platform::Localization::phraseFolder(), error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const bool aEnglish = a.stem() == platform::Localization::kFallbackLanguage;
        const bool bEnglish = b.stem() == platform::Localization::kFallbackLanguage;
        return aEnglish != bEnglish ? aEnglish : a < b;
    });
    std::vector<std::string> families;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        const auto objects = document.is_object() ? document.find("objects") : document.end();
        if (objects == document.end() || !objects->is_object()) continue;
        for (const auto& [key, family] : objects->items()) {
            if (family.is_string() && std::find(families.begin(), families.end(), family.get<std::string>()) == families.end())
                families.push_back(family.get<std::string>());
        }
    }
    return families;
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
    look.fontFamilies = FontFamilies();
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

    // A movie shows as its card, one frame of the run's clock at a time, until its length has
    // passed or the player skips it; --at inside it saves the card.
    engine::Handheld::SetScreen([&](const std::string& file, double length) {
        double shown = 0;
        while (shown < length && !StopRequested().load()) {
            if (presenter.PumpCardEvents() != frontend::Presenter::CardInput::None) break;
            const double now = engine::Time::realtimeSinceStartup() + shown;
            if (options.seconds && now + 1e-9 >= *options.seconds) break;
            presenter.DrawMovieCard(file, static_cast<float>(shown / length));
            if (options.screenshot && now + 1e-9 >= options.screenshotAt) {
                result.screenshotSaved = presenter.SaveScreenshot(*options.screenshot);
                break;
            }
            presenter.Present();
            shown += clock->NextDelta();
        }
        return std::min(shown, length);
    });
    struct ScreenGone {
        ~ScreenGone() { engine::Handheld::SetScreen({}); }
    } screenGone;

    RunSummary& summary = result.summary;
    WorstFrame worst;
    bool windowClosed = false;
    while (!engine.quitRequested() && !StopRequested().load()) {
        if (!presenter.PumpEvents()) {
            windowClosed = true;
            break;
        }
        if (options.seconds && engine::Time::realtimeSinceStartup() + 1e-9 >= *options.seconds) break;
        worst.Begin();
        engine.Frame(*clock);
        worst.End();
        summary.frames++;
        if (result.screenshotSaved) break;  // inside a movie's card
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
    AddOnlineTally(summary, options, worst);
    engine.SendApplicationQuit();
    AddSoundTally(summary, sounds);
    summary.gameSeconds = engine::Time::realtimeSinceStartup();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace tovrin::app
