/*
 * Hands each touched object tagged as Kolo over from its track motion to an attraction.
 */
#include "game/powerups/Magnet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"
#include "game/world/Mover.h"

namespace tovrin {

void Magnet::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object->CompareTag(tags::kKolo)) return;
    // The mover stops first, so that it does not go on carrying a coin that is flying to the
    // target.
    if (Mover* mover = object->GetComponent<Mover>()) mover->SetMoving(false);
    if (Kolo* kolo = object->GetComponent<Kolo>()) kolo->AttractTo(target.get());
}

void Magnet::RemapReferences(const engine::CloneMap& map) { map.MapAll(target); }

}  // namespace tovrin
