#pragma once
// Ground tiles laid end to end under a moving world. Entering a tile moves the tile left
// behind to the far end of the row, so the ground never runs out; after the run ends the
// tiles stay where they are.
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"
#include "game/world/RowPiece.h"

namespace tovrin {

class GameManager;
class PlaneMover;

class Plane : public RowPiece {
protected:
    void ReportEntry() override;
};

// On the common parent of a row of tiles.
class PlaneMover : public engine::Component, public IRunEndedListener {
public:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Puts the tile behind `entered` (mNumberOfPlanes - 1) tile lengths ahead of it.
    void RecycleTileBehind(Plane& entered);
    void OnRunEnded() override { stopped = true; }

    // Scene value: the tile behind the first tile the runner enters.
    engine::Ref<Plane> previousPlane;
    // Set by the run's end; nothing clears it, as the scene is loaded again for each run.
    bool stopped = false;
    // Scene value: the number of tiles in the row.
    float mNumberOfPlanes = 0;

private:
    engine::Ref<GameManager> listenedTo;
    bool missingPreviousLogged = false;
};

}  // namespace tovrin
