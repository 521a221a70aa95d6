#pragma once
// The one algorithm of the three campaign levels; LevelOne, LevelTwo and LevelThree only
// choose their row of the table (keys, movies, chaser, look) and level 1 adds the tutorial.
//
// At its first frame a level reads its place in the campaign: how many checkpoints are done
// and whether it was completed, which fixes this run's checkpoint (a completed level replays
// its last). StartLevel plays the intro once per installation, applies the look, then either
// hands the run to the tutorial, opens the escape options (from the third checkpoint on), or
// begins the checkpoint and announces the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/Level.h"

namespace tovrin {

class Obstacle;
class ObstacleSpawner;
class PersistentManager;
class VideoPlayerManager;
struct CampaignLevelRow;

class CampaignLevel : public Level {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void StartLevel(PowerUpSpawner* spawner) override;
    void CheckpointCompleted() override;
    void LevelCompleted() override;
    DayNightManager::TimeOfDay CurrentTimeOfDay() const override;
    CheckPoint* CurrentCheckPoint() const override;
    void RestartEscape(int powerUpKind) override;
    int LevelNumber() const override;
    bool IsCompleted() const override;
    std::string AnalyticsName() const override;

    // The stored checkpoint index: how many checkpoints of the list are done.
    int GetCurrentIndex() const;
    bool IsUnlocked() const { return isUnlocked; }

    // The video listeners' way back; they hold the level weakly.
    void OnIntroFinished();
    void OnOutroFinished();

    // References the scene sets.
    // The checkpoints in playing order; from the third on each is an escape checkpoint.
    std::vector<engine::Ref<CheckPoint>> checkPoints;
    engine::Ref<VideoPlayerManager> videoPlayer;
    engine::Ref<ObstacleSpawner> obstacleSpawner;
    engine::Ref<Obstacle> specialObstacle;

protected:
    explicit CampaignLevel(int levelNumber);

    // Level 1 lets the tutorial own the run until it is done; true when it took the run.
    virtual bool TutorialTakesOver() { return false; }

private:
    // The saved progress, read once: at the first frame, or at the first question before it.
    void ReadProgress() const;
    // The look of the run, then that look's pigeon takes off.
    void ApplyLook();
    // Opens the escape options when this run's checkpoint is the escape one; true if it did.
    bool OpenEscapeOptions();
    // Spawner binding, the checkpoint's begin, the run announced, the world moving, the
    // special obstacle handed over.
    void BeginRun();

    const CampaignLevelRow& row;
    engine::Ref<PowerUpSpawner> powerUpSpawner;

    // State, fixed at the first frame.
    mutable bool progressRead = false;
    mutable bool isUnlocked = false;
    mutable bool isCompleted = false;
    mutable int currentIndex = 0;
    // Where currentCheckPoint stands in the list; from 2 on the run opens with the options.
    mutable int currentPosition = -1;
    mutable engine::Ref<CheckPoint> currentCheckPoint;
};

}  // namespace tovrin
