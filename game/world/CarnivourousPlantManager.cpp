#include "game/world/CarnivourousPlantManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovrin {

void CarnivourousPlantManager::PlayDestroyed() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Debug::LogWarning("CarnivourousPlantManager on '" + gameObject()->name() + "': no animator to play");
        return;
    }
    animator->SetTrigger(kDestroy);
    animator->SetBool(kDead, true);
}

}  // namespace tovrin
