#pragma once
// The first-run tutorial: a scripted course of training obstacles placed one at a time,
// with hints, Kolo rain to teach the meter, and a crash that fades to black and rewinds one
// place. At its end the tutorial is stored as done and the level it came from starts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"
#include "game/hud/IInfoPanelClosedListener.h"
#include "game/player/SwipeDetector.h"
#include "game/powerups/PowerUp.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tovrin {

class BlackPanelAnimationManager;
class InformationPanelManager;
class Kolo;
class KoloMeter;
class Level1GameManager;
class PlayerMovement;
class PowerUpSpawner;
class TovrinAnimationManager;
class TovrinDustParticleController;
class TrainingObstalce;
class TrainingUIAnimationManager;

class TrainingManager : public engine::Component,
                        public IRunQuitListener,
                        public IBoneCollectedListener,
                        public ITapListener,
                        public ISwipeListener,
                        public IRunStartedListener,
                        public IInfoPanelClosedListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // A step begins: the runner stands still and edge bumps cannot end the run.
    void BeginStep();
    // The hint is over: the runner moves again; bumps stay harmless until the step ends.
    void ReleaseRunner();
    void EndStep();

    bool IsTrainingDone() const;
    // Starts or resumes the course; the caller has already announced the run and its speed.
    void StartTraining();
    // The routine the hit obstacle starts on this manager.
    engine::Routine OnObstacleHit(TrainingObstalce& obstacle);

    void OnSwipe(SwipeDirection direction) override;
    void OnBoneCollected() override;
    void OnRunQuit() override;
    void OnTap(int) override {}
    void OnRunStarted() override {}
    void OnInfoPanelClosed() override {}

    // For the tally: the places made (rewound ones again) and the crashes of this scene.
    int PlacesMade() const { return placesMade; }
    int CrashCount() const { return crashCount; }
    // Under way: started and not yet finished.
    bool IsRunning() const { return listenersRegistered && !trainingDone && !stopped; }
    bool IsCrashed() const { return crashed; }
    int StepIndex() const { return stepIndex; }

    // Scene values.
    std::vector<engine::Ref<TrainingObstalce>> trainingObstacles;
    engine::Ref<engine::Transform> spawnPoint;
    float spawnInterval = 3;
    engine::Ref<Kolo> koloTemplate;
    engine::Ref<KoloMeter> koloMeter;
    engine::Ref<PowerUpSpawner> powerUpSpawner;
    engine::Ref<engine::GameObject> player;
    engine::Ref<TovrinDustParticleController> dustParticles;
    engine::Ref<BlackPanelAnimationManager> blackPanel;
    engine::Ref<TrainingUIAnimationManager> hintOverlay;
    engine::Ref<InformationPanelManager> infoPanel;
    // Optional: taken from `player` when unset.
    engine::Ref<PlayerMovement> playerMovement;

    // Set by the free-runner mode: the tutorial then hands back to a free run there.
    bool startedFromFreeRunner = false;
    int freeRunnerLevel = 1;

private:
    void Setup();
    void SpawnNextStep();
    void FinishTraining();
    void ShowPanel(const char* phraseKey);
    engine::Routine SpawnLoop();
    engine::Routine KoloRain();
    engine::Routine CrashRoutine(engine::Ref<TrainingObstalce> hitObstacle);

    engine::Ref<Level1GameManager> levelGameManager;
    engine::Ref<TovrinAnimationManager> tovrinAnimation;
    engine::Ref<engine::GameObject> spawnPointObject;
    std::vector<engine::Ref<Kolo>> rainedKolos;

    int stepIndex = 0;
    bool trainingDone = false;
    bool listenersRegistered = false;
    bool spawning = false;
    bool crashed = false;
    bool stopped = false;
    bool koloRainActive = false;
    bool boneCollected = false;
    bool boneTapHintDone = false;
    bool setUp = false;
    float savedKoloIncrement = 0;
    float savedSpeed = 0;
    int placesMade = 0;
    int crashCount = 0;
};

}  // namespace tovrin
