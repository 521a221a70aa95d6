/*
 * Connects pick-up objectives to the run manager: ForType picks the objective class for a power-up
 * kind, and that class's tracker calls Join for each list it needs when tracking starts.
 */
#include "game/missions/PowerUpPickupObjectives.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace tovrin {

void PowerUpPickupObjectives::ListTracker::Join(List list) {
    GameManager* manager = GameManager::instance.get();
    // The tracker still exists but hears no event, so its count stays at 0. An any-kind tracker
    // calls Join ten times and logs this line each time.
    if (!manager) {
        engine::Debug::LogWarning("PowerUpPickupObjectives: no run manager; this mission counts nothing");
        return;
    }
    // The tracker derives from all ten listener interfaces, and each call passes it as the one
    // that list expects. A new List value needs a case here, or its tracker joins nothing.
    switch (list) {
        case List::BONE: manager->AddBoneCollectedListener(this); break;
        case List::SHIELD: manager->AddShieldStateListener(this); break;
        case List::LIGHTNING: manager->AddLightningCollectedListener(this); break;
        case List::KOLO_STACK: manager->AddKoloStackCollectedListener(this); break;
        case List::MAGNET: manager->AddMagnetStateListener(this); break;
        case List::FIRE: manager->AddFireCollectedListener(this); break;
        case List::FEATHER: manager->AddFeatherCollectedListener(this); break;
        case List::ENERGY: manager->AddEnergyCollectedListener(this); break;
        case List::EGG: manager->AddEggCollectedListener(this); break;
        case List::DASH: manager->AddDashStateListener(this); break;
    }
}

// Each call makes a new objective whose amount is 0. The caller has to set the target before
// counting starts, since the first pick-up already moves the count to 1, past 0.
std::shared_ptr<PowerUpPickupObjective> PowerUpPickupObjectives::ForType(int type) {
    switch (type) {
        case PowerUp::ENERGY_BAR: return std::make_shared<EnergyBarPickupObjective>();
        case PowerUp::SHIELD: return std::make_shared<ShieldPickupObjective>();
        case PowerUp::KOLO_STACK: return std::make_shared<KoloStackPickupObjective>();
        case PowerUp::KOLO_MAGNET: return std::make_shared<KoloMagnetPickupObjective>();
        case PowerUp::LIGHTNING: return std::make_shared<LightningPickupObjective>();
        case PowerUp::FIRE: return std::make_shared<FirePickupObjective>();
        case PowerUp::BONE: return std::make_shared<BonePickupObjective>();
        case PowerUp::FEATHER: return std::make_shared<FeatherPickupObjective>();
        case PowerUp::EGG: return std::make_shared<EggPickupObjective>();
        case PowerUp::DASH_POTION: return std::make_shared<DashPotionPickupObjective>();
        default: return nullptr;  // LIFE and STEAM fire no event of their own
    }
}

}  // namespace tovrin
