/*
 * Passes a touch by the runner on to the Kolo component beside it; a wrong tag or a missing Kolo
 * ends the call without effect.
 */
#include "game/powerups/CollectableHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"

namespace tovrin {

void CollectableHandler::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(tags::kTovrin) || !gameObject()->CompareTag(tags::kKolo)) return;
    if (Kolo* kolo = GetComponent<Kolo>()) kolo->Collect();
}

}  // namespace tovrin
