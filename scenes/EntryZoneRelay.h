#pragma once
// Keeps on only the entry zones of a recycled row that the runner can reach next: each
// moving trigger costs the physics every step, and a row's pieces are entered in ring
// order. Entering a piece switches on the next piece's zone and off the previous one's,
// which lies half a piece or more behind the runner.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace tovrin::scenes {

class EntryZoneRelay : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values: the zones of the pieces before and after this one in the ring.
    engine::Ref<engine::Collider> previousZone;
    engine::Ref<engine::Collider> nextZone;
};

}  // namespace tovrin::scenes
