/*
 * Filters trigger entries by tag and by local z, so a piece still standing where it last reported
 * stays silent.
 */
#include "game/world/RowPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tovrin {

void RowPiece::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tags::kTovrin)) return;
    entryZ = transform()->localPosition().z;
    if (entryZ == recycledAtZ) return;
    ReportEntry();
    // Read again, since ReportEntry may have moved this very piece.
    recycledAtZ = transform()->localPosition().z;
}

}  // namespace tovrin
