#pragma once
// Builds the track ahead of the runner. The runner stays put and the world comes toward
// it; the spawner sits on the spawn line and, during a run, lays obstacles in waves of one
// to eight rows, then an end-of-wave marker 80 beyond the last row. When the marker comes
// back to the spawn line the gap filler lays Kolo (and, late in a run, the level's special
// side obstacle) until the next wave. The difficulty level shapes the waves: more rows,
// random Kolo from level 5, the special obstacle from 40, more random Kolo from 75.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"
#include "game/player/LaneLayout.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace tovrin {

class GameManager;
class Obstacle;
class ObjectPooler;

class ObstacleSpawner : public engine::Component, public IRunStartedListener, public IRunEndedListener {
public:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Only while the spawner's object is active: a run-started starts a fresh wave routine
    // (stopping one still held) and enables laying; a run-ended disables laying and stops it.
    void OnRunStarted() override;
    void OnRunEnded() override;

    // The level driver switches laying off at a fatal hit and on again after a revive.
    void EnableSpawning() { spawningEnabled = true; }
    void DisableSpawning() { spawningEnabled = false; }

    void SetSpecialObstacle(Obstacle* obstacle);

    // Each returns whether it placed something.
    // At (x, 0, spawnStartZ + zOffset), mirrored exactly when side-only right of x 10, activated.
    bool PlaceObstacle(Obstacle& obstacle, float x, float zOffset);
    // The special obstacle at minus or plus its half width on the spawn line, unless it is
    // unset or still on the track.
    bool PlaceSpecialObstacle();
    // A special Kolo at (x, 5, spawnStartZ - 40).
    bool PlaceKoloLine(float x);
    // A Kolo at (x, 10, spawnStartZ + 40).
    bool PlaceRandomKolo(float x);
    // A prize box at (x, 10, spawnStartZ + 60).
    bool PlacePrizeBox(float x);

    // One wave cycle's laying at the current difficulty and run speed, as the wave routine
    // does it after each wait; lays nothing while laying is off or the run stands still.
    void LayWave();
    // Fills one row at zOffset beyond the spawn line with obstacles for the difficulty level.
    void FillRow(int difficultyLevel, float zOffset);

    // Obstacles laid since the scene started.
    int placedObstacles() const { return placedObstacles_; }
    // The wave routine of the current run, while one runs.
    const engine::RoutineHandle& waveRoutine() const { return waveRoutine_; }

    // Scene values.
    // While set, obstacles ignore every contact (read by the obstacles).
    bool ignoreObstacleHits = false;
    // To start with; added to every wave's length for its wait, growing by 10 per laid wave
    // up to 1000.
    float extraGap = 0;
    // For the first wait of a run; every laid wave overwrites it.
    int waveWaitSeconds = 0;
    // Row spacing per unit of run speed, and at speed 0.
    float spacingPerSpeed = 0;
    float baseSpacing = 0;
    // The gap filler steps every fillerStepDistance / (speed x fillerSpeedScale) s.
    float fillerStepDistance = 0;
    float fillerSpeedScale = 0;
    // The row filling needs the middle at 0 and the outer two symmetric.
    float laneLeftX = LaneLayout::LaneX(LaneLayout::kLeftLane);
    float laneMiddleX = LaneLayout::LaneX(LaneLayout::kMiddleLane);
    float laneRightX = LaneLayout::LaneX(LaneLayout::kRightLane);
    // One prize box is owed; only the gap filler clears it.
    bool prizeBoxPending = false;

    // References the scene sets.
    // The current level's special side obstacle: one scene object, not pooled.
    engine::Ref<Obstacle> specialObstacle;
    // An object with a collider, tagged "LastObstacleFlag".
    engine::Ref<engine::GameObject> endOfWaveMarker;

    // State.
    // Worked out at each laid wave from the run speed.
    float rowSpacing = 0;
    // The spawner's own z, taken at start; every placed z is relative to it.
    float spawnStartZ = 0;
    // Lanes still free in the row being built, always in the order left, middle, right.
    std::vector<float> freeLanes;
    engine::Ref<GameManager> gameManager;
    bool spawningEnabled = false;
    // Set at the start of every wave cycle, cleared when the marker reaches the spawn line;
    // the gap filler ends at its first step that finds it set.
    bool waveRunning = false;
    bool specialObstacleEnabled = false;
    bool randomKoloEnabled = false;
    // Chance value of a random Kolo in the gap filler: r from 0 to 99 wins when r <= it.
    int koloChancePercent = 1;

private:
    engine::Routine WaveRoutine();
    engine::Routine GapFillRoutine();
    ObjectPooler* Pooler();
    bool LanesMeetLayout() const;

    engine::RoutineHandle waveRoutine_;
    int placedObstacles_ = 0;
    engine::LogOnce missingPoolerLog_;
    engine::LogOnce missingMarkerLog_;
    engine::LogOnce drawCapLog_;
};

}  // namespace tovrin
