#pragma once
// Lays rows of Kolo on the underground floor while the runner is down there with the egg.
// Deactivating its object ends the rows.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace tovrin {

class UndergroundKoloSpawner : public engine::Component {
public:
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Starts (or restarts) laying rows, one every `rowInterval` seconds of game time.
    void StartSpawning();
    bool IsSpawning() const { return rowRoutine.IsRunning(); }
    int RowsLaid() const { return rowsLaid; }

    // Scene value.
    float rowInterval = 0.5f;  // seconds of game time between Kolo rows

private:
    engine::Routine RowRoutine();
    // The rows' Kolo come from the object pools; until they exist a row is only counted.
    void LayRow();

    engine::RoutineHandle rowRoutine;
    int rowsLaid = 0;
};

}  // namespace tovrin
