/*
 * Passes a prop's entry to the row mover found on the first frame, which moves the previous prop
 * and keeps the entered one for next time.
 */
#include "game/world/SideProp.h"

namespace tovrin {

void SideProp::Start() { propMover = GetComponentInParent<SidePropMover>(); }

void SideProp::RemapReferences(const engine::CloneMap& map) { map.MapAll(propMover); }

void SideProp::ReportEntry() {
    SidePropMover* mover = propMover.get();
    if (!mover) {
        if (!missingMoverLogged) {
            missingMoverLogged = true;
            engine::Debug::LogWarning("SideProp '" + gameObject()->name() + "': no SidePropMover above it; nothing moves");
        }
        return;
    }
    mover->RecyclePreviousProp(*this);
}

void SidePropMover::RecyclePreviousProp(SideProp& entered) {
    // With props 10 long, entering one at z 20 sends the previous one to 20 + 10 * 9 = 110.
    LeapfrogAhead(previousProp, entered, kPropsAhead, missingPreviousLogged, "SidePropMover");
}

}  // namespace tovrin
