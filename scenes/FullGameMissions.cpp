/*
 * Adds a MissionManager to the game controller object, found by name, and hands it the game
 * library's sets and current set; that object must exist first, or a warning is logged and nothing
 * is added.
 */
#include "scenes/FullGameMissions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Tags.h"
#include "game/missions/MissionLibrary.h"
#include "game/missions/MissionManager.h"

namespace tovrin::scenes {

void BuildMissions() {
    engine::GameObject* controller = engine::GameObject::Find(objects::kGameController);
    if (!controller) {
        engine::Debug::LogWarning("FullGame: no run manager's object; the scene has no missions");
        return;
    }
    auto* missions = controller->AddComponent<MissionManager>();
    const MissionLibrary::Sets& sets = MissionLibrary::Game();
    missions->missionSets = sets.all;
    missions->currentSet = sets.current;
}

}  // namespace tovrin::scenes
