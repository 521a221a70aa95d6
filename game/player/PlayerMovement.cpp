/*
 * Carries out the runner's movement from a velocity, a gravity value and a target lane that the
 * input handlers set and the physics step applies. Swipes, keys and the glide area change
 * moveDirection, currentGravity, targetX and laneIndex; PhysicsStep then eases x toward the lane,
 * applies gravity and hands the velocity to the character controller. Slide, feather and egg each
 * run on timed routines, and the egg moves the transform directly instead of going through the
 * velocity. Start has to come first because it fetches the managers and the controller;
 * OnRunStarted then finds the surface mover and lets swipes through.
 */
#include "game/player/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/audio/WorldAudioManager.h"
#include "game/camera/CameraShake.h"
#include "game/core/GameManager.h"
#include "game/player/LaneLayout.h"
#include "game/player/SimpleTouchAreaButton.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/world/ChaserMover.h"
#include "game/world/Mover.h"
#include "game/world/TunnelController.h"
#include "game/world/UndergroundKoloSpawner.h"

namespace tovrin {
namespace {

// The constants nothing else sets; the scene's values sit in PlayerMovement.h.
struct MovementTuning {
    float groundLineHeight = 1.0f;  // below this height above the floor the runner counts as grounded
    float glideSnapX = 20.0f;       // a held glide area snaps to an outer lane beyond this |x|
    float tiltScale = 2.0f;         // the normalised tilt is stretched to -2..2
    float edgeBumpShakeSeconds = 1.0f;
    float surfaceGraceSeconds = 4.0f;  // after coming back up from the egg
    int airUpSwipeLimit = 5;           // counting stops after this many air up swipes
};
constexpr MovementTuning kTuning{};

// Can be null, so callers test the result before they play or stop anything.
WorldAudioManager* Audio() { return WorldAudioManager::Instance(); }

float StepTime() { return engine::Time::fixedDeltaTime(); }

}  // namespace

void PlayerMovement::Start() {
    gameManager = GameManager::instance;
    GameManager* gm = gameManager.get();
    if (gm) {
        gm->AddSwipeListener(this);
        listeningForSwipes = true;
        gm->AddRunStartedListener(this);
        gm->AddRunEndedListener(this);
        gm->AddFeatherCollectedListener(this);
        gm->AddEggCollectedListener(this);
        gm->AddGamePausedListener(this);
        gm->AddGameResumedListener(this);
        powerUpManager = gm->GetComponent<PowerUpManager>();
    } else {
        engine::Debug::LogWarning("PlayerMovement: no run manager; the runner hears no swipes or run events");
    }
    if (!powerUpManager) engine::Debug::LogWarning("PlayerMovement: no power-up manager on the run manager's object");
    animationManager = GetComponent<TovrinAnimationManager>();
    controller = GetComponent<engine::CharacterController>();
    moveDirection = engine::Vector3::zero();
    // Replaces a touch area set in the scene only when a glide button is set; without a button the
    // scene's own reference stays.
    if (engine::Button* button = glideButton.get()) glideTouchArea = button->GetComponent<SimpleTouchAreaButton>();
}

// A copy owns none of the original's routines, so it must not stop them through copied handles.
void PlayerMovement::RemapReferences(const engine::CloneMap& map) {
    // Clear only forgets the handle, while StopRoutine on a copied handle would reach into the
    // original's slide, feather or egg timing. The touch area is not in the map call below because
    // Start fetches it again from the remapped glide button.
    slideRoutine.Clear();
    featherRoutine.Clear();
    eggReturnRoutine.Clear();
    map.MapAll(cameraShake, slideCollider, undergroundMover, undergroundKoloSpawner, glideButton, chaser);
}

// ---- run events ----

void PlayerMovement::OnRunStarted() {
    runActive = true;
    if (GameManager* gm = gameManager.get()) {
        engine::GameObject* world = gm->mActiveWorld.get();
        // Looked up at each run start because it depends on which world is active then. The egg
        // routines use this reference to halt the surface and set it going again.
        surfaceMover = world ? world->GetComponent<Mover>() : nullptr;
        if (!surfaceMover) engine::Debug::LogWarning("PlayerMovement: the active world has no mover; the egg cannot stop it");
    }
    if (WorldAudioManager* audio = Audio()) audio->PlayRunLoop();
}

// From here swipes are ignored and a runner on the ground gets no more physics steps; one in the
// air keeps falling until FixedUpdate's height test fails.
void PlayerMovement::OnRunEnded() { runActive = false; }

void PlayerMovement::OnGamePaused() {
    if (WorldAudioManager* audio = Audio()) audio->StopRunLoop();
}

void PlayerMovement::OnGameResumed() {
    if (WorldAudioManager* audio = Audio()) audio->PlayRunLoop();
}

void PlayerMovement::StopListeningForSwipes() {
    if (GameManager* gm = gameManager.get()) gm->RemoveSwipeListener(this);
    listeningForSwipes = false;
}

// A second add would hand every swipe over twice (two lanes per swipe), so a revive
// without a game over before it changes nothing.
void PlayerMovement::ListenForSwipes() {
    GameManager* gm = gameManager.get();
    if (!gm || listeningForSwipes) return;
    gm->AddSwipeListener(this);
    listeningForSwipes = true;
}

void PlayerMovement::ShowCollision() {
    engine::CharacterController* c = controller.get();
    // With the character controller missing or switched off, the collision pose is not set.
    if (!c || !c->enabled()) return;
    if (TovrinAnimationManager* anim = animationManager.get()) anim->SetCollision(true);
}

// ---- ground and physics step ----

bool PlayerMovement::EggActive() const {
    const PowerUpManager* pum = powerUpManager.get();
    return pum && pum->IsEggActive();
}

bool PlayerMovement::GlideAreaPressed() const {
    const SimpleTouchAreaButton* area = glideTouchArea.get();
    return area && area->IsPressed();
}

bool PlayerMovement::IsGrounded() {
    // The line follows the egg flag, not the runner's real place. With the default floor it lies
    // at -225.069 + 1 = -224.069 while the egg is active and at 1 otherwise. The flag goes up
    // before the dive moves the runner, so during that delay a runner on the surface is grounded
    // only by controller contact.
    const float groundLine = EggActive() ? undergroundFloorY + kTuning.groundLineHeight : kTuning.groundLineHeight;
    belowGroundLine = transform()->position().y < groundLine;
    const engine::CharacterController* c = controller.get();
    return (c && c->isGrounded()) || belowGroundLine;
}

// A runner in the air always comes down, also outside runs and under the tutorial's hold.
void PlayerMovement::FixedUpdate() {
    // The height test uses the surface line even during the egg, so a runner underground is
    // stepped only while a run is active and unlocked.
    if ((runActive && !trainingLock) || transform()->position().y > kTuning.groundLineHeight) PhysicsStep();
}

// The order matters: lane and jump input come first, then the ground or air branch picks pose and
// gravity, and only then are lane easing, gravity, side limits and the final Move applied. A jump
// asked for in this step therefore already moves the runner in it.
void PlayerMovement::PhysicsStep() {
    const float dt = StepTime();
    WorldAudioManager* audio = Audio();
    TovrinAnimationManager* anim = animationManager.get();

    // Keys move one lane per step while the axis is at full deflection; they never bump.
    const float laneKey = engine::Input::GetAxis("HorizontalMovementKey");
    if (laneKey == -1.0f) {
        if (laneIndex > 0) LaneLeft();
    } else if (laneKey == 1.0f && laneIndex < 2) {
        LaneRight();
    }

    // Space jumps from anywhere, also in the air; the up arrow needs ground under the runner.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) ||
        (engine::Input::GetKeyDown(engine::KeyCode::UpArrow) && IsGrounded())) {
        Jump();
    }

    const bool pressed = GlideAreaPressed();
    // Runs after the lane keys, so while the area is held the lane follows the runner's x and
    // overrides a key press from the same step.
    if (pressed) SnapLaneToGlide();
    if (PowerUpManager* pum = powerUpManager.get()) pum->SetGliding(pressed);

    if (IsGrounded()) {
        if (audio) {
            if (!runOver) audio->PlayRunLoop();
            audio->StopSecondLoop();
        }
        if (anim) anim->ResetJumpPose();
        isGliding = false;
        ShowGlideButton(false);
        // Landing gives back the one feather jump allowed per time in the air. It also releases
        // the glide area, so a finger still resting there has to press again before the next
        // glide.
        featherJumpUsed = false;
        if (SimpleTouchAreaButton* area = glideTouchArea.get()) area->Release();
        EaseRoll(engine::Quaternion::identity());
        // One up swipe in the air is a jump saved for the landing; two or more cancel it, and the
        // count then stays until the next Jump clears it. During the dash JumpOrDive returns
        // early, so a saved jump keeps its count of 1 and fires on the first grounded step after
        // the dash.
        if (airUpSwipes == 0) {
            airSwipeCounting = true;
        } else if (airUpSwipes == 1) {
            JumpOrDive(SwipeDirection::None);  // the jump asked for in the air
        }
    } else {
        if (audio) audio->StopRunLoop();
        if (pressed) {
            GlideStep();
        } else {
            isGliding = false;
            EaseRoll(engine::Quaternion::identity());
            // Puts normal gravity back after a glide is let go, but leaves a dive alone so that a
            // down swipe in the air keeps its fast fall to the ground.
            if (currentGravity != diveGravity) currentGravity = gravity;
            if (anim) anim->SetJumpPose(true, false);
        }
    }

    // A held glide area steers by drift alone; the lanes wait until it is let go.
    if (!GlideAreaPressed()) {
        // The area is asked again instead of using the value read earlier, because a landing in
        // this step has just released it. Each step covers a share of what is left: with
        // laneChangeSpeed 10 and a step of 0.02 s, one fifth of the remaining distance.
        engine::Transform* t = transform();
        const engine::Vector3 p = t->position();
        t->position(engine::Vector3::Lerp(p, engine::Vector3(targetX, p.y, p.z), laneChangeSpeed * dt));
    }

    // No gravity is added on the ground, and a landing does not clear the vertical speed;
    // JumpOrDive zeroes it on the next grounded swipe.
    if (!IsGrounded()) moveDirection.y -= currentGravity * dt;

    const float x = transform()->position().x;
    // Only outward drift is cut. A runner already past a limit can still steer back in.
    if ((x < boundary.xMin && moveDirection.x < 0) || (x > boundary.xMax && moveDirection.x > 0)) moveDirection.x = 0;

    engine::CharacterController* c = controller.get();
    if (c && c->enabled()) c->Move(moveDirection * (dt * moveScale));
}

void PlayerMovement::EaseRoll(const engine::Quaternion& target) {
    // Moves a fraction of the remaining turn per step, so it slows down near the target. With
    // rollSmoothing 1 and a step of 0.02 s that is 2 percent each time.
    engine::Transform* t = transform();
    t->rotation(engine::Quaternion::Lerp(t->rotation(), target, StepTime() * rollSmoothing));
}

void PlayerMovement::ShowGlideButton(bool shown) {
    engine::Button* button = glideButton.get();
    // The ground branch asks for a hidden button on every step, so the state is compared first and
    // SetActive runs only on a real change.
    if (button && button->gameObject()->activeSelf() != shown) button->gameObject()->SetActive(shown);
}

// ---- swipes, lanes, edge bump ----

void PlayerMovement::OnSwipe(SwipeDirection direction) {
    // A held glide area owns the steering and a time scale of 0 means the game stands still, so a
    // swipe is dropped in both cases, not saved for later.
    if (!runActive || GlideAreaPressed() || engine::Time::timeScale() == 0) return;
    ChangeLane(direction);
    JumpOrDive(direction);
}

void PlayerMovement::LaneLeft() {
    // Target and index must change together to keep targetX at (laneIndex - 1) * laneSpacing.
    // There is no range check here; callers make sure the lane index stays within 0 to 2.
    targetX -= laneSpacing;
    laneIndex -= 1;
    if (TovrinAnimationManager* anim = animationManager.get()) anim->TriggerLeft();
    if (CameraShake* shake = cameraShake.get()) shake->RequestStop();
    if (WorldAudioManager* audio = Audio()) audio->PlayActionClip2();
}

void PlayerMovement::LaneRight() {
    targetX += laneSpacing;
    laneIndex += 1;
    if (TovrinAnimationManager* anim = animationManager.get()) anim->TriggerRight();
    if (WorldAudioManager* audio = Audio()) audio->PlayActionClip2();
}

void PlayerMovement::ChangeLane(SwipeDirection direction) {
    // Drops sideways drift left over from a glide, which Move would otherwise keep adding against
    // the easing toward the lane.
    moveDirection.x = 0;
    if (direction == SwipeDirection::Right) {
        if (laneIndex < 2) {
            LaneRight();
        } else {
            EdgeBump(true);
        }
    } else if (direction == SwipeDirection::Left) {
        if (laneIndex > 0) {
            LaneLeft();
        } else {
            EdgeBump(false);
        }
    }
}

// Without a chaser nobody can catch up, so a bump is only a bump.
void PlayerMovement::EdgeBump(bool rightSide) {
    ChaserMover* chasing = chaser.get();
    // The first bump normally only opens the chaser's close window further down. Another bump
    // while the chaser reports itself close ends the run, unless the egg is active or the tutorial
    // has made bumps harmless.
    if (chasing && chasing->IsClose() && !EggActive() && !edgeBumpHarmless) {
        if (GameManager* gm = gameManager.get()) gm->GameOver(false);
        return;
    }
    if (TovrinAnimationManager* anim = animationManager.get()) {
        if (rightSide) {
            anim->TriggerRightCollision();
        } else {
            anim->TriggerLeftCollision();
        }
    }
    if (CameraShake* shake = cameraShake.get()) shake->Shake(kTuning.edgeBumpShakeSeconds);
    if (chasing) chasing->BeginCloseWindow();
    if (WorldAudioManager* audio = Audio()) audio->PlayActionClip5();
}

// ---- jump, dive, slide ----

void PlayerMovement::Jump() {
    airUpSwipes = 0;
    // Replaces the vertical speed, so an earlier fall does not weaken the jump. With the defaults
    // the rise lasts about 120 / 300 = 0.4 s once gravity applies.
    moveDirection.y = jumpVelocity;
    currentGravity = gravity;
    if (TovrinAnimationManager* anim = animationManager.get()) anim->SetJumpPose(true, false);
    if (WorldAudioManager* audio = Audio()) audio->PlayActionClip4();
}

// The dash runs the game at double speed, too fast to jump or dive safely.
void PlayerMovement::JumpOrDive(SwipeDirection direction) {
    if (engine::Time::timeScale() > 1) return;
    if (IsGrounded()) {
        moveDirection = transform()->TransformDirection(moveDirection);
        moveDirection.y = 0;
        // PhysicsStep calls this with None to carry out a jump saved in the air, which is why a
        // count of 1 is enough without an up swipe.
        if (direction == SwipeDirection::Up || airUpSwipes == 1) Jump();
    } else {
        // With the feather active an up swipe is meant for the air jump, so it is not counted
        // toward a jump on landing.
        if (direction == SwipeDirection::Up && airSwipeCounting && !featherActive) {
            airUpSwipes += 1;
            if (airUpSwipes == kTuning.airUpSwipeLimit) airSwipeCounting = false;
        }
        TryFeatherAirJump(direction);
    }
    if (direction != SwipeDirection::Down) return;

    currentGravity = diveGravity;
    if (TovrinAnimationManager* anim = animationManager.get()) anim->TriggerRollDown();
    if (engine::Collider* slide = slideCollider.get()) {
        slide->enabled(false);
    } else if (noSlideColliderLog.First()) {
        engine::Debug::LogWarning("PlayerMovement: no slide collider set; sliding changes no collider");
    }
    // A new down swipe restarts the slide. With slideTime 1, swipes at 0 s and 0.6 s bring the
    // collider back at 1.6 s; without the stop the first routine would switch it on at 1.0 s, in
    // the middle of the second slide.
    StopRoutine(slideRoutine);
    slideRoutine = StartRoutine(SlideRoutine());
    if (WorldAudioManager* audio = Audio()) audio->PlayActionClip2();
}

engine::Routine PlayerMovement::SlideRoutine() {
    co_await engine::WaitForSeconds{slideTime};
    if (engine::Collider* slide = slideCollider.get()) slide->enabled(true);
}

// ---- feather and glide ----

void PlayerMovement::OnFeatherCollected() {
    featherActive = true;
    if (PowerUpManager* pum = powerUpManager.get()) pum->SetFeatherActive(true);
    if (TovrinAnimationManager* anim = animationManager.get()) anim->TriggerCollectReward();
    // A second feather starts the full duration anew; the remaining time is not added on top.
    StopRoutine(featherRoutine);
    featherRoutine = StartRoutine(FeatherRoutine());
}

engine::Routine PlayerMovement::FeatherRoutine() {
    PowerUpManager* pum = powerUpManager.get();
    const float duration = pum ? pum->GetFeatherDuration() : 0.0f;
    co_await engine::WaitForSeconds{duration};
    // The glide button is left as it is, so a glide under way when the feather runs out can go on
    // until the landing hides the button.
    featherActive = false;
    if (PowerUpManager* manager = powerUpManager.get()) manager->SetFeatherActive(false);
    featherRoutine.Clear();
}

void PlayerMovement::TryFeatherAirJump(SwipeDirection direction) {
    if (!featherActive || EggActive() || direction != SwipeDirection::Up || featherJumpUsed) return;
    ShowGlideButton(true);
    // With the defaults this gives 120 + 30 = 150, a rise of about 0.5 s. Normal gravity is set as
    // well, so the jump also breaks off a dive.
    moveDirection.y = jumpVelocity + featherJumpBoost;
    currentGravity = gravity;
    featherJumpUsed = true;
    if (WorldAudioManager* audio = Audio()) audio->PlayActionClip4();
}

// The outer lanes begin at fixed x values, not at half the lane spacing.
void PlayerMovement::SnapLaneToGlide() {
    // Runs on each step of a hold, so on release the runner eases into the lane chosen here. At x
    // = -21 that is the left lane; at exactly -20 it is still the middle one.
    const float x = transform()->position().x;
    if (x < -kTuning.glideSnapX) {
        laneIndex = LaneLayout::kLeftLane;
        targetX = -laneSpacing;
    } else if (x > kTuning.glideSnapX) {
        laneIndex = LaneLayout::kRightLane;
        targetX = laneSpacing;
    } else {
        laneIndex = LaneLayout::kMiddleLane;
        targetX = 0;
    }
}

// While still rising after the feather jump only the sound and the tilt reading act.
void PlayerMovement::GlideStep() {
    if (WorldAudioManager* audio = Audio()) audio->PlaySecondLoop();
    isGliding = true;
    // Read before the early return so that the smoothing keeps up during the rise and the descent
    // starts with a current tilt.
    const float tilt = ReadTilt();
    if (moveDirection.y >= 0) return;
    // Lower gravity only slows the gain in falling speed; speed built up before the glide is kept.
    currentGravity = glideGravity;
    if (TovrinAnimationManager* anim = animationManager.get()) anim->SetJumpPose(false, true);
    EaseRoll(engine::Quaternion::Euler(0, 0, -(tilt * tiltRollAngle)));
    // A device x share of 0.5 settles at a tilt of 1, which gives a drift of glideSideSpeed and,
    // with the default angle, a roll of -20 degrees.
    moveDirection.x = tilt * glideSideSpeed;
}

float PlayerMovement::ReadTilt() {
    // Normalising leaves only the direction of the acceleration, so a hard shake counts no more
    // than a gentle tilt the same way.
    const float target = (engine::Input::acceleration().Normalized() * kTuning.tiltScale).x;
    smoothedTilt = engine::Mathf::Lerp(smoothedTilt, target, tiltSmoothing * StepTime());
    return smoothedTilt;
}

// ---- egg dive and return ----

void PlayerMovement::OnEggCollected() {
    // Set before the dive's delay, so edge bumps stop being fatal as soon as the egg is picked up.
    if (PowerUpManager* pum = powerUpManager.get()) pum->SetEggActive(true);
    StartRoutine(EggDiveRoutine());
}

engine::Routine PlayerMovement::EggDiveRoutine() {
    co_await engine::WaitForSeconds{TunnelController::switchDelay};

    // Read after the delay, so the underground world starts at the run speed of the moment of the
    // switch.
    const float speed = gameManager ? gameManager->runSpeed : 0.0f;
    if (Mover* under = undergroundMover.get()) {
        under->gameObject()->SetActive(true);
        under->SetSpeed(speed);
        under->SetMoving(true);
    } else {
        engine::Debug::LogWarning("PlayerMovement: no underground mover set; the underground world stays still");
    }
    if (UndergroundKoloSpawner* spawner = undergroundKoloSpawner.get()) {
        spawner->gameObject()->SetActive(true);
        spawner->StartSpawning();
    } else {
        engine::Debug::LogWarning("PlayerMovement: no underground Kolo spawner set; no Kolo underground");
    }
    if (Mover* surface = surfaceMover.get()) surface->SetMoving(false);

    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    // A dive while an earlier return is still pending finds the runner already underground;
    // coming back there would leave it under the running surface world.
    const engine::Vector3 returnTo = eggReturnRoutine.IsRunning() ? returnPosition : p;
    t->position(engine::Vector3(p.x, undergroundFloorY, p.z));

    // The check above has to come before this stop, because it asks whether the earlier return is
    // still running. If the first egg was taken at y = 0, a second dive starting at -225.069 keeps
    // the y = 0 position and begins a new full egg duration.
    StopRoutine(eggReturnRoutine);
    returnPosition = returnTo;
    eggReturnRoutine = StartRoutine(EggReturnRoutine(returnTo));
}

// The position is taken by value so that it lives in the coroutine's own frame; a reference to the
// dive routine's local would dangle after the first wait.
engine::Routine PlayerMovement::EggReturnRoutine(engine::Vector3 returnTo) {
    PowerUpManager* pum = powerUpManager.get();
    co_await engine::WaitForSeconds{pum ? pum->GetEggDuration() : 0.0f};

    if (PowerUpManager* manager = powerUpManager.get()) manager->SetEggActive(false);
    co_await engine::WaitForSeconds{TunnelController::switchDelay};

    // Cleared before the grace wait, not at the end, so that a dive during the grace time sees no
    // pending return and takes the runner's present surface position as its way back.
    eggReturnRoutine.Clear();
    transform()->position(returnTo);
    if (Mover* under = undergroundMover.get()) {
        under->SetMoving(false);
        under->gameObject()->SetActive(false);
    }
    if (UndergroundKoloSpawner* spawner = undergroundKoloSpawner.get()) spawner->gameObject()->SetActive(false);
    if (Mover* surface = surfaceMover.get()) {
        // The surface mover stood still during the egg, so it is given the present run speed
        // before it moves again.
        surface->SetSpeed(gameManager ? gameManager->runSpeed : 0.0f);
        surface->SetMoving(true);
    } else {
        engine::Debug::LogWarning("PlayerMovement: no surface mover; the surface world stays still after the egg");
    }
    if (PowerUpManager* manager = powerUpManager.get()) manager->SetGracePeriod(true);

    co_await engine::WaitForSeconds{kTuning.surfaceGraceSeconds};
    if (PowerUpManager* manager = powerUpManager.get()) {
        manager->SetGracePeriod(false);
        manager->SetGracePeriod(true);
    }
}

void PlayerMovement::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, slideCollider, "no slide collider: sliding changes no collider");
    engine::ReportUnset(out, undergroundMover, "no underground mover: the underground world stays still");
    engine::ReportUnset(out, undergroundKoloSpawner, "no underground Kolo spawner: no Kolo underground");
    engine::ReportUnset(out, cameraShake, "no camera shake: a hit does not shake the view");
}

}  // namespace tovrin
