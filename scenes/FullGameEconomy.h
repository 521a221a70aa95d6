#pragma once
// The Kolo economy's share of the game scene: the coin and gem sounds, the burst on each
// collected Kolo, and the Kolo meter with its bar on the HUD.
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class GUIManager;
class WorldAudioManager;
}  // namespace tovrin

namespace tovrin::scenes {

// What the economy wires to, built before it.
struct EconomyHooks {
    engine::GameObject* runner = nullptr;
    engine::GameObject* runManager = nullptr;  // the level driver's object
    WorldAudioManager* audio = nullptr;
    GUIManager* screen = nullptr;  // its HUD panel takes the meter
};

void BuildKoloEconomy(const FullGameValues::Economy& values, const EconomyHooks& hooks);

}  // namespace tovrin::scenes
