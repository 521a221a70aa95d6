#pragma once
// The runner's lane movement. The tutorial-rewind event is declared here; the movement
// itself does not listen to it.
//
// The runner never moves forward: movers carry the world toward it. It changes lane
// sideways, jumps, dives and slides, glides with the feather (steered by tilt while the
// glide area is held) and drops to an underground floor with the egg. Everything that
// moves it happens in the physics step.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"
#include "game/player/LaneLayout.h"
#include "game/player/SwipeDetector.h"
#include "game/powerups/PowerUp.h"

namespace engine {
class Button;
class CharacterController;
class Collider;
}  // namespace engine

namespace tovrin {

class CameraShake;
class ChaserMover;
class GameManager;
class Mover;
class PowerUpManager;
class SimpleTouchAreaButton;
class TovrinAnimationManager;
class UndergroundKoloSpawner;

class ITrainingStepListener {
public:
    virtual ~ITrainingStepListener() = default;
    virtual void OnTrainingStep() = 0;
};

// Side limits of the glide drift.
struct Boundary {
    float xMin = 0;
    float xMax = 0;
};

class PlayerMovement : public engine::Component,
                       public ISwipeListener,
                       public IRunStartedListener,
                       public IRunEndedListener,
                       public IFeatherCollectedListener,
                       public IEggCollectedListener,
                       public IGamePausedListener,
                       public IGameResumedListener {
public:
    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void OnSwipe(SwipeDirection direction) override;
    void OnRunStarted() override;
    void OnRunEnded() override;
    void OnFeatherCollected() override;
    void OnEggCollected() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

    // Ground contact, or below the ground line (the underground one while the egg runs).
    bool IsGrounded();
    void PhysicsStep();
    void ChangeLane(SwipeDirection direction);
    void JumpOrDive(SwipeDirection direction);
    // The smoothed device tilt, -2..2; it moves toward the present tilt on each read.
    float ReadTilt();

    void SetTrainingLock(bool on) { trainingLock = on; }
    int GetLane() const { return laneIndex; }
    void StopListeningForSwipes();
    void ListenForSwipes();
    void ShowCollision();

    // Scene values.
    float jumpVelocity = 120.0f;      // upward speed of a jump
    float gravity = 300.0f;           // normal fall
    float glideGravity = 15.0f;       // while gliding and descending
    float diveGravity = 2000.0f;      // after a down swipe
    float featherJumpBoost = 30.0f;   // the feather's air jump rises this much faster
    float slideTime = 1.0f;           // seconds the slide collider stays off
    float undergroundFloorY = -225.069f;
    // Left at 0, the next four move nothing.
    float moveScale = 0;
    float laneChangeSpeed = 0;  // per second, toward the lane centre
    float glideSideSpeed = 0;   // sideways drift per unit of tilt
    float tiltSmoothing = 0;    // per second, toward the present tilt
    float rollSmoothing = 1;    // per second, toward the roll target
    float tiltRollAngle = 20;   // degrees of body roll per unit of tilt
    float laneSpacing = LaneLayout::kLaneSpacing;
    // The glide drifts at most half a lane past the outer lane centres.
    Boundary boundary{LaneLayout::LaneX(LaneLayout::kLeftLane) - 0.5f * LaneLayout::kLaneSpacing,
                      LaneLayout::LaneX(LaneLayout::kRightLane) + 0.5f * LaneLayout::kLaneSpacing};
    // Set by the tutorial: an edge bump never ends the run.
    bool edgeBumpHarmless = false;

    // References the scene sets.
    engine::Ref<CameraShake> cameraShake;
    engine::Ref<engine::Collider> slideCollider;
    engine::Ref<Mover> undergroundMover;
    engine::Ref<UndergroundKoloSpawner> undergroundKoloSpawner;
    engine::Ref<Mover> surfaceMover;
    engine::Ref<engine::Button> glideButton;
    engine::Ref<SimpleTouchAreaButton> glideTouchArea;
    // Set by the level driver whenever it sets up a level.
    engine::Ref<ChaserMover> chaser;

    // State.
    // The runner's velocity: x the glide drift, y the vertical speed.
    engine::Vector3 moveDirection;
    float currentGravity = 0;
    bool featherJumpUsed = false;
    bool belowGroundLine = true;
    int laneIndex = 1;
    float smoothedTilt = 0;
    float targetX = 0;
    engine::RoutineHandle slideRoutine;
    bool featherActive = false;
    engine::RoutineHandle featherRoutine;
    engine::RoutineHandle eggReturnRoutine;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<GameManager> gameManager;
    engine::Ref<PowerUpManager> powerUpManager;
    engine::Ref<TovrinAnimationManager> animationManager;
    bool isGliding = false;
    bool runActive = false;
    bool trainingLock = false;
    int airUpSwipes = 0;
    bool airSwipeCounting = true;
    // From the level driver's game over to its revive.
    bool runOver = false;

    // Where the runner comes back up after the egg, while a return is pending.
    const engine::Vector3& pendingReturnPosition() const { return returnPosition; }

private:
    bool GlideAreaPressed() const;
    void EdgeBump(bool rightSide);
    void LaneLeft();
    void LaneRight();
    void Jump();
    void TryFeatherAirJump(SwipeDirection direction);
    void SnapLaneToGlide();
    void GlideStep();
    void EaseRoll(const engine::Quaternion& target);
    void ShowGlideButton(bool shown);
    bool EggActive() const;

    engine::Routine SlideRoutine();
    engine::Routine FeatherRoutine();
    engine::Routine EggDiveRoutine();
    engine::Routine EggReturnRoutine(engine::Vector3 returnTo);

    bool listeningForSwipes = false;
    engine::LogOnce noSlideColliderLog;
    engine::Vector3 returnPosition;
};

}  // namespace tovrin
