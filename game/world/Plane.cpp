/*
 * Turns the runner's entry into a tile into a move of the tile left behind. The entered Plane
 * looks up its PlaneMover at each entry and hands itself over, until the run's end sets stopped.
 */
#include "game/world/Plane.h"

#include "game/core/GameManager.h"

namespace tovrin {

void Plane::ReportEntry() {
    PlaneMover* mover = GetComponentInParent<PlaneMover>();
    if (!mover) {
        if (!missingMoverLogged) {
            missingMoverLogged = true;
            engine::Debug::LogWarning("Plane '" + gameObject()->name() + "': no PlaneMover above it; nothing moves");
        }
        return;
    }
    mover->RecycleTileBehind(*this);
}

void PlaneMover::Start() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Debug::LogWarning("PlaneMover on '" + gameObject()->name() + "': no run manager; the tiles never stop");
        return;
    }
    gm->AddRunEndedListener(this);
    listenedTo = gm;
}

void PlaneMover::OnDestroy() {
    if (GameManager* gm = listenedTo.get()) gm->RemoveRunEndedListener(this);
}

void PlaneMover::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(previousPlane);
    // The copy has joined no list yet; its own Start fills this.
    listenedTo.reset();
}

void PlaneMover::RecycleTileBehind(Plane& entered) {
    if (stopped) return;
    // With 5 tiles of length 30, entering the one at z 60 puts the previous one at 60 + 30 * 4 =
    // 180.
    LeapfrogAhead(previousPlane, entered, mNumberOfPlanes - 1, missingPreviousLogged, "PlaneMover");
}

}  // namespace tovrin
