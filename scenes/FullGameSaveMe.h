#pragma once
// The game over's share of the game scene: the save-me panel over the in-run screen (price on
// the gem button, the video button, the countdown slider, a place for the checkpoint's
// progress), the not-enough-currency notice, the video ads, and the crash and swallow sounds.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class WorldAudioManager;
}

namespace tovrin::scenes {

// What the game over wires to, built before it.
struct SaveMeHooks {
    engine::GameObject* runManager = nullptr;  // the level driver's object
    engine::GameObject* canvas = nullptr;      // the in-run screen's canvas
    WorldAudioManager* audio = nullptr;
};

void BuildSaveMe(const FullGameValues::SaveMe& values, const FullGameValues::Screen& screen, const SaveMeHooks& hooks);

}  // namespace tovrin::scenes
