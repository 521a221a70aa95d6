#include "game/world/UndergroundKoloSpawner.h"

namespace tovrin {

void UndergroundKoloSpawner::OnDisable() { StopRoutine(rowRoutine); }

// A copy lays no rows until it is started itself.
void UndergroundKoloSpawner::RemapReferences(const engine::CloneMap&) { rowRoutine.Clear(); }

void UndergroundKoloSpawner::StartSpawning() {
    StopRoutine(rowRoutine);
    rowRoutine = StartRoutine(RowRoutine());
}

engine::Routine UndergroundKoloSpawner::RowRoutine() {
    for (;;) {
        LayRow();
        co_await engine::WaitForSeconds{rowInterval};
    }
}

void UndergroundKoloSpawner::LayRow() { ++rowsLaid; }

}  // namespace tovrin
