#pragma once
// The game scene's prize chest: its stage and camera, the chest and prize animators, its texts
// on their own canvas, the return panel, and the prize sounds of the audio manager.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class GUIManager;
class WorldAudioManager;
}  // namespace tovrin

namespace tovrin::scenes {

struct PrizeHooks {
    engine::GameObject* inRunCanvas = nullptr;  // hidden while the chest is up
    GUIManager* screen = nullptr;               // opens the chest after a run
    WorldAudioManager* audio = nullptr;
};

void BuildPrizes(const FullGameValues::Prizes& values, const FullGameValues::Screen& screen, const PrizeHooks& hooks);

}  // namespace tovrin::scenes
