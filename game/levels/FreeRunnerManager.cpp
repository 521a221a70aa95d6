/*
 * Runs the free mode in two steps. BeginRun sets the look from the local clock and then either
 * shows the reward options or starts the tutorial; RestartEscape takes the chosen reward and
 * begins the endless run. Start must come first, since it collects the components both steps use,
 * and the environment must be set before BeginRun, which passes it to the look and the tutorial.
 */
#include "game/levels/FreeRunnerManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/checkpoints/FreeRunnerCheckPoint.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/tutorial/TrainingManager.h"
#include "game/world/PigeonAnimationManager.h"

namespace tovrin {
namespace {

// The free run looks like day from 07:00 to 17:59 on the player's clock.
struct ClockLook {
    // Both limits are inclusive whole hours, so 17:45 has hour 17 and is day, while 18:00 and
    // 06:59 are night.
    int firstDayHour = 7;
    int lastDayHour = 17;
};
constexpr ClockLook kClockLook{};

// Null when there is no run manager or it is of another type; callers then start no mover.
Level1GameManager* Driver() { return dynamic_cast<Level1GameManager*>(GameManager::instance.get()); }

}  // namespace

void FreeRunnerManager::Start() {
    trainingManager = GetComponent<TrainingManager>();
    dayNightManager = GetComponent<DayNightManager>();
    freeRunnerCheckPoint = GetComponent<FreeRunnerCheckPoint>();
    if (!freeRunnerCheckPoint) engine::Debug::WarnFor(*this, "no FreeRunnerCheckPoint on this object; free runs cannot begin");
}

void FreeRunnerManager::RemapReferences(const engine::CloneMap& map) {
    Level::RemapReferences(map);
    map.MapAll(trainingManager, powerUpSpawner, dayNightManager, freeRunnerCheckPoint);
}

CheckPoint* FreeRunnerManager::CurrentCheckPoint() const { return freeRunnerCheckPoint.get(); }

void FreeRunnerManager::BeginRun(PowerUpSpawner* spawner) {
    // Kept for RestartEscape, which receives no spawner of its own.
    if (spawner) powerUpSpawner = spawner;

    // Read once: the look stays for the whole run.
    const int hour = engine::Application::LocalNow().hour;
    const bool day = hour >= kClockLook.firstDayHour && hour <= kClockLook.lastDayHour;
    if (DayNightManager* looks = dayNightManager.get()) {
        if (day) {
            looks->SetDay(environment);
        } else {
            looks->SetNight(environment);
        }
    } else {
        engine::Debug::WarnFor(*this, "no DayNightManager on this object; the free run keeps the scene's look");
    }
    if (PigeonAnimationManager* pigeon = (day ? dayPigeon : nightPigeon).get()) pigeon->StartFlight();

    TrainingManager* training = trainingManager.get();
    // A missing tutorial counts as done. On this path nothing is announced yet: the run waits for
    // the reward choice and RestartEscape.
    if (!training || training->IsTrainingDone()) {
        if (FreeRunnerCheckPoint* checkPoint = freeRunnerCheckPoint.get()) checkPoint->ShowOptions();
        return;
    }
    GameManager* manager = GameManager::instance.get();
    if (manager) {
        manager->NotifyRunStarted();
        manager->NotifySpeedChanged();
    }
    // Both fields are set before StartTraining, so the tutorial has its origin and environment
    // from its first step.
    training->startedFromFreeRunner = true;
    training->freeRunnerLevel = environment;
    training->StartTraining();
    if (Level1GameManager* driver = Driver()) driver->StartActiveMover();
}

void FreeRunnerManager::RestartEscape(int powerUpKind) {
    FreeRunnerCheckPoint* checkPoint = freeRunnerCheckPoint.get();
    if (!checkPoint) {
        engine::Debug::WarnFor(*this, "no free-runner checkpoint; the free run does not begin");
        return;
    }
    // Reward, spawner and level are all set before Begin, so the checkpoint starts fully prepared;
    // the run is announced only after that.
    checkPoint->SelectReward(powerUpKind);
    if (PowerUpSpawner* spawner = powerUpSpawner.get()) spawner->SetCheckPoint(checkPoint);
    checkPoint->SetLevel(this);
    checkPoint->Begin();
    if (GameManager* manager = GameManager::instance.get()) {
        manager->NotifyRunStarted();
        manager->NotifySpeedChanged();
    }
    if (Level1GameManager* driver = Driver()) driver->StartActiveMover();
    // No special obstacle in this mode: the run is endless and plain.
}

// The tutorial is not listed, because BeginRun works without one.
void FreeRunnerManager::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, freeRunnerCheckPoint, "no free-runner checkpoint beside it: free runs cannot begin");
    engine::ReportUnset(out, dayNightManager, "no DayNightManager beside it: a free run keeps the scene's look");
    engine::ReportUnset(out, dayPigeon, "no day pigeon: none flies by day");
    engine::ReportUnset(out, nightPigeon, "no night pigeon: none flies by night");
}

}  // namespace tovrin
