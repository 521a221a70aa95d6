/*
 * Reacts to a collider tagged kTovrin by having the plant play its eat animation and the audio
 * manager its sound.
 */
#include "game/world/CarnivorousPlantRegion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/world/CarnivourousPlantManager.h"

namespace tovrin {

void CarnivorousPlantRegion::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tags::kTovrin) || hasFired) return;
    // Set before the plant is looked up, so a zone without a plant still uses up its one reaction
    // and still plays the sound.
    hasFired = true;
    if (CarnivourousPlantManager* plant = GetComponentInParent<CarnivourousPlantManager>()) {
        plant->PlayEat();
    } else if (missingPlantLog_.First()) {
        engine::Debug::WarnFor(*this, "no carnivorous plant on the zone or above it; nothing snaps");
    }
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayPlantSound();
}

}  // namespace tovrin
