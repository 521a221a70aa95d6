/*
 * Moves one randomly drawn terrain plane past an anchor when the runner enters this object's
 * trigger. The enter handler draws until it gets a plane other than its own, relying on the flag
 * each draw leaves about its list, and then sets hasMoved; the exit handler clears that, so the
 * next visit can move a plane again.
 */
#include "game/world/TerrainMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/world/CurvedPlane.h"

namespace tovrin {
namespace {

// Unset entries do not count; with a null `own`, one set entry is enough.
template <class P>
bool HoldsOtherThan(const std::vector<engine::Ref<P>>& list, const Plane* own) {
    for (const auto& p : list) {
        if (p.get() && p.get() != own) return true;
    }
    return false;
}

template <class P>
Plane* Pick(const std::vector<engine::Ref<P>>& list) {
    if (list.empty()) return nullptr;
    // The upper bound is exclusive: a list of 3 gives index 0, 1 or 2. An unset entry comes back
    // as null, which makes the enter handler draw again.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

}  // namespace

void TerrainMover::RemapReferences(const engine::CloneMap& map) {
    for (auto& p : curvedPlanes) p = map.Map(p);
    for (auto& p : planes) p = map.Map(p);
    map.MapAll(ownPlane, anchor);
}

Plane* TerrainMover::PickRandomPlane() {
    const Plane* own = ownPlane.get() ? ownPlane.get()->GetComponent<Plane>() : nullptr;
    if (engine::Random::Range(0, kDraws) == kCurvedDraw) {
        lastListUsable = HoldsOtherThan(curvedPlanes, own);
        return Pick(curvedPlanes);
    }
    lastListUsable = HoldsOtherThan(planes, own);
    return Pick(planes);
}

void TerrainMover::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* own = ownPlane.get();
    if (!own || !other.CompareTag(tags::kTovrin) || hasMoved) return;
    const Plane* ownTile = own->GetComponent<Plane>();
    Plane* picked = nullptr;
    // Drawn again while the pick is the own plane; a list with nothing else to give would
    // draw for ever, so such a draw skips this visit's move.
    for (;;) {
        picked = PickRandomPlane();
        if (!lastListUsable) {
            if (!stuckLogged) {
                stuckLogged = true;
                engine::Debug::LogWarning("TerrainMover on '" + gameObject()->name() +
                                          "': the drawn list holds no plane but its own; nothing moves");
            }
            return;
        }
        if (picked && picked != ownTile) break;
    }
    engine::GameObject* at = anchor.get();
    if (!at) {
        if (!stuckLogged) {
            stuckLogged = true;
            engine::Debug::LogWarning("TerrainMover on '" + gameObject()->name() + "': no anchor; nothing moves");
        }
        return;
    }
    const engine::Vector3 p = picked->transform()->position();
    // Only z changes: an anchor at z 200 and a plane 50 long give z 250.
    picked->transform()->position({p.x, p.y, at->transform()->position().z + picked->length});
    // Set only after a real move, so a skipped one leaves the next entry free to try.
    hasMoved = true;
}

void TerrainMover::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(tags::kTovrin)) hasMoved = false;
}

}  // namespace tovrin
