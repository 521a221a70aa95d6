#pragma once
// A pigeon over the track. When a run is set up it takes off toward its point in the scene,
// fading blend shape 0 of its mesh out; it plays its drop animation at every timed power-up
// drop, and when the run ends it flies on to a second point.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace tovrin {

class GameManager;

class PigeonAnimationManager : public engine::Component, public IRunEndedListener {
public:
    // Trigger ids, computed once from their fixed names.
    static inline const int dropPowerUpId = engine::Animator::StringToHash("DropPowerUp");
    static inline const int reachDestinationId = engine::Animator::StringToHash("ReachDestination");
    static inline const int startFlyingId = engine::Animator::StringToHash("StartFlying");

    // The pigeon's state machine with the three triggers, for the scene builder. Built once.
    static std::shared_ptr<const engine::AnimatorController> PigeonStates();

    void Start() override;
    // The flight step.
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Takes the animator and the run manager and joins the run-ended list; a flight may start
    // before the first frame, so StartFlight runs it too.
    void Setup();
    void StartFlight();
    // Whatever the flight is doing.
    void TriggerDropPowerUp();
    // A pigeon in flight turns toward runEndDestination; one that never took off stays put.
    void OnRunEnded() override;
    engine::Routine NewFadeRoutine() { return FadeRoutine(); }

    bool IsFlying() const { return isFlying; }
    bool HasArrived() const { return hasArrived; }

    // References the scene sets.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    engine::Ref<engine::GameObject> destination;
    engine::Ref<engine::GameObject> runEndDestination;
    // Scene value: how quickly the pigeon closes on its goal.
    float flightSpeed = 0;

private:
    engine::Routine FadeRoutine();

    engine::Ref<engine::Animator> animator;
    bool runEnded = false;
    bool isFlying = false;
    bool hasArrived = false;
    // Never restored: a second flight does not fade again.
    float fadeWeight = 100;
    float fadeStep = 1;
    engine::Ref<GameManager> gameManager;
    bool goalMissingReported = false;
};

}  // namespace tovrin
