#pragma once
// The run manager the game actually uses: it picks the level from the saved progress, sets
// up that level's world and chaser, drives the run speed, the difficulty and the distance
// score while the runner lives, credits Kolo and gems, and ends the run. A game over first
// offers a save-me; a revive carries on the same run at the speed it had.
//
// The game scene is loaded again for every run, so one of these lives for one run and every
// per-run value starts from its default.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManager.h"
#include "game/core/GameManagerListeners.h"
#include "game/hud/InfoPanelIcon.h"

namespace engine {
class Button;
class GameObject;
class SkinnedMeshRenderer;
class Slider;
class Text;
}  // namespace engine

namespace tovrin {

class Ads;
class CheckPoint;
class FreeRunnerManager;
class GUIManager;
class Level;
class NotEnoughCurrencyPanel;
class ObstacleSpawner;
class PlayerAction;
class PlayerMovement;
class PowerUpManager;
class TovrinAnimationManager;

class Level1GameManager : public GameManager, public IRunStartedListener {
public:
    Level1GameManager() = default;
    // A copy keeps the scene values and starts a fresh run.
    Level1GameManager(const Level1GameManager& other) = default;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // The run manager's level-driver operations.
    void GameOver(bool caught) override;
    void StartLevel(int levelNumber) override;
    void StartFreeRunner(int environment) override;
    void AddKolo() override;
    void AddKolo(int amount) override;
    void AddGem() override;
    void AddGem(int amount) override;
    int GetHighScore() const override;
    int GetRunKolo() const override { return run.runKolo; }
    // Gems picked up on the track in this run.
    int GetRunGems() const { return run.gemsPickedUp; }
    int GetDifficultyLevel() const override { return run.difficultyLevel; }
    void CompleteLevel() override;
    DayNightManager::TimeOfDay GetCurrentTimeOfDay() const override;
    Level* GetCurrentLevel() const override { return run.currentLevel.get(); }
    void StopDifficultyRamp() override;
    void SetDifficultyLevel(int level) override { run.difficultyLevel = level; }

    void OnRunStarted() override;

    // The tutorial stops the distance count while it holds the runner.
    void StopDistanceCount();
    // Sets the active world moving at the run speed; the level calls it when its run begins.
    void StartActiveMover();
    // No speed-changed notification: the caller tells the listeners when it wants.
    void SetSpeed(float speed) { runSpeed = speed; }
    // Points of a broken obstacle; counted only while the run state is RUNNING.
    void AddScore(int points);
    void AddPrizeBox() { ++run.prizeBoxesCollected; }
    int GetPrizeBoxCount() const { return run.prizeBoxesCollected; }
    // An option button of the Kolo meter: restarts the escape run with that power-up, free.
    void onKoloMeterPowerupSelected(int option);

    // The save-me offer. Paying gems (or a finished video) revives the runner; otherwise the
    // run ends for good when the countdown has run out.
    void OnGameOverSaveGem();
    // The video button: the panel stays up until the video's result.
    void OnGameOverWatchAdClicked();
    void OnWatchAdFinished();
    void SetNotEnoughCurrencyClosed() { run.notEnoughCurrencyOpen = false; }
    bool IsNotEnoughCurrencyOpen() const { return run.notEnoughCurrencyOpen; }
    // Ends the game over in force: same run, speed given back, spawning again 1 s later.
    void Revive();

    // The picture the information panels show, set with the day or night look.
    void SetInfoPanelIcon(InfoPanelIcon icon) { infoPanelIcon = icon; }
    InfoPanelIcon GetInfoPanelIcon() const { return infoPanelIcon; }

    int GetDistanceScore() const { return run.distanceScore; }
    bool IsDead() const { return run.isDead; }
    bool IsAdReviveAvailable() const { return run.adReviveAvailable; }
    // Save-mes taken in this run, and the gems paid for them.
    int GetRevives() const { return run.revives; }
    int GetSaveMeGemsSpent() const { return run.saveMeGemsSpent; }
    // The run has ended for good (final game over or level completed).
    bool HasRunEnded() const { return run.runEnded; }
    // This run won its level.
    bool HasWonLevel() const { return run.levelWon; }

    // Scene values.
    float mMaxSpeed = 0;
    float mSpeedUpInterval = 0;
    // Set by the tutorial: ramp steps keep the speed but still notify and raise the difficulty.
    bool mHoldSpeed = false;
    // Gem price of the next save-me; each paid one raises it.
    int saveMePrice = 2;

    // References the scene sets.
    // The campaign levels in order: index 0 is level 1. At least one is needed.
    std::vector<engine::Ref<Level>> mLevels;
    // Taken from this object at the first frame when the scene sets none.
    engine::Ref<FreeRunnerManager> mFreeRunnerManager;
    engine::Ref<engine::GameObject> mLevel1World;
    engine::Ref<engine::GameObject> mLevel2World;
    engine::Ref<engine::GameObject> mLevel3World;
    // Shown only with the level-3 world.
    engine::Ref<engine::GameObject> mLevel3Extra;
    engine::Ref<engine::GameObject> mLevel1Chaser;
    engine::Ref<engine::GameObject> mLevel2Chaser;
    engine::Ref<engine::GameObject> mLevel3Chaser;
    engine::Ref<engine::Text> mSaveMePriceText;
    engine::Ref<engine::Button> mWatchAdButton;
    engine::Ref<engine::GameObject> mSaveMePanel;
    engine::Ref<engine::Slider> mSaveMeSlider;
    // Told when the save-me finds too few gems; without it the offer just runs on.
    engine::Ref<NotEnoughCurrencyPanel> mNotEnoughCurrencyPanel;
    // Shows the rewarded video of the save-me; without it the video button does nothing.
    engine::Ref<Ads> mAds;
    engine::Ref<ObstacleSpawner> mObstacleSpawner;
    engine::Ref<engine::SkinnedMeshRenderer> mTovrinSkinnedMeshRenderer;
    // The in-run screen: counters, and the results after the final end of a run.
    engine::Ref<GUIManager> mGUIManager;

    // State.
    // Taken at the first frame from the player and from this object.
    engine::Ref<TovrinAnimationManager> mTovrinAnimationManager;
    engine::Ref<PlayerMovement> mPlayerMovement;
    engine::Ref<PlayerAction> mPlayerAction;
    engine::Ref<PowerUpManager> mPowerUpManager;

private:
    // What one run has gathered. Copying a run manager gives a fresh one: routines belong
    // to their owner and the counts to the run they were made in.
    struct PerRun {
        PerRun() = default;
        PerRun(const PerRun&) : PerRun() {}
        PerRun& operator=(const PerRun&) = delete;

        int distanceScore = 0;
        int runKolo = 0;
        // The part of runKolo already written to the saved total during the run (Kolo stacks).
        int koloStoredDuringRun = 0;
        int gemsPickedUp = 0;
        int prizeBoxesCollected = 0;
        int difficultyLevel = 1;
        engine::Ref<Level> currentLevel;
        bool adReviveAvailable = true;
        engine::RoutineHandle saveMeRoutine;
        engine::RoutineHandle speedUpRoutine;
        engine::RoutineHandle distanceRoutine;
        engine::RoutineHandle resumeSpawningRoutine;
        float speedBeforeGameOver = 0;
        bool isDead = false;
        // The checkpoint played when the runner was hit; its escape count waits for a revive.
        engine::Ref<CheckPoint> gameOverCheckPoint;
        bool saveMeTaken = false;
        bool gameOverHandled = false;
        bool notEnoughCurrencyOpen = false;
        bool runEnded = false;
        bool levelWon = false;
        bool runKoloStored = false;
        float saveMeCountdown = 0;
        // The save-me panel is up and its buttons act.
        bool offerOpen = false;
        // Counts the game overs of the run, so a video result finds the offer it was asked in.
        int offerNumber = 0;
        int videoOfferNumber = 0;
        std::string priceLine;
        int revives = 0;
        int saveMeGemsSpent = 0;
    };

    engine::Routine SpeedUpRoutine();
    engine::Routine DistanceRoutine();
    engine::Routine SaveMeCountdown();
    engine::Routine ResumeSpawningRoutine();
    void StartRunRoutines();
    void StopRunRoutines();
    void CloseOffer();
    // The video's reward action.
    void OnVideoRewarded();
    void FinalGameOver();
    void EndRunCompleted();
    void StoreHighScore();
    void StoreRunKolo();
    // The in-run counters, when the scene has a screen.
    void ShowGems();
    void ShowRunKolo();
    void ShowDistance();
    void AnnounceRunEnded();
    // Shows the chosen world and chaser, hands the chaser to the runner, destroys the rest.
    void SetUpWorld(int levelNumber, bool keepLevel3Extra);
    void InitLevelPools();
    // The campaign level the saved progress points at; null without levels.
    Level* LevelFromProgress() const;

    PerRun run;
    InfoPanelIcon infoPanelIcon = InfoPanelIcon::DAY_ICON;
};

}  // namespace tovrin
