#pragma once
// Lays rows of two Kolo on the underground floor while the runner is down there with the
// egg: one row every 0.2 s of game time at the spawner's place. Hiding its object ends
// the rows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace tovrin {

class UndergroundKoloSpawner : public engine::Component {
public:
    static constexpr float kRowInterval = 0.2f;  // seconds of game time between rows
    static constexpr int kRowsPerLane = 5;       // rows between two lane decisions

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Starts a new run of rows; one already running goes on as well.
    void StartSpawning();
    bool IsSpawning() const { return rowRoutine.IsRunning(); }
    // Takes a Kolo from the pools, puts it at `at` and shows it.
    void PlaceKolo(const engine::Vector3& at);
    // Since the scene started: the runs of rows started (one per dive) and the Kolo placed.
    int SpawningStarts() const { return spawningStarts; }
    int KoloPlaced() const { return koloPlaced; }

    // Scene values: world x of each lane by index, and the lanes the rows use.
    std::vector<float> laneX;
    int leftLane = 0;
    int middleLane = 1;
    int rightLane = 2;
    // Lane of each row's first Kolo; kept from one dive to the next.
    int currentLane = 0;

private:
    engine::Routine RowRoutine();
    void PlaceRow();
    bool LaneX(int lane, float& x);

    engine::RoutineHandle rowRoutine;
    int spawningStarts = 0;
    int koloPlaced = 0;
    bool missingLaneLogged = false;
    bool missingPoolLogged = false;
};

}  // namespace tovrin
