/*
 * Runs an endless routine that places a row, waits and now and then picks a new lane for the row's
 * first Kolo; the second Kolo's lane follows from the first. Kolo come from the shared pools, and
 * a missing lane or Kolo is logged once and skipped while the rows go on.
 */
#include "game/world/UndergroundKoloSpawner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/powerups/Kolo.h"
#include "game/track/ObjectPooler.h"

namespace tovrin {

// The row loop has no end of its own, so it has to be stopped here.
void UndergroundKoloSpawner::OnDisable() { StopRoutine(rowRoutine); }

// A copy lays no rows until it is started itself.
void UndergroundKoloSpawner::RemapReferences(const engine::CloneMap&) { rowRoutine.Clear(); }

void UndergroundKoloSpawner::StartSpawning() {
    ++spawningStarts;
    rowRoutine = StartRoutine(RowRoutine());
}

engine::Routine UndergroundKoloSpawner::RowRoutine() {
    int rowsSinceSwitch = 0;
    for (;;) {
        // Checked before placing, so a run's first five rows keep the lane left by the last run.
        // Range leaves out its upper bound: with lanes 0, 1, 2 a middle lane goes to 0 or stays at
        // 1, and a side lane returns to the middle half the time.
        if (rowsSinceSwitch == kRowsPerLane) {
            if (currentLane == middleLane) {
                currentLane = engine::Random::Range(leftLane, rightLane);
            } else if (engine::Random::Range(0, 2) == 0) {
                currentLane = middleLane;
            }
            rowsSinceSwitch = 0;
        }
        PlaceRow();
        ++rowsSinceSwitch;
        co_await engine::WaitForSeconds{kRowInterval};
    }
}

void UndergroundKoloSpawner::PlaceRow() {
    const engine::Vector3 at = transform()->position();
    float x = 0;
    if (LaneX(currentLane, x)) PlaceKolo({x, at.y, at.z});
    // Beside a middle Kolo the second takes lane 0 or 2 at random; otherwise it takes the opposite
    // side, 2 - 0 = 2. Both forms count on the left lane being 0.
    const int second = currentLane == middleLane ? engine::Random::Range(0, 2) * rightLane : rightLane - currentLane;
    if (LaneX(second, x)) PlaceKolo({x, at.y, at.z});
}

bool UndergroundKoloSpawner::LaneX(int lane, float& x) {
    if (lane >= 0 && static_cast<std::size_t>(lane) < laneX.size()) {
        x = laneX[static_cast<std::size_t>(lane)];
        return true;
    }
    if (!missingLaneLogged) {
        missingLaneLogged = true;
        engine::Debug::LogWarning("UndergroundKoloSpawner: no x for lane " + std::to_string(lane) +
                                  "; its Kolo are left out");
    }
    return false;
}

void UndergroundKoloSpawner::PlaceKolo(const engine::Vector3& at) {
    ObjectPooler* pools = ObjectPooler::Instance();
    Kolo* kolo = pools ? pools->GetUndergroundKolo() : nullptr;
    if (!kolo) {
        if (!missingPoolLogged) {
            missingPoolLogged = true;
            engine::Debug::LogWarning("UndergroundKoloSpawner: no underground Kolo from the pools; the row stays empty");
        }
        return;
    }
    // Placed before it is shown, so it never appears where it was last used.
    kolo->transform()->position(at);
    kolo->gameObject()->SetActive(true);
    ++koloPlaced;
}

void UndergroundKoloSpawner::ReportConfiguration(std::vector<std::string>& out) const {
    if (laneX.size() < 3) out.emplace_back("fewer than three lane x values: rows leave lanes empty");
}

}  // namespace tovrin
