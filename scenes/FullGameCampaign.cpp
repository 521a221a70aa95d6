/*
 * Puts the levels, their checkpoints, the tutorial and the free run on the run manager's object,
 * then links them to screen parts that come later. BuildCampaign has to run first, because the
 * Campaign it returns is what both wiring functions walk. The driver gets the same three levels in
 * the same order, so code that starts from the driver reaches the same checkpoints.
 * WireCampaignToScreen reads the screen's movie player at the time of the call, so that reference
 * must be set beforehand.
 */
#include "scenes/FullGameCampaign.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/checkpoints/DashPotionCheckPoint.h"
#include "game/checkpoints/EggCheckPoint.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/checkpoints/FeatherCheckPoint.h"
#include "game/checkpoints/FireCheckPoint.h"
#include "game/checkpoints/LebomboCheckPoint.h"
#include "game/checkpoints/LightningCheckPoint.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/LevelOne.h"
#include "game/levels/LevelThree.h"
#include "game/levels/LevelTwo.h"
#include "game/media/BlackPanelImage.h"
#include "game/media/VideoPlayerManager.h"
#include "game/powerups/PowerUp.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/tutorial/TrainingManager.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;

// Takes the first template of the kind and skips empty references. A kind with no template gives
// null, and that null is then stored as the checkpoint's drop.
PowerUp* TemplateOf(const std::vector<engine::Ref<PowerUp>>& pickUps, PowerUp::Type type) {
    for (const auto& p : pickUps) {
        if (p && p->type == type) return p.get();
    }
    return nullptr;
}

// The index is zero-based while the object's name counts from one: position 0 under "Level1"
// becomes "Level1CheckPoint1".
template <class Kind>
CheckPoint* AddCheckPoint(GameObject* holder, int position, DayNightManager::TimeOfDay look, PowerUp* drop) {
    GameObject* g = GameObject::Create(holder->name() + "CheckPoint" + std::to_string(position + 1), holder);
    auto* checkPoint = g->AddComponent<Kind>();
    checkPoint->checkpointIndex = position;
    checkPoint->timeOfDay = look;
    checkPoint->powerUpTemplate = drop;
    return checkPoint;
}

// The collect kinds of each level, in playing order; the escape comes third. The escape's
// drop is the bone until the options panel chooses one.
template <class First, class Second>
void AddCheckPoints(CampaignLevel* level, GameObject* holder, const DayNightManager::TimeOfDay (&looks)[3],
                    PowerUp* firstDrop, PowerUp* secondDrop, PowerUp* escapeDrop) {
    // List order and stored index must agree: the entry at place 1 is built with position 1 and
    // takes looks[1].
    level->checkPoints = {AddCheckPoint<First>(holder, 0, looks[0], firstDrop),
                          AddCheckPoint<Second>(holder, 1, looks[1], secondDrop),
                          AddCheckPoint<EscapeCheckPoint>(holder, 2, looks[2], escapeDrop)};
}

}  // namespace

Campaign BuildCampaign(const FullGameValues::Campaign& values, GameObject* runManager, ObstacleSpawner* spawner,
                       Obstacle* specialObstacle, const std::vector<engine::Ref<PowerUp>>& pickUps) {
    Campaign out;
    // The place in this list picks a level's values below: the second entry takes
    // escapeDistances[1], looks[1] and the holder "Level2".
    out.levels = {runManager->AddComponent<LevelOne>(), runManager->AddComponent<LevelTwo>(),
                  runManager->AddComponent<LevelThree>()};
    runManager->AddComponent<TrainingManager>();
    out.freeRunner = runManager->AddComponent<FreeRunnerManager>();

    auto drop = [&](PowerUp::Type type) { return TemplateOf(pickUps, type); };
    for (int i = 0; i < 3; ++i) {
        CampaignLevel* level = out.levels[static_cast<std::size_t>(i)];
        level->escapeDistance = values.escapeDistances[i];
        level->obstacleSpawner = spawner;
        level->specialObstacle = specialObstacle;
        GameObject* holder = GameObject::Create("Level" + std::to_string(i + 1), runManager);
        const auto& looks = values.looks[i];
        // The checkpoint kinds are template arguments, fixed at compile time, so the loop index
        // can't select them directly and each level needs its own call. The default branch is the
        // third level, i == 2.
        switch (i) {
            case 0:
                AddCheckPoints<LebomboCheckPoint, DashPotionCheckPoint>(level, holder, looks, drop(PowerUp::BONE),
                                                                        drop(PowerUp::DASH_POTION), drop(PowerUp::BONE));
                break;
            case 1:
                AddCheckPoints<EggCheckPoint, FeatherCheckPoint>(level, holder, looks, drop(PowerUp::EGG),
                                                                 drop(PowerUp::FEATHER), drop(PowerUp::BONE));
                break;
            default:
                AddCheckPoints<FireCheckPoint, LightningCheckPoint>(level, holder, looks, drop(PowerUp::FIRE),
                                                                    drop(PowerUp::LIGHTNING), drop(PowerUp::BONE));
                break;
        }
    }
    // The driver must already be on the run manager: this function adds the levels, but not the
    // driver that receives them.
    auto* driver = runManager->GetComponent<Level1GameManager>();
    driver->mLevels = {out.levels[0], out.levels[1], out.levels[2]};
    return out;
}

void WireCampaignToScreen(const Campaign& campaign, GUIManager* screen) {
    for (CampaignLevel* level : campaign.levels) {
        level->guiManager = screen;
        level->videoPlayer = screen->videoPlayerManager;
    }
}

void BuildBlackPanel(VideoPlayerManager* movies, GameObject* canvas) {
    // Does nothing without a movie player, and a second call keeps the first cover instead of
    // stacking another one.
    if (!movies || movies->blackPanel) return;
    GameObject* black = GameObject::Create(std::string(objects::kBlackPanel), canvas);
    auto* rt = black->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas at
    // whatever size it has.
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    auto* image = black->AddComponent<engine::Image>();
    image->color(engine::Color::black());
    image->raycastTarget(true);
    movies->blackPanel = black->AddComponent<BlackPanelImage>();
    // The cover is handed to the movie player first and then hidden, so it blocks neither view nor
    // input until it is activated.
    black->SetActive(false);
}

void WireCampaignToInformationPanel(const Campaign& campaign, InformationPanelManager* panel) {
    // A missing panel is reported but doesn't stop the build; the checkpoints keep the infoPanel
    // value they had.
    if (!panel) {
        engine::Debug::LogError("FullGame: no information panel; checkpoints start without their messages");
        return;
    }
    for (CampaignLevel* level : campaign.levels) {
        for (const engine::Ref<CheckPoint>& checkPoint : level->checkPoints) {
            if (CheckPoint* c = checkPoint.get()) c->infoPanel = panel;
        }
    }
}

}  // namespace tovrin::scenes
