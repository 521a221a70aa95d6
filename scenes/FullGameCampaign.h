#pragma once
// The campaign of the game scene: the three levels on the run manager's object, each with its
// two collect checkpoints and its escape checkpoint, the tutorial beside level 1 and the
// free-runner mode; then, once the in-run screen exists, the movie player (and its black panel
// on the screen's canvas) and the screen every level quits through after its outro.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "scenes/FullGameValues.h"

namespace engine {
class GameObject;
}

namespace tovrin {
class CampaignLevel;
class FreeRunnerManager;
class GUIManager;
class InformationPanelManager;
class Obstacle;
class ObstacleSpawner;
class PowerUp;
class VideoPlayerManager;
}  // namespace tovrin

namespace tovrin::scenes {

struct Campaign {
    std::array<CampaignLevel*, 3> levels{};
    FreeRunnerManager* freeRunner = nullptr;
};

// pickUps: the track's pick-up templates, each checkpoint's drop is the one of its kind.
Campaign BuildCampaign(const FullGameValues::Campaign& values, engine::GameObject* runManager,
                       ObstacleSpawner* spawner, Obstacle* specialObstacle,
                       const std::vector<engine::Ref<PowerUp>>& pickUps);

void WireCampaignToScreen(const Campaign& campaign, GUIManager* screen);

// The movie player's full-screen black cover, last in the in-run canvas so it covers every
// other control; built after them.
void BuildBlackPanel(VideoPlayerManager* movies, engine::GameObject* canvas);

// Every checkpoint talks to the player through the one modal panel of the in-run screen.
void WireCampaignToInformationPanel(const Campaign& campaign, InformationPanelManager* panel);

}  // namespace tovrin::scenes
