/*
 * Gives the run manager, the runner and the home panel their sound. BuildSound lays audio sources
 * on the first two in a fixed order and fills a WorldAudioManager with the clips that are not tied
 * to one source. BuildSoundControls adds the music and effects toggles and puts click sounds on
 * buttons it finds by name, so it must run after the in-run screen is built.
 */
#include "scenes/FullGameSound.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/audio/BackButtonSound.h"
#include "game/audio/ButtonClickSound.h"
#include "game/audio/MusicButton.h"
#include "game/audio/TogglerSwitchSound.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/player/TovrinAudioManager.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;

// Lengths of the clips first made here; data/sounds.json gives each the same length.
struct SoundValues {
    float musicSeconds = 16;
    float clickSeconds = 0.12f;
    float chestSeconds = 0.8f;
    float prizeSeconds = 0.5f;
    float pickupSeconds = 0.3f;  // power-ups, the prize box, purchases and upgrades
    // The toggles share a row: their x values differ by 230 and each is 210 wide, which leaves a
    // gap of 20.
    ScreenBox musicToggle{50, 135, 210, 60};
    ScreenBox sfxToggle{280, 135, 210, 60};
    engine::Color toggleColor{0.20f, 0.45f, 0.30f, 1};
};
constexpr SoundValues kSound{};

std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
    return engine::AudioClip::Create(name, seconds);
}

// A source that waits to be played; a null clip leaves it to one-shots and pools.
engine::AudioSource* Source(GameObject* go, std::shared_ptr<engine::AudioClip> clip, bool loop = false) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->clip(std::move(clip));
    s->loop(loop);
    s->playOnAwake(false);
    return s;
}

// In the manager's order of the run manager's sources.
void ControllerSources(const FullGameValues& values, GameObject* controller) {
    // No pointer to these sources is kept here, so their position is what identifies them:
    // DayAmbience is the sixth added, index 5. Inserting or moving a line shifts the meaning of
    // those after it. Music and ambience loop; the rest play once.
    Source(controller, Clip("GameMusic", kSound.musicSeconds), true);
    Source(controller, Clip("MenuMusic", kSound.musicSeconds), true);
    Source(controller, Clip("ButtonClick", kSound.clickSeconds));
    Source(controller, Clip("ToggleClick", kSound.clickSeconds));
    Source(controller, Clip("BackClick", kSound.clickSeconds));
    Source(controller, Clip("DayAmbience", values.look.ambienceClipSeconds), true);
    Source(controller, Clip("NightAmbience", values.look.ambienceClipSeconds), true);
    Source(controller, Clip("ChestOpen", kSound.chestSeconds));
    Source(controller, Clip("PrizeEmerge", kSound.prizeSeconds));
    Source(controller, Clip("PrizeRelease", kSound.prizeSeconds));
    Source(controller, Clip("CountTick", values.runner.actionClipSeconds));
}

// In the manager's order of the runner's sources, the two pools last.
void RunnerSources(const FullGameValues& values, GameObject* runner) {
    // Sources without a clip still hold their place in the order, so none can be dropped as empty.
    // The three kept in variables are also linked by name below.
    auto* runLoop = Source(runner, Clip("RunLoop", values.runner.loopClipSeconds), true);
    Source(runner, Clip("CrashThud", values.saveMe.crashClipSeconds));
    Source(runner, nullptr);  // the crash one-shot
    auto* action = Source(runner, nullptr);
    auto* glide = Source(runner, Clip("GlideLoop", values.runner.loopClipSeconds), true);
    Source(runner, nullptr);  // pick-ups
    // Six sources stand before the pools, so the pooled ones start at index 6 if the runner had
    // none before. Both sizes come from WorldAudioManager, and one run of equal sources covers the
    // two pools.
    for (std::size_t i = 0; i < WorldAudioManager::kObstaclePoolSize + WorldAudioManager::kPlantPoolSize; ++i) {
        Source(runner, nullptr);
    }
    // The runner's TovrinAudioManager must be added before this runs; without it the sources are
    // still made, but these three links are left out.
    if (auto* sounds = runner->GetComponent<TovrinAudioManager>()) {
        sounds->runLoopSource = runLoop;
        sounds->secondLoopSource = glide;
        sounds->actionSource = action;
    }
}

template <class Sound>
void AddTo(std::string_view objectName) {
    // A name that is not found is skipped silently, so a renamed button loses its sound without
    // any error.
    if (GameObject* g = GameObject::Find(objectName)) g->AddComponent<Sound>();
}

}  // namespace

WorldAudioManager* BuildSound(const FullGameValues& values, GameObject* runManager, GameObject* runner) {
    ControllerSources(values, runManager);
    RunnerSources(values, runner);
    auto* audio = GameObject::Create("WorldAudioManager")->AddComponent<WorldAudioManager>();
    // Matched by position: index 3 is Jump. The loop runs to the size of the manager's array, so
    // this list needs at least as many names, in that array's order.
    const char* actionClips[] = {"BoneThrow", "LaneChange", "FireThrow", "Jump", "EdgeBump"};
    for (std::size_t i = 0; i < audio->actionClips.size(); ++i) {
        audio->actionClips[i] = Clip(actionClips[i], values.runner.actionClipSeconds);
    }
    for (const char* clip : {"ObstacleBreak1", "ObstacleBreak2"}) {
        // This list grows by appending, so another break sound needs only its name in the loop,
        // unlike the fixed arrays around it.
        audio->obstacleClips.push_back(Clip(clip, values.runner.actionClipSeconds));
    }
    const char* captureClips[] = {"FarmerCapture", "DogCapture", "HyenaCapture"};
    for (std::size_t i = 0; i < audio->captureClips.size(); ++i) {
        audio->captureClips[i] = Clip(captureClips[i], values.world.captureClipSeconds);
    }
    audio->upgradeClip = Clip("Upgrade", kSound.pickupSeconds);
    audio->purchaseClip = Clip("Purchase", kSound.pickupSeconds);
    audio->prizeBoxClip = Clip("PrizeBox", kSound.pickupSeconds);
    audio->powerUpPickupClip = Clip("PowerUpPickup", kSound.pickupSeconds);
    audio->powerUpPickupClip2 = Clip("PowerUpPickup2", kSound.pickupSeconds);
    return audio;
}

void BuildSoundControls(const FullGameValues::Screen& screen, GameObject* homePanel) {
    // One MusicButton on the home panel serves both toggles; the rows below differ only in the
    // handler and the field they name.
    auto* settings = homePanel->AddComponent<MusicButton>();
    struct Row {
        std::string_view name;
        const ScreenBox& box;
        const char* caption;
        void (MusicButton::*clicked)();
        engine::Ref<engine::Toggle> MusicButton::*toggle;
    };
    const Row rows[] = {{objects::kMusicToggle, kSound.musicToggle, "Music", &MusicButton::onMusicButtonClickd,
                         &MusicButton::mMusicToggle},
                        {objects::kSfxToggle, kSound.sfxToggle, "Sound", &MusicButton::onSFXToggleClicked,
                         &MusicButton::mSFXToggle}};
    for (const Row& row : rows) {
        GameObject* g = Boxed(row.name, homePanel, row.box);
        Backing(g, kSound.toggleColor, true);
        Label(Boxed("Caption", g, {0, 0, row.box.width, row.box.height}), row.caption, screen.buttonFontSize,
              screen.textColor);
        auto* toggle = g->AddComponent<engine::Toggle>();
        // Set without a notification and before the listener is attached, so building the row does
        // not count as a click.
        toggle->SetIsOnWithoutNotify(true);
        // The handler is copied out of the row because the table is local and gone by the time of
        // a click. The new value is ignored: the handler learns that the toggle changed, not which
        // way.
        toggle->onValueChanged().AddListener([s = engine::Ref<MusicButton>(settings), clicked = row.clicked](bool) {
            if (MusicButton* m = s.get()) (m->*clicked)();
        });
        g->AddComponent<TogglerSwitchSound>();
        // Stores the toggle in the field the row points to, mMusicToggle for the first row and
        // mSFXToggle for the second.
        settings->*row.toggle = toggle;
    }
    for (std::string_view start : objects::kStartLevelButtons) AddTo<ButtonClickSound>(start);
    for (std::string_view start : objects::kStartFreeRunButtons) AddTo<ButtonClickSound>(start);
    AddTo<ButtonClickSound>(objects::kPauseButton);
    // Going home from the pause panel gets the back sound, where the start and pause buttons get
    // the ordinary click.
    AddTo<BackButtonSound>(objects::kPauseHomeButton);
}

}  // namespace tovrin::scenes
