/*
 * Moves a pick-up into its lane or toward the runner and gives the derived kinds their shared
 * contact handling. Start looks up the references that the other methods use, each of which copes
 * with an empty one. Contacts pass through IsRunner and, for some kinds, IgnoresRepeat before Hide
 * makes the object ready for its next use.
 */
#include "game/powerups/PowerUp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/PowerUpAnimationManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/world/Mover.h"
#include "game/core/Tags.h"

namespace tovrin {
namespace {

struct PowerUpMotionTuning {
    engine::Vector3 homingAboveRunner{0, 5, 0};  // a homing pick-up aims this far above the runner's feet
    float homingSpeedFactor = 2;                 // homing pick-ups close in this much faster
    float laneHeight = 0;                        // height a lane pick-up settles at
};
constexpr PowerUpMotionTuning kMotion{};

}  // namespace

void PowerUp::Start() {
    // The kind's own start-up cannot rely on gameManager or mover yet, as both are looked up
    // below.
    StartKind();
    gameManager = GameManager::instance;
    GameManager* manager = gameManager.get();
    if (manager) manager->AddRunEndedListener(this);
    engine::GameObject* runner = manager ? manager->player.get() : nullptr;
    playerMovement = runner ? runner->GetComponent<PlayerMovement>() : nullptr;
    playerTransform = playerMovement ? playerMovement->transform() : nullptr;
    ChooseLane();
    powerUpManager = manager ? manager->GetComponent<PowerUpManager>() : nullptr;
    body = GetComponent<engine::Rigidbody>();
    animationManager = GetComponent<PowerUpAnimationManager>();
    mover = GetComponent<Mover>();
}

void PowerUp::OnEnable() {
    Mover* m = mover.get();
    // Start sets mover, so an enabling before that changes nothing here.
    if (m && GameManager::GetRunState() == GameManager::RUNNING) m->SetMoving(true);
}

void PowerUp::ChooseLane() {
    // Range has to leave out its upper bound: the index is not checked, and kLaneCount itself
    // would lie past the array.
    laneX = laneXPositions[static_cast<std::size_t>(engine::Random::Range(0, LaneLayout::kLaneCount))];
}

void PowerUp::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 position = t->position();
    const float dt = engine::Time::deltaTime();
    if (homing) {
        if (const engine::Transform* runner = playerTransform.get()) {
            targetPosition = runner->position() + kMotion.homingAboveRunner;
        }
        // At speed 5 and a frame of 0.02 s the share is 2 * 5 * 0.02, so a fifth of the gap closes
        // in that frame.
        t->position(engine::Vector3::Lerp(position, targetPosition, kMotion.homingSpeedFactor * moveSpeed * dt));
        if (Mover* m = mover.get()) m->SetMoving(false);
        return;
    }
    // Taking z from the current position leaves the travel along the track to the mover; this
    // motion changes just x and y.
    targetPosition = {laneX, kMotion.laneHeight, position.z};
    t->position(engine::Vector3::Lerp(position, targetPosition, moveSpeed * dt));
}

void PowerUp::OnRunEnded() {
    engine::Time::timeScale(1);
    if (PowerUpManager* manager = powerUpManager.get()) manager->dashActive = false;
    Hide();
}

void PowerUp::Hide() {
    // Clearing the mark here lets a pooled pick-up be collected again; until then IgnoresRepeat
    // relies on the object being inactive.
    collected = false;
    gameObject()->SetActive(false);
    if (destroyWhenHidden) engine::Destroy(gameObject());
}

void PowerUp::PlayPickupSound() {
    WorldAudioManager* audio = WorldAudioManager::Instance();
    if (!audio) return;
    if (homing) {
        audio->PlayPowerUpPickupSound();
    } else {
        audio->PlayPowerUpPickupSound2();
    }
}

// The tag is read from the collider's own object, so a collider on a child needs the tag itself.
bool PowerUp::IsRunner(const engine::Collider& other) { return other.gameObject()->CompareTag(tags::kTovrin); }

bool PowerUp::IgnoresRepeat() {
    if (collected || !gameObject()->activeInHierarchy()) return true;
    // The test also sets the mark, so one contact may ask only once: a second call for it would
    // answer true.
    collected = true;
    return false;
}

void PowerUp::StopMoving() {
    if (Mover* m = mover.get()) m->SetMoving(false);
    if (engine::Rigidbody* b = body.get()) b->velocity(engine::Vector3::zero());
}

}  // namespace tovrin
