/*
 * A collider tagged kTovrin entering this trigger switches the next zone on and the previous one
 * off.
 */
#include "scenes/EntryZoneRelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tovrin::scenes {

void EntryZoneRelay::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tags::kTovrin)) return;
    if (engine::Collider* next = nextZone.get()) next->enabled(true);
    // If both references name one zone, it stays on.
    if (engine::Collider* previous = previousZone.get(); previous && previous != nextZone.get()) {
        previous->enabled(false);
    }
}

void EntryZoneRelay::RemapReferences(const engine::CloneMap& map) { map.MapAll(previousZone, nextZone); }

}  // namespace tovrin::scenes
