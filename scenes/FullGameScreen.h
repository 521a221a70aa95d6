#pragma once
// The in-run screen of the game scene: a canvas over the world with the home panel and its
// start buttons, the HUD with its counters and pause button, the pause panel, the banner, the
// results with the tap-to-play-again area, the quit panel and the prize screen, all driven by
// one GUIManager. Every text comes from the phrase tables of the current language.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class GUIManager;
}

namespace tovrin::scenes {

// runManager: the object with the level driver and the pause button's handler.
GUIManager* BuildInRunScreen(const FullGameValues::Screen& values, const FullGameValues::Look& look,
                             engine::GameObject* runManager);

}  // namespace tovrin::scenes
