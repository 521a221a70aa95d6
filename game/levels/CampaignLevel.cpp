/*
 * Takes a campaign level from its saved progress to the quit, with one table row supplying what
 * differs between levels. ReadProgress loads the place in the campaign once and picks the run's
 * checkpoint; StartLevel and both completion methods call it first, so none of them depends on
 * Start having run. StartLevel can stop at the intro or at the escape options, and the run then
 * goes on through OnIntroFinished or RestartEscape. BeginRun is where the checkpoint starts and
 * the run is announced. CheckpointCompleted and LevelCompleted write progress back, and the outro
 * leads to OnOutroFinished, which quits.
 */
#include "game/levels/CampaignLevel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/hud/GUIManager.h"
#include "game/levels/IntroFinishedListener.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/OutroFinishedListener.h"
#include "game/media/VideoPlayerManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/world/PigeonAnimationManager.h"

namespace tovrin {

// What sets the three campaign levels apart; everything else is the same algorithm.
struct CampaignLevelRow {
    int levelNumber;                  // also the colours given to the look
    std::string_view analyticsName;   // first name of the checkpoints' progression events
    std::string_view introMovie;
    std::string_view outroMovie;
    std::string_view chaserNameKey;   // phrase key of the chaser's name for the escape hint
    bool alwaysNight;                 // the look ignores the checkpoint's time of day
    // Filled by lambdas without captures, so it is called with the manager as its argument; the
    // member pointers below need an object, as in (saved->*row.storedIndex)().
    bool (*readUnlocked)(PersistentManager&);
    std::int32_t (PersistentManager::*storedIndex)() const;
    void (PersistentManager::*storeIndex)(std::int32_t);
    // The two intro functions take no object, so whether the intro was shown is known even when
    // there is no PersistentManager.
    bool (*introShown)();
    void (*markIntroShown)();
    void (PersistentManager::*unlockNext)();  // null: no level after this one
};

namespace {

// The constructor finds a row by position, so the row of level n must stay at index n - 1.
constexpr CampaignLevelRow kRows[] = {
    {1, "Level1", "tovrinLevel1Intro.m4v", "tovrinLevel1Outro.m4v", "Farmer", false,
     [](PersistentManager& p) { return p.IsLevel1Unlocked(); }, &PersistentManager::GetLevel1CheckPoint,
     &PersistentManager::SetLevel1CheckPoint, &SharedPreferences::GetLevel1IntroVideoShown,
     &SharedPreferences::SetLevel1IntroVideoShown, &PersistentManager::UnlockLevel2},
    {2, "Level2", "tovrinLevel2Intro.m4v", "tovrinLevel2Outro.m4v", "Dog", false,
     [](PersistentManager& p) { return p.ReloadLevel2Unlocked(); }, &PersistentManager::GetLevel2CheckPoint,
     &PersistentManager::SetLevel2CheckPoint, &SharedPreferences::GetLevel2IntroVideoShown,
     &SharedPreferences::SetLevel2IntroVideoShown, &PersistentManager::UnlockLevel3},
    {3, "Level3", "tovrinLevel3Intro.m4v", "tovrinLevel3Outro.m4v", "Hyena", true,
     [](PersistentManager& p) { return p.ReloadLevel3Unlocked(); }, &PersistentManager::GetLevel3CheckPoint,
     &PersistentManager::SetLevel3CheckPoint, &SharedPreferences::GetLevel3IntroVideoShown,
     &SharedPreferences::SetLevel3IntroVideoShown, nullptr},
};

struct CampaignTuning {
    // Positions count from zero: 0 and 1 begin directly, 2 and above open the options.
    int firstEscapePosition = 2;  // from the third checkpoint on, a run opens with the escape options
};
constexpr CampaignTuning kTuning{};

}  // namespace

// Numbers outside the table are pulled to its nearest end: 0 gives the first row and 7 the third.
// The rows are static, so the reference stays valid for the level's whole life.
CampaignLevel::CampaignLevel(int levelNumber) : row(kRows[std::clamp(levelNumber, 1, 3) - 1]) {}

void CampaignLevel::Start() { ReadProgress(); }

void CampaignLevel::RemapReferences(const engine::CloneMap& map) {
    Level::RemapReferences(map);
    for (auto& checkPoint : checkPoints) checkPoint = map.Map(checkPoint);
    // The run's checkpoint is mapped as well as the list, because after ReadProgress it is a
    // second reference to one of the list's entries.
    map.MapAll(videoPlayer, obstacleSpawner, specialObstacle, powerUpSpawner, currentCheckPoint);
}

// Const so that the const queries can trigger it; the fields it fills are mutable for that reason.
// With an empty list the position stays -1 and the checkpoint null, which OpenEscapeOptions and
// BeginRun both accept.
void CampaignLevel::ReadProgress() const {
    if (progressRead) return;
    // Set before the early return below, so an empty list is reported once and not at every query.
    progressRead = true;
    auto* saved = PersistentManager::GetInstance();
    if (saved) {
        isUnlocked = row.readUnlocked(*saved);
        // True once the saved count reaches this level's number: for level 2, a count of 1 gives 1
        // > 1, false, and a count of 2 gives true.
        isCompleted = saved->GetLevelsComplete() > row.levelNumber - 1;
        const int stored = (saved->*row.storedIndex)();
        // A damaged negative index reads as no checkpoint done.
        if (stored < 0) {
            engine::Debug::WarnFor(*this, "stored checkpoint index " + std::to_string(stored) + " read as 0");
        }
        currentIndex = std::max(stored, 0);
    } else {
        engine::Debug::WarnFor(*this, "no saved progress; the level starts from its first checkpoint");
    }
    const int count = static_cast<int>(checkPoints.size());
    if (count == 0) {
        engine::Debug::ErrorFor(*this, "no checkpoints set; the run has no goal");
        return;
    }
    // Past the list (or a completed level) replays the last checkpoint.
    currentPosition = isCompleted ? count - 1 : std::min(currentIndex, count - 1);
    currentCheckPoint = checkPoints[static_cast<std::size_t>(currentPosition)];
    if (!currentCheckPoint) engine::Debug::ErrorFor(*this, "checkpoint " + std::to_string(currentPosition) + " is not set");
}

// Runs twice when the intro plays: the first pass ends at the movie, and the second, from
// OnIntroFinished, finds the intro shown and goes on to the look and the run.
void CampaignLevel::StartLevel(PowerUpSpawner* spawner) {
    ReadProgress();
    // A null spawner keeps the earlier one, which the second pass after the intro relies on.
    if (spawner) powerUpSpawner = spawner;

    if (!row.introShown()) {
        if (VideoPlayerManager* player = videoPlayer.get()) {
            player->PlayFullScreenMovie(std::string(row.introMovie), std::make_shared<IntroFinishedListener>(this));
            return;
        }
        // The intro is not marked as shown on this path, so a later start asks for it again.
        engine::Debug::WarnFor(*this, "no video player set; the intro is skipped");
    }
    ApplyLook();
    if (TutorialTakesOver()) return;
    if (OpenEscapeOptions()) return;
    BeginRun();
}

void CampaignLevel::OnIntroFinished() {
    // Must come before StartLevel, which would otherwise find the intro unseen and play the movie
    // again.
    row.markIntroShown();
    StartLevel(nullptr);
}

void CampaignLevel::ApplyLook() {
    // A row with alwaysNight gives night whatever the checkpoint says; otherwise the checkpoint
    // decides, and having none counts as day.
    const bool day = !row.alwaysNight && CurrentTimeOfDay() == DayNightManager::TimeOfDay::Day;
    if (auto* look = GetComponent<DayNightManager>()) {
        if (day) {
            look->SetDay(row.levelNumber);
        } else {
            look->SetNight(row.levelNumber);
        }
    } else {
        engine::Debug::WarnFor(*this, "no DayNightManager beside it; the scene keeps its look");
    }
    if (PigeonAnimationManager* pigeon = (day ? dayPigeon : nightPigeon).get()) {
        pigeon->StartFlight();
    } else {
        engine::Debug::WarnFor(*this, std::string("no ") + (day ? "day" : "night") + " pigeon set; none flies");
    }
}

// On true the run has not begun yet: BeginRun waits for RestartEscape, which brings the player's
// choice. On false StartLevel begins the run itself.
bool CampaignLevel::OpenEscapeOptions() {
    if (currentPosition < kTuning.firstEscapePosition) return false;
    auto* escape = dynamic_cast<EscapeCheckPoint*>(currentCheckPoint.get());
    if (!escape) {
        engine::Debug::WarnFor(*this, "checkpoint " + std::to_string(currentPosition) +
                                  " is not an escape checkpoint; it begins as an ordinary one");
        return false;
    }
    escape->ShowOptions();
    escape->SetTarget(escapeDistance);
    escape->SetChaserNameKey(std::string(row.chaserNameKey));
    return true;
}

// The second half of an escape start. The option is selected before BeginRun, so the checkpoint
// has it when it begins; on a checkpoint of another type the choice is dropped and the run still
// begins.
void CampaignLevel::RestartEscape(int powerUpKind) {
    if (auto* escape = dynamic_cast<EscapeCheckPoint*>(currentCheckPoint.get())) {
        escape->SelectOption(powerUpKind);
    } else {
        engine::Debug::WarnFor(*this, "an escape option was chosen but this run's checkpoint is no escape checkpoint");
    }
    BeginRun();
}

void CampaignLevel::BeginRun() {
    CheckPoint* checkPoint = currentCheckPoint.get();
    if (PowerUpSpawner* spawner = powerUpSpawner.get()) {
        // Bound before the checkpoint begins; the pointer is null when the run has no checkpoint.
        spawner->SetCheckPoint(checkPoint);
    } else {
        engine::Debug::WarnFor(*this, "no power-up spawner given; the checkpoint's drops are not set");
    }
    if (checkPoint) {
        // The level is handed over first, so the checkpoint already has it inside Begin.
        checkPoint->SetLevel(this);
        checkPoint->Begin();
    }
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Debug::ErrorFor(*this, "no run manager; the run cannot begin");
        return;
    }
    manager->NotifyRunStarted();
    manager->NotifySpeedChanged();
    // Only a Level1GameManager has the mover to start; with another kind of manager the cast gives
    // null and the step is left out.
    if (auto* driver = dynamic_cast<Level1GameManager*>(manager)) driver->StartActiveMover();
    if (ObstacleSpawner* spawner = obstacleSpawner.get()) {
        spawner->SetSpecialObstacle(specialObstacle.get());
    } else {
        engine::Debug::WarnFor(*this, "no obstacle spawner set; the special side obstacle is not handed over");
    }
}

// Advances the saved count but leaves currentCheckPoint alone, so the run stays on the checkpoint
// it began with. The read comes first because an unread index of 0 would store 1 over the real
// progress.
void CampaignLevel::CheckpointCompleted() {
    ReadProgress();
    // Stops at the list's size: with three checkpoints 2 becomes 3, and 3 stays 3 when the last
    // one is replayed.
    if (currentIndex < static_cast<int>(checkPoints.size())) ++currentIndex;
    if (CheckPoint* checkPoint = currentCheckPoint.get()) checkPoint->MarkReached();
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        (saved->*row.storeIndex)(currentIndex);
    } else {
        engine::Debug::WarnFor(*this, "no saved progress; the completed checkpoint is not kept");
    }
}

// Progress is saved before the outro starts, so the win does not depend on the movie being played
// to its end.
void CampaignLevel::LevelCompleted() {
    ReadProgress();
    isCompleted = true;
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        // Winning an earlier level again never takes the campaign back.
        saved->SetLevelsComplete(std::max(saved->GetLevelsComplete(), row.levelNumber));
        // Null in the last row, since no level follows it.
        if (row.unlockNext) (saved->*row.unlockNext)();
    } else {
        engine::Debug::WarnFor(*this, "no saved progress; the completed level is not kept");
    }
    if (VideoPlayerManager* player = videoPlayer.get()) {
        player->PlayFullScreenMovie(std::string(row.outroMovie), std::make_shared<OutroFinishedListener>(this));
    } else {
        engine::Debug::WarnFor(*this, "no video player set; the level quits without its outro");
        // Called directly because no listener will report the end of a movie; without it the won
        // level would not quit.
        OnOutroFinished();
    }
}

void CampaignLevel::OnOutroFinished() {
    if (GUIManager* screen = guiManager.get()) {
        screen->quitGame();
    } else {
        engine::Debug::WarnFor(*this, "no in-run screen set; the level cannot quit to the start screen");
    }
}

DayNightManager::TimeOfDay CampaignLevel::CurrentTimeOfDay() const {
    CheckPoint* checkPoint = CurrentCheckPoint();
    return checkPoint ? checkPoint->GetTimeOfDay() : DayNightManager::TimeOfDay::Day;
}

CheckPoint* CampaignLevel::CurrentCheckPoint() const {
    ReadProgress();
    return currentCheckPoint.get();
}

int CampaignLevel::LevelNumber() const { return row.levelNumber; }

bool CampaignLevel::IsCompleted() const {
    ReadProgress();
    return isCompleted;
}

std::string CampaignLevel::AnalyticsName() const { return std::string(row.analyticsName); }

int CampaignLevel::GetCurrentIndex() const {
    ReadProgress();
    return currentIndex;
}

// Looks only at references and reads no progress. Each empty entry of the list adds its own line,
// so two missing checkpoints give two.
void CampaignLevel::ReportConfiguration(std::vector<std::string>& out) const {
    if (checkPoints.empty()) out.emplace_back("no checkpoints: the level has nothing to play");
    for (const auto& checkPoint : checkPoints) {
        if (!checkPoint) out.emplace_back("a checkpoint of the list is missing: the level stops there");
    }
    engine::ReportUnset(out, videoPlayer, "no video player: the intro and outro are skipped");
    engine::ReportUnset(out, obstacleSpawner, "no obstacle spawner: the special side obstacle is not handed over");
    engine::ReportUnset(out, specialObstacle, "no special side obstacle: the gap filler lays none");
    engine::ReportUnset(out, dayPigeon, "no day pigeon: none flies by day");
    engine::ReportUnset(out, nightPigeon, "no night pigeon: none flies by night");
    engine::ReportUnset(out, guiManager, "no in-run screen: the level cannot quit to the start screen");
}

}  // namespace tovrin
