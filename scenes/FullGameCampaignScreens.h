#pragma once
// The campaign's share of the game scene: the power-up choice before an escape or a free
// run, the complete-level button on the HUD, and, from the home screen, the level select
// (three level tiles, level 1's ticks and checkpoint tiles, the campaign share) and the
// free-runner panel with its three environment tiles.
#include <vector>

#include "engine/core/Object.h"
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class GUIManager;
class PowerUp;
}  // namespace tovrin

namespace tovrin::scenes {

// What the campaign screens wire to, built before them.
struct CampaignHooks {
    engine::GameObject* runManager = nullptr;  // the level driver's object, with the levels
    engine::GameObject* canvas = nullptr;      // the in-run screen's canvas
    GUIManager* screen = nullptr;
    // The track's pick-up templates; the escape and the free run drop the chosen kind's.
    std::vector<engine::Ref<PowerUp>> pickUps;
};

void BuildCampaignScreens(const FullGameValues::CampaignScreens& values, const FullGameValues::Screen& screen,
                          const CampaignHooks& hooks);

}  // namespace tovrin::scenes
