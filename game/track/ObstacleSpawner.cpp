/*
 * Lays the track in two alternating phases joined by the waveRunning flag. Once a run starts, the
 * wave routine waits, sets the flag and calls LayWave, which turns the manager's level and speed
 * into rows, spacing and the next wait, fills the rows from the pools and puts the marker behind
 * them. When the marker enters this object's trigger, the flag is cleared and the gap filler steps
 * through the lanes until the next wave sets it again. Start must run first, since it finds the
 * manager and reads the z that placements are measured from.
 */
#include "game/track/ObstacleSpawner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"

namespace tovrin {
namespace {

using engine::Random;
using engine::Vector3;

// Fixed figures shared by the waves and the gap filler; values a scene may change are fields of
// the spawner instead.
struct SpawnerTuning {
    float rowsPerLevel = 0.5f;
    int minRows = 1;
    int maxRows = 8;
    int randomKoloFromLevel = 5;
    int specialObstacleFromLevel = 40;
    int higherKoloChanceFromLevel = 75;
    int higherKoloChancePercent = 2;
    float extraGapStep = 10.0f;
    float extraGapLimit = 1000.0f;
    float markerBeyondLastRow = 80.0f;
    // A wave wait below a second would lay waves frame after frame; one beyond an hour
    // only comes from a crawling speed and must still fit an int.
    int minWaveWaitSeconds = 1;
    int maxWaveWaitSeconds = 3600;
    // A level whose obstacles never fit the lanes left would otherwise draw forever.
    int maxDrawsPerRow = 32;
    float koloLineHeight = 5.0f;
    float koloLineBehind = -40.0f;
    float randomKoloHeight = 10.0f;
    float randomKoloAhead = 40.0f;
    float prizeBoxHeight = 10.0f;
    float prizeBoxAhead = 60.0f;
    // The gap filler keeps each lane for four steps; the third lane stays to the end.
    int stepsPerLane = 4;
    int specialObstacleOdds = 3;
    int koloLineOdds = 3;
    int koloChanceDraws = 100;
};
constexpr SpawnerTuning kTuning{};

// Zero counts as positive, so the middle lane would give the right side.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

// Exact float comparison works because the list holds unaltered copies of the lane fields.
bool Contains(const std::vector<float>& lanes, float x) {
    return std::find(lanes.begin(), lanes.end(), x) != lanes.end();
}

// Does nothing when the lane is already taken, so callers need not check.
void RemoveValue(std::vector<float>& lanes, float x) {
    auto it = std::find(lanes.begin(), lanes.end(), x);
    if (it != lanes.end()) lanes.erase(it);
}

// Shifts the later lanes down and so keeps their order; the index must be within the list.
void RemoveAt(std::vector<float>& lanes, int index) { lanes.erase(lanes.begin() + index); }

// A wave's wait in whole seconds, or the previous one when the figures make no sense.
int WaveWait(float length, float speed, int previous) {
    // Rounded up, so the wait is not shorter than the travel time: length 350 at speed 30 gives
    // 11.67, hence 12 s.
    const float seconds = std::ceil(length / speed);
    if (!std::isfinite(seconds)) return previous;
    // Clamped while still a float, because converting a value outside int's range is undefined.
    const float bounded = std::clamp(seconds, static_cast<float>(kTuning.minWaveWaitSeconds),
                                     static_cast<float>(kTuning.maxWaveWaitSeconds));
    return static_cast<int>(bounded);
}

// Every piece laid but the rows' obstacles goes at a point, upright, and shows; false when
// its pool had none to give.
bool PlaceAt(engine::Component* piece, const Vector3& position) {
    if (!piece) return false;
    piece->transform()->position(position);
    piece->transform()->rotation(engine::Quaternion::identity());
    piece->gameObject()->SetActive(true);
    return true;
}

}  // namespace

void ObstacleSpawner::Awake() {
    // A copy made by Instantiate must not hold the original's wave routine.
    waveRoutine_.Clear();
    freeLanes.reserve(LaneLayout::kLaneCount);
}

void ObstacleSpawner::Start() {
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
        gameManager = controller->GetComponent<GameManager>();
    }
    if (GameManager* manager = gameManager.get()) {
        // These two calls are what start and stop the laying; without a manager no wave routine
        // begins.
        manager->AddRunStartedListener(this);
        manager->AddRunEndedListener(this);
    } else {
        engine::Debug::WarnFor(*this, "no run manager on an object tagged \"" + std::string(tags::kGameController) +
                                          "\"; nothing will be laid");
    }
    // Read once, so moving the spawner later does not move the spawn line.
    spawnStartZ = transform()->position().z;
    // FillRow and the gap filler find a lane's partner by its sign or by negating it, which only
    // works with mirrored lanes around 0.
    if (!LanesMeetLayout()) {
        engine::Debug::WarnFor(*this, "lane x values " + std::to_string(laneLeftX) + ", " +
                                          std::to_string(laneMiddleX) + ", " + std::to_string(laneRightX) +
                                          " need the middle at 0 and the outer two mirrored; using the runner's lanes");
        laneLeftX = LaneLayout::LaneX(LaneLayout::kLeftLane);
        laneMiddleX = LaneLayout::LaneX(LaneLayout::kMiddleLane);
        laneRightX = LaneLayout::LaneX(LaneLayout::kRightLane);
    }
    if (waveWaitSeconds < kTuning.minWaveWaitSeconds) {
        engine::Debug::WarnFor(*this, "first wave wait of " + std::to_string(waveWaitSeconds) + " s raised to " +
                                          std::to_string(kTuning.minWaveWaitSeconds) + " s");
        waveWaitSeconds = kTuning.minWaveWaitSeconds;
    }
}

bool ObstacleSpawner::LanesMeetLayout() const {
    // Infinite outer lanes would pass the mirror test, hence the finite checks; a NaN in the
    // middle already fails the comparison with 0.
    return std::isfinite(laneLeftX) && std::isfinite(laneRightX) && laneMiddleX == 0.0f && laneLeftX < 0.0f &&
           laneLeftX == -laneRightX;
}

void ObstacleSpawner::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(specialObstacle, endOfWaveMarker, gameManager);
}

void ObstacleSpawner::OnRunStarted() {
    if (!gameObject()->activeInHierarchy()) return;
    // A second run-started without a run end must not leave two wave routines laying.
    StopRoutine(waveRoutine_);
    waveRoutine_ = StartRoutine(WaveRoutine());
    // Set after the routine starts, yet in time: the routine waits at least a second before
    // LayWave reads it.
    spawningEnabled = true;
}

void ObstacleSpawner::OnRunEnded() {
    if (!gameObject()->activeInHierarchy()) return;
    spawningEnabled = false;
    StopRoutine(waveRoutine_);
}

void ObstacleSpawner::SetSpecialObstacle(Obstacle* obstacle) { specialObstacle = obstacle; }

void ObstacleSpawner::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tags::kLastObstacleFlag)) return;
    // Switched off until LayWave places it again, so one marker starts one gap.
    other.gameObject()->SetActive(false);
    // Must be cleared before the gap filler starts, which ends at once when it finds the flag set.
    waveRunning = false;
    StartRoutine(GapFillRoutine());
}

ObjectPooler* ObstacleSpawner::Pooler() {
    ObjectPooler* pooler = ObjectPooler::Instance();
    if (!pooler && missingPoolerLog_.First()) {
        engine::Debug::WarnFor(*this, "no object pools in the scene; nothing is laid");
    }
    return pooler;
}

engine::Routine ObstacleSpawner::WaveRoutine() {
    co_await engine::WaitForSeconds{static_cast<float>(std::max(waveWaitSeconds, kTuning.minWaveWaitSeconds))};
    for (;;) {
        // Set even if LayWave then lays nothing, so a running gap filler ends at its next step
        // either way.
        waveRunning = true;
        LayWave();
        // Read after LayWave, so this is the wait the wave just laid has worked out for itself.
        co_await engine::WaitForSeconds{static_cast<float>(std::max(waveWaitSeconds, kTuning.minWaveWaitSeconds))};
    }
}

void ObstacleSpawner::LayWave() {
    if (!spawningEnabled) return;
    GameManager* manager = gameManager.get();
    if (!manager) return;
    // A crash, the tutorial or a checkpoint can stop the run with laying still on: a
    // standing run gets no wave and keeps its last wait.
    const float speed = manager->runSpeed;
    // Written as a negation so that NaN is turned away along with zero and negative speeds.
    if (!(speed > 0) || !std::isfinite(speed)) return;

    const int level = manager->GetDifficultyLevel();
    // Half a row per level, rounded up and then clamped: level 5 gives 3 rows, level 20 gives 10
    // and is cut to 8, level 0 is raised to 1.
    int rows = static_cast<int>(std::ceil(static_cast<double>(level) * kTuning.rowsPerLevel));
    if (level >= kTuning.randomKoloFromLevel) {
        // Nothing here switches these off again, so a later drop in level keeps what was unlocked.
        // The nesting relies on the other two thresholds lying above this one.
        randomKoloEnabled = true;
        if (level >= kTuning.higherKoloChanceFromLevel) koloChancePercent = kTuning.higherKoloChancePercent;
        if (level >= kTuning.specialObstacleFromLevel) specialObstacleEnabled = true;
    }
    rows = std::clamp(rows, kTuning.minRows, kTuning.maxRows);

    rowSpacing = spacingPerSpeed * speed + baseSpacing;
    // Grows before it is used, so a start of 0 already adds 10 to the first wave.
    if (extraGap < kTuning.extraGapLimit) extraGap += kTuning.extraGapStep;
    // With spacing 80, 4 rows and an extra gap of 10, the length is 330; at speed 30 the next wave
    // follows in 11 s.
    waveWaitSeconds = WaveWait(static_cast<float>(rows) * rowSpacing + extraGap, speed, waveWaitSeconds);

    // Row 0 lies on the spawn line itself.
    for (int i = 0; i < rows; ++i) FillRow(level, static_cast<float>(i) * rowSpacing);

    engine::GameObject* marker = endOfWaveMarker.get();
    if (!marker) {
        if (missingMarkerLog_.First()) {
            engine::Debug::WarnFor(*this, "no end-of-wave marker; the gaps between waves stay empty");
        }
        return;
    }
    // For 4 rows 80 apart the last row is at 240 and the marker at 320 beyond the spawn line.
    marker->transform()->position(
        {0, 0, spawnStartZ + static_cast<float>(rows - 1) * rowSpacing + kTuning.markerBeyondLastRow});
    marker->SetActive(true);
}

// Draws obstacles one after another and gives each the lanes it needs, until no lane is free, the
// pool has nothing or the draw limit is reached. An obstacle that does not fit is left unplaced
// and still costs a draw.
void ObstacleSpawner::FillRow(int difficultyLevel, float zOffset) {
    ObjectPooler* pooler = Pooler();
    if (!pooler) return;
    freeLanes.clear();
    freeLanes.push_back(laneLeftX);
    freeLanes.push_back(laneMiddleX);
    freeLanes.push_back(laneRightX);

    for (int draws = 0; !freeLanes.empty(); ++draws) {
        if (draws == kTuning.maxDrawsPerRow) {
            if (drawCapLog_.First()) {
                engine::Debug::WarnFor(*this, "no obstacle fitted the " + std::to_string(freeLanes.size()) +
                                                  " free lanes in " + std::to_string(kTuning.maxDrawsPerRow) +
                                                  " draws; the row is left part empty");
            }
            return;
        }
        Obstacle* obstacle = pooler->GetObstacle(difficultyLevel);
        if (!obstacle) return;
        // The middle stays empty for the rest of the row, whether or not this one fits.
        if (obstacle->sideOnly) RemoveValue(freeLanes, laneMiddleX);

        // Counted after the side-only removal, so such an obstacle sees at most two lanes, and
        // none if only the middle was left.
        const int freeCount = static_cast<int>(freeLanes.size());
        switch (obstacle->span) {
            case Obstacle::ONE: {
                // Room means a second free lane at the time of placing; only one lane is taken, so
                // a later draw may still fill the other.
                if (freeCount == 0 || (obstacle->needsRoom && freeCount < 2)) break;
                const int k = Random::Draw(0, freeCount - 1);
                const float x = freeLanes[static_cast<std::size_t>(k)];
                RemoveAt(freeLanes, k);
                PlaceObstacle(*obstacle, x, zOffset);
                break;
            }
            case Obstacle::TWO: {
                if (obstacle->needsRoom) {
                    if (freeCount != LaneLayout::kLaneCount) break;
                    // Gives index 0 or 2, the outer lanes, which holds only while all three are
                    // free.
                    const int k = Random::Draw(0, 1) * 2;
                    // Centred by half its width on the chosen side: a half width of 7 gives x -7
                    // or 7.
                    const float x = Sign(freeLanes[static_cast<std::size_t>(k)]) * obstacle->halfWidth;
                    RemoveAt(freeLanes, k);
                    // Removed by value because the erase above may have shifted its index. The
                    // opposite outer lane stays free for another draw.
                    RemoveValue(freeLanes, laneMiddleX);
                    PlaceObstacle(*obstacle, x, zOffset);
                } else {
                    // Two lanes side by side: never the two outer lanes with the middle taken.
                    if (freeCount < 2 || (freeCount == 2 && freeLanes[0] + freeLanes[1] == 0.0f)) break;
                    // The middle is one of the two lanes in every case, so taking it first leaves
                    // only outer lanes to draw from. With all three free, drawing right puts the
                    // obstacle at plus its half width and leaves the left lane.
                    if (Contains(freeLanes, laneMiddleX)) RemoveValue(freeLanes, laneMiddleX);
                    const int k = Random::Draw(0, static_cast<int>(freeLanes.size()) - 1);
                    const float x = Sign(freeLanes[static_cast<std::size_t>(k)]) * obstacle->halfWidth;
                    RemoveAt(freeLanes, k);
                    PlaceObstacle(*obstacle, x, zOffset);
                }
                break;
            }
            case Obstacle::FULL:
                if (freeCount != LaneLayout::kLaneCount) break;
                PlaceObstacle(*obstacle, 0, zOffset);
                // Ends the row, as the loop runs only while a lane is free.
                freeLanes.clear();
                break;
            // Takes no lane, so the loop simply draws again.
            case Obstacle::EMPTY:
            default:
                break;
        }
    }
}

bool ObstacleSpawner::PlaceObstacle(Obstacle& obstacle, float x, float zOffset) {
    obstacle.transform()->position({x, 0, spawnStartZ + zOffset});
    // Position and mirroring come before activation, so the obstacle does not appear at its old
    // place or facing the wrong way.
    obstacle.SetSideMirroring(x);
    obstacle.gameObject()->SetActive(true);
    ++placedObstacles_;
    return true;
}

bool ObstacleSpawner::PlaceSpecialObstacle() {
    Obstacle* obstacle = specialObstacle.get();
    // There is a single object, so while it is active, placing it again would pull it off the
    // track in view.
    if (!obstacle || obstacle->gameObject()->activeInHierarchy()) return false;
    const float x = Random::Draw(0, 1) == 0 ? -obstacle->halfWidth : obstacle->halfWidth;
    return PlaceAt(obstacle, {x, 0, spawnStartZ});
}

bool ObstacleSpawner::PlaceKoloLine(float x) {
    ObjectPooler* pooler = Pooler();
    // A missing pooler and an empty pool both arrive in PlaceAt as null and return false.
    return PlaceAt(pooler ? pooler->GetSpecialKolo() : nullptr,
                   {x, kTuning.koloLineHeight, spawnStartZ + kTuning.koloLineBehind});
}

bool ObstacleSpawner::PlaceRandomKolo(float x) {
    ObjectPooler* pooler = Pooler();
    return PlaceAt(pooler ? pooler->GetKolo() : nullptr,
                   {x, kTuning.randomKoloHeight, spawnStartZ + kTuning.randomKoloAhead});
}

bool ObstacleSpawner::PlacePrizeBox(float x) {
    ObjectPooler* pooler = Pooler();
    return PlaceAt(pooler ? pooler->GetPrizeBox() : nullptr,
                   {x, kTuning.prizeBoxHeight, spawnStartZ + kTuning.prizeBoxAhead});
}

// Gives each lane a block of steps in random order: steps 0 to 3 the first, 4 to 7 the second, 8
// onward the last. What a lane gets is drawn once at the start of its block and repeated at each
// step.
engine::Routine ObstacleSpawner::GapFillRoutine() {
    // Everything but the prize box starts afresh in every gap.
    std::array<float, LaneLayout::kLaneCount> remainingLanes{laneLeftX, laneMiddleX, laneRightX};
    int remainingCount = LaneLayout::kLaneCount;
    int stepIndex = 0;
    float laneX = 0;
    bool placeLine = false;
    bool placeSecond = false;
    bool secondOnRight = false;

    for (;;) {
        // Tested before anything is laid, so no filler piece is added once a wave has begun.
        if (waveRunning) {
            if (specialObstacleEnabled && Random::Draw(1, kTuning.specialObstacleOdds) == 1) PlaceSpecialObstacle();
            co_return;
        }

        const float stepSpeed = gameManager ? gameManager->runSpeed : 0.0f;
        // At speed 0 this float division gives infinity or NaN, which the test below catches. A
        // distance of 60 at speed 30 and scale 1 gives a step every 2 s.
        const float stepInterval = fillerStepDistance / (stepSpeed * fillerSpeedScale);
        // While the run stands still nothing comes toward the runner: look again next frame.
        if (!(stepSpeed * fillerSpeedScale > 0) || !std::isfinite(stepInterval)) {
            // Leaves stepIndex alone, so a pause does not use up a lane's steps.
            co_await engine::NextFrame{};
            continue;
        }

        const int perLane = kTuning.stepsPerLane;
        // Count and step together make the draw happen once per block, at steps 0, 4 and 8: the
        // count drops straight away, so the following steps no longer match.
        const bool drawnLane = (remainingCount == 3 && stepIndex < perLane) ||
                               (remainingCount == 2 && stepIndex >= perLane && stepIndex < 2 * perLane);
        const bool lastLane = remainingCount == 1 && stepIndex >= 2 * perLane;
        if (drawnLane || lastLane) {
            // Draws 0 to 2 and lays a line on 1 or 2, so two lanes in three get one.
            placeLine = Random::Draw(0, kTuning.koloLineOdds - 1) != 0;
            placeSecond = Random::Draw(0, 1) == 0;
            secondOnRight = Random::Draw(0, 1) == 0;
            const int index = drawnLane ? Random::Draw(0, remainingCount - 1) : 0;
            laneX = remainingLanes[static_cast<std::size_t>(index)];
            // Closes the hole left by the taken lane: taking index 0 of left, middle, right leaves
            // middle, right.
            for (int i = index; i + 1 < remainingCount; ++i) {
                remainingLanes[static_cast<std::size_t>(i)] = remainingLanes[static_cast<std::size_t>(i + 1)];
            }
            --remainingCount;
        }

        if (placeLine) {
            PlaceKoloLine(laneX);
            if (placeSecond) {
                // The middle lane has no mirror (-0 is itself): its partner is an outer lane.
                const float secondX = laneX != laneMiddleX ? -laneX : (secondOnRight ? laneRightX : laneLeftX);
                PlaceKoloLine(secondX);
            }
        } else {
            // The comparison includes the limit: a chance value of 1 wins on 0 and 1, two draws in
            // a hundred, and 2 wins on three.
            if (randomKoloEnabled && Random::Draw(0, kTuning.koloChanceDraws - 1) <= koloChancePercent) {
                PlaceRandomKolo(laneX);
            }
            // Stays pending when the pool gives none, so the next step without a line tries again,
            // in a later gap if need be.
            if (prizeBoxPending && PlacePrizeBox(laneX)) prizeBoxPending = false;
        }

        ++stepIndex;
        co_await engine::WaitForSeconds{stepInterval};
    }
}

void ObstacleSpawner::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, endOfWaveMarker, "no end-of-wave marker: the gaps between waves stay empty");
    // Negated so that a NaN lane is reported too. This checks order only: -10, 1, 10 passes here
    // but is replaced in Start.
    if (!(laneLeftX < laneMiddleX && laneMiddleX < laneRightX)) {
        out.emplace_back("lane x values not in left-to-right order: obstacles are laid in the wrong lanes");
    }
}

}  // namespace tovrin
