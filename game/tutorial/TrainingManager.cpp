/*
 * Runs the tutorial as a set of routines on one component. StartTraining registers the listeners
 * once and starts SpawnLoop, which calls SpawnNextStep at each interval to give the place's hint
 * and put a copy of its obstacle at the spawn point. A hit obstacle starts CrashRoutine here,
 * which stops the runner, steps stepIndex back and calls StartTraining again. Once stepIndex is
 * past the last obstacle, FinishTraining stores the result and starts a level. The routines see
 * each other's state through spawning, crashed, stopped and koloRainActive, so code that stops
 * them must reset these flags as well.
 */
#include "game/tutorial/TrainingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/player/TovrinDustParticleController.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/KoloMeter.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/tutorial/BlackPanelAnimationManager.h"
#include "game/tutorial/TrainingObstalce.h"
#include "game/tutorial/TrainingUIAnimationManager.h"
#include "game/world/Mover.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

struct Tuning {
    float rainInterval = 0.5f;
    engine::Vector3 rainAbove{0, 10, 0};
    // Each Kolo of the lesson fills this much of the meter's 100.
    float lessonKoloIncrement = 15;
    // With crashDark a crash lasts 2.0 + 0.5 = 2.5 seconds, longer than rainInterval, so a rain
    // loop told to stop has woken and ended before the course resumes.
    float crashStill = 2.0f;
    float crashDark = 0.5f;
    // The places that carry a lesson: the jump, the lane change, the meter.
    int jumpPlace = 0;
    int lanePlace = 1;
    int meterPlace = 2;
};
constexpr Tuning kTuning;

constexpr const char* kMeterPhrase = "ScaffoldingKoloMeter";
constexpr const char* kThrowPhrase = "ScaffoldingTapScreenToThrowLebombo";

}  // namespace

void TrainingManager::Start() {
    Setup();
    if (!playerMovement) engine::Debug::WarnFor(*this, "no runner movement set; the course moves nothing");
}

// Runs once, from Start or StartTraining, whichever comes first. The guard matters for
// savedKoloIncrement: read again during the lesson, it would take the lesson's 15 as the value to
// restore.
void TrainingManager::Setup() {
    if (setUp) return;
    setUp = true;
    const PersistentManager* saved = PersistentManager::GetInstance();
    trainingDone = trainingDone || (saved && saved->IsTrainingFinished());
    levelGameManager = GetComponent<Level1GameManager>();
    if (engine::GameObject* runner = player.get()) {
        if (!playerMovement) playerMovement = runner->GetComponent<PlayerMovement>();
        tovrinAnimation = runner->GetComponent<TovrinAnimationManager>();
    }
    boneTapHintDone = SharedPreferences::GetBoneTapTrainingComplete();
    if (KoloMeter* meter = koloMeter.get()) savedKoloIncrement = meter->koloIncrement;
    // This object is switched off during the course and on again at its end; positions are still
    // read from the transform meanwhile.
    if (engine::Transform* point = spawnPoint.get()) spawnPointObject = point->gameObject();
}

void TrainingManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(spawnPoint, koloTemplate, koloMeter, powerUpSpawner, player, dustParticles, blackPanel, hintOverlay,
               infoPanel, playerMovement);
    for (engine::Ref<TrainingObstalce>& entry : trainingObstacles) entry = map.Map(entry.get());
}

void TrainingManager::ReportConfiguration(std::vector<std::string>& out) const {
    if (trainingObstacles.empty()) out.emplace_back("no training obstacles: the tutorial finishes at once");
    engine::ReportUnset(out, spawnPoint, "no spawn point: training obstacles and rained Kolo have no place");
    engine::ReportUnset(out, koloTemplate, "no Kolo template: the tutorial rains no Kolo");
    engine::ReportUnset(out, koloMeter, "no Kolo meter: the meter lesson changes nothing");
    engine::ReportUnset(out, powerUpSpawner, "no power-up spawner: drops go on during the tutorial");
    engine::ReportUnset(out, player, "no player: a crash cannot stop the runner");
    engine::ReportUnset(out, dustParticles, "no dust particles: a crash leaves the dust running");
    engine::ReportUnset(out, blackPanel, "no black panel: a crash does not fade");
    engine::ReportUnset(out, hintOverlay, "no hint overlay: the tutorial shows no hints");
    engine::ReportUnset(out, infoPanel, "no information panel: the meter and throw lessons show no text");
}

void TrainingManager::BeginStep() {
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    movement->SetTrainingLock(true);
    movement->edgeBumpHarmless = true;
}

void TrainingManager::ReleaseRunner() {
    if (PlayerMovement* movement = playerMovement.get()) movement->SetTrainingLock(false);
}

void TrainingManager::EndStep() {
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    movement->SetTrainingLock(false);
    movement->edgeBumpHarmless = false;
}

// The stored value counts too: it may be set after this component started.
bool TrainingManager::IsTrainingDone() const {
    const PersistentManager* saved = PersistentManager::GetInstance();
    return trainingDone || (saved && saved->IsTrainingFinished());
}

// On a resume listenersRegistered is already true, so no listener is added twice and the overlay
// is not set up again.
void TrainingManager::StartTraining() {
    Setup();
    GameManager* runManager = GameManager::instance.get();
    if (!listenersRegistered) {
        if (runManager) {
            runManager->AddRunQuitListener(this);
            runManager->AddBoneCollectedListener(this);
            runManager->AddTapListener(this);
            runManager->AddRunStartedListener(this);
            runManager->AddSwipeListener(this);
        }
        if (Level1GameManager* driver = levelGameManager.get()) driver->StopDistanceCount();
        rainedKolos.clear();
        if (TrainingUIAnimationManager* overlay = hintOverlay.get()) {
            overlay->gameObject()->SetActive(true);
            overlay->Init();
        }
    }
    // A loop may still be waiting after a crash. At the default 3 seconds, a hit 0.2 s after a
    // placement is over at 2.7 s and the old loop carries on at 3. A hit at 1 s is over at 3.5 s;
    // the old loop woke during it and ended, so a new one starts here.
    if (!spawning) {
        if (PowerUpSpawner* drops = powerUpSpawner.get()) drops->SetPaused(true);
        if (engine::GameObject* spawner = spawnPointObject.get()) spawner->SetActive(false);
        StartRoutine(SpawnLoop());
    }
    listenersRegistered = true;
    if (PlayerMovement* movement = playerMovement.get()) movement->edgeBumpHarmless = true;
}

engine::Routine TrainingManager::SpawnLoop() {
    spawning = true;
    while (true) {
        SpawnNextStep();
        co_await engine::WaitForSeconds{spawnInterval};
        // Checked after the wait, because a crash does not stop this routine but raises a flag
        // during it. Going on regardless would place an obstacle in the middle of the rewind.
        if (trainingDone || crashed || stopped) break;
    }
    spawning = false;
}

void TrainingManager::ShowPanel(const char* phraseKey) {
    if (InformationPanelManager* panel = infoPanel.get()) {
        panel->Show(platform::Localization::GetTranslation(phraseKey), InfoPanelIcon{0}, this);
    }
}

// On entry stepIndex is the place to make, on return the one after it. With three obstacles and
// the default 3 seconds, an uncrashed course makes places at 0, 3 and 6 s, and the call at 9 s
// finds index 3 past the end and finishes.
void TrainingManager::SpawnNextStep() {
    TrainingUIAnimationManager* overlay = hintOverlay.get();
    KoloMeter* meter = koloMeter.get();
    if (stepIndex == kTuning.jumpPlace) {
        if (overlay) overlay->ShowJumpHint();
    } else if (stepIndex == kTuning.lanePlace) {
        if (!koloRainActive) StartRoutine(KoloRain());
        if (meter) meter->koloIncrement = kTuning.lessonKoloIncrement;
        if (PowerUpSpawner* drops = powerUpSpawner.get()) drops->SelectBone();
        if (overlay) overlay->ShowLeftHint();
    } else if (stepIndex == kTuning.meterPlace) {
        // A bone collected since the lane place has already put the saved increment back, and that
        // is kept. A crash clears boneCollected, so a repeated place gets the lesson value again.
        if (meter && !boneCollected) meter->koloIncrement = kTuning.lessonKoloIncrement;
        // The rain begun at the lane place is still on here unless a crash ended it; a second loop
        // would double the drops.
        if (!koloRainActive) StartRoutine(KoloRain());
        ShowPanel(kMeterPhrase);
    }

    if (stepIndex >= static_cast<int>(trainingObstacles.size())) {
        FinishTraining();
        return;
    }
    const TrainingObstalce* entry = trainingObstacles[static_cast<std::size_t>(stepIndex)].get();
    const engine::Transform* point = spawnPoint.get();
    if (entry && point) {
        engine::GameObject* copy = engine::Instantiate(entry->gameObject(), point->position(), point->rotation());
        // The copy gets its manager before it is switched on, since a bare hit without one starts
        // no crash.
        if (auto* placed = copy ? copy->GetComponent<TrainingObstalce>() : nullptr) placed->trainingManager = this;
        if (copy) copy->SetActive(true);
        ++placesMade;
    } else {
        // A gap still uses up its index and its interval, but does not count in placesMade.
        engine::Debug::WarnFor(*this, "course place " + std::to_string(stepIndex) +
                                          " has no obstacle or no spawn point; the place is empty");
    }
    ++stepIndex;
}

// Drops start 10 above the spawn point: a point at (2, 0, 50) gives (2, 10, 50). Template and
// point are looked up on each pass, so a missing one skips the drop and the loop goes on. Clearing
// koloRainActive ends it at its next wake-up.
engine::Routine TrainingManager::KoloRain() {
    koloRainActive = true;
    while (koloRainActive) {
        const Kolo* drop = koloTemplate.get();
        const engine::Transform* point = spawnPoint.get();
        if (drop && point) {
            engine::GameObject* copy =
                engine::Instantiate(drop->gameObject(), point->position() + kTuning.rainAbove, point->rotation());
            if (copy) {
                copy->SetActive(true);
                rainedKolos.emplace_back(copy->GetComponent<Kolo>());
            }
        }
        co_await engine::WaitForSeconds{kTuning.rainInterval};
    }
}

// stepIndex has already moved on when the player answers a hint. The jump hint of place 0 is
// answered while it is 1, so Up is compared with lanePlace, and Left, asked for at place 1, with
// meterPlace.
void TrainingManager::OnSwipe(SwipeDirection direction) {
    const bool learnedJump = direction == SwipeDirection::Up && stepIndex == kTuning.lanePlace;
    const bool learnedLane = direction == SwipeDirection::Left && stepIndex == kTuning.meterPlace;
    if (!learnedJump && !learnedLane) return;
    if (TrainingUIAnimationManager* overlay = hintOverlay.get()) overlay->StopHint();
}

// Ends the faster filling; boneCollected then keeps the meter place from bringing it back.
// boneTapHintDone stays as Setup read it, so a later bone in the same scene can open the panel
// again.
void TrainingManager::OnBoneCollected() {
    if (KoloMeter* meter = koloMeter.get()) meter->koloIncrement = savedKoloIncrement;
    boneCollected = true;
    if (!boneTapHintDone) ShowPanel(kThrowPhrase);
}

// The stopped routines can no longer clear their own flags, so that is done here. Drops and
// increment are restored too, because FinishTraining does not run on this path.
void TrainingManager::OnRunQuit() {
    stopped = true;
    StopAllRoutines();
    spawning = false;
    crashed = false;
    koloRainActive = false;
    if (PowerUpSpawner* drops = powerUpSpawner.get()) drops->SetPaused(false);
    if (KoloMeter* meter = koloMeter.get()) meter->koloIncrement = savedKoloIncrement;
}

// The Ref is passed by value, so the coroutine frame holds its own handle and can test it after
// the waits; a plain reference could outlast its obstacle.
engine::Routine TrainingManager::OnObstacleHit(TrainingObstalce& obstacle) {
    return CrashRoutine(engine::Ref<TrainingObstalce>(&obstacle));
}

engine::Routine TrainingManager::CrashRoutine(engine::Ref<TrainingObstalce> hitObstacle) {
    GameManager* runManager = GameManager::instance.get();
    Level1GameManager* driver = levelGameManager.get();
    PlayerMovement* movement = playerMovement.get();
    ++crashCount;

    // While this is set, obstacles ignore the runner, so a second contact cannot rewind the course
    // twice.
    crashed = true;
    koloRainActive = false;
    boneCollected = false;
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) {
        audio->StopRunLoop();
        audio->PlayCrashSound();
    }
    if (runManager) runManager->NotifyTrainingStep();
    if (TovrinDustParticleController* dust = dustParticles.get()) dust->gameObject()->SetActive(false);
    if (TovrinAnimationManager* animation = tovrinAnimation.get()) {
        animation->SetCollision(true);
        animation->SetIsDead(true);
    }
    if (movement) movement->SetTrainingLock(true);
    if (runManager) {
        // Read before SetSpeed(0), so that the restart has a speed to go back to: a run at 12
        // stops at 0 and starts again at 12.
        savedSpeed = runManager->runSpeed;
        if (driver) driver->SetSpeed(0);
        runManager->NotifySpeedChanged();
    }
    if (driver) driver->mHoldSpeed = true;
    if (TrainingUIAnimationManager* overlay = hintOverlay.get()) overlay->StopHint();
    co_await engine::WaitForSeconds{kTuning.crashStill};

    if (BlackPanelAnimationManager* black = blackPanel.get()) {
        black->gameObject()->SetActive(true);
        black->FadeBlack();
    }
    // Tested before the rewind below, so it covers crashes where place 0 or 1 was the last one
    // made; at stepIndex 3 the rained Kolo stay.
    if (stepIndex <= kTuning.meterPlace) {
        for (const engine::Ref<Kolo>& rained : rainedKolos) {
            Kolo* kolo = rained.get();
            // One already collected or put away by the recycler is left to it.
            if (kolo && kolo->gameObject()->activeSelf()) engine::Destroy(kolo->gameObject());
        }
    }
    // Repeats the last place made: 2 becomes 1 and the lane lesson comes again. It stops at 0
    // because a negative index would pass the size check in SpawnNextStep and reach outside the
    // list.
    stepIndex = stepIndex > 0 ? stepIndex - 1 : 0;
    co_await engine::WaitForSeconds{kTuning.crashDark};

    if (TrainingObstalce* obstacle = hitObstacle.get()) {
        // The Mover leaves the run-started list before its object is destroyed, so the run manager
        // does not keep a listener that is gone.
        if (Mover* mover = obstacle->GetComponent<Mover>(); mover && runManager) {
            runManager->RemoveRunStartedListener(mover);
        }
        engine::Destroy(obstacle->gameObject());
    }
    if (TovrinAnimationManager* animation = tovrinAnimation.get()) animation->SetIsDead(false);
    if (movement) movement->SetTrainingLock(false);
    if (TovrinDustParticleController* dust = dustParticles.get()) dust->gameObject()->SetActive(true);
    if (BlackPanelAnimationManager* black = blackPanel.get()) black->gameObject()->SetActive(false);
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayRunLoop();
    if (TovrinAnimationManager* animation = tovrinAnimation.get()) animation->TriggerRollDown();
    // The speed is set before the notice, as at the stop, so listeners that read it find the new
    // value.
    if (driver) driver->SetSpeed(savedSpeed);
    if (runManager) runManager->NotifySpeedChanged();
    if (driver) driver->mHoldSpeed = false;
    // Must come before the resume: a loop that still saw this flag at its check would end after
    // one place.
    crashed = false;
    StartTraining();
}

// Undoes what the course changed (paused drops, spawn-point object, meter increment, harmless
// bumps) before it starts a level, so that play does not begin with tutorial settings.
void TrainingManager::FinishTraining() {
    StopAllRoutines();
    spawning = false;
    if (PowerUpSpawner* drops = powerUpSpawner.get()) drops->SetPaused(false);
    if (engine::GameObject* spawner = spawnPointObject.get()) spawner->SetActive(true);
    if (KoloMeter* meter = koloMeter.get()) meter->koloIncrement = savedKoloIncrement;
    crashed = false;
    koloRainActive = false;
    trainingDone = true;
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        saved->MarkTrainingFinished();
    } else {
        engine::Debug::WarnFor(*this, "no saved progress; the tutorial counts as done for this scene only");
    }
    GameManager* runManager = GameManager::instance.get();
    if (runManager) runManager->RemoveBoneCollectedListener(this);
    // Before the hand-back: the level's start may announce a run on these lists.
    if (runManager) {
        runManager->RemoveRunQuitListener(this);
        runManager->RemoveTapListener(this);
        runManager->RemoveRunStartedListener(this);
    }
    if (TrainingUIAnimationManager* overlay = hintOverlay.get()) engine::Destroy(overlay->gameObject());
    if (PlayerMovement* movement = playerMovement.get()) movement->edgeBumpHarmless = false;
    // The level manager on this object is preferred and the run manager is the fallback, with the
    // same choice: from the free runner with freeRunnerLevel 3 a free run starts at 3, otherwise
    // level 1 starts.
    if (Level1GameManager* driver = levelGameManager.get()) {
        if (startedFromFreeRunner) {
            driver->StartFreeRunner(freeRunnerLevel);
        } else {
            driver->StartLevel(1);
        }
    } else if (runManager) {
        if (startedFromFreeRunner) {
            runManager->StartFreeRunner(freeRunnerLevel);
        } else {
            runManager->StartLevel(1);
        }
    }
}

}  // namespace tovrin
