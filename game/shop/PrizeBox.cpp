/*
 * Reacts to the runner's collider entering the box: the level's run manager counts it, the pickup
 * sound plays if there is audio, and the object is switched off.
 */
#include "game/shop/PrizeBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/levels/Level1GameManager.h"

namespace tovrin {
namespace {

// Null both when no game manager is set and when the current one is of another type.
Level1GameManager* LevelDriver() { return dynamic_cast<Level1GameManager*>(GameManager::instance.get()); }

}  // namespace

void PrizeBox::Awake() { mGameManager = LevelDriver(); }

void PrizeBox::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(tags::kTovrin)) return;
    // A pool filled before the run manager woke takes it at the first contact.
    if (!mGameManager) mGameManager = LevelDriver();
    if (Level1GameManager* driver = mGameManager.get()) {
        driver->AddPrizeBox();
    } else {
        engine::Debug::WarnFor(*this, "no level game manager; the prize box is not counted");
    }
    // Sound and deactivation do not depend on the count, so a box met without a driver still
    // disappears.
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayPrizeBoxSound();
    gameObject()->SetActive(false);
}

}  // namespace tovrin
