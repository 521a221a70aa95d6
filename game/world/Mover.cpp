#include "game/world/Mover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace tovrin {
namespace {

struct MoverTuning {
    float fixedSpeed = 120.0f;  // what a fixed-speed mover runs at whatever the run speed
};
constexpr MoverTuning kTuning{};

}  // namespace

void Mover::Start() {
    gameManager = GameManager::instance.get();
    body = GetComponent<engine::Rigidbody>();
    RegisterListeners();
    GameManager* gm = gameManager.get();
    if (gm && startIfRunning && GameManager::GetRunState() == GameManager::RUNNING) {
        startMoving = true;
        SetSpeed(gm->runSpeed);
    }
    placement = transform();
}

void Mover::RegisterListeners() {
    gameManager = GameManager::instance.get();
    GameManager* gm = gameManager.get();
    if (!gm) {
        engine::Debug::LogWarning("Mover on " + gameObject()->name() +
                                  ": no run manager; it hears no run start and no speed change");
        return;
    }
    if (!speedListenerAdded) {
        gm->AddSpeedChangedListener(this);
        speedListenerAdded = true;
    }
    if (!runStartListenerAdded) {
        gm->AddRunStartedListener(this);
        runStartListenerAdded = true;
    }
}

void Mover::OnDestroy() {
    if (GameManager* gm = GameManager::instance.get()) {
        gm->RemoveSpeedChangedListener(this);
        gm->RemoveRunStartedListener(this);
    }
}

// A copy is a new mover: not in any list yet, and the body is its own object's.
void Mover::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(body);
    placement = nullptr;
    speedListenerAdded = false;
    runStartListenerAdded = false;
}

void Mover::OnSpeedChanged(float value) {
    if (value == 0 && addExtraSpeed) return;
    SetSpeed(value);
    if (startMoving && speed != 0) {
        ApplyVelocity();
    } else {
        StopVelocity();
    }
}

void Mover::OnRunStarted() {
    // The chaser's mover waits for its own start.
    if (!gameObject() || CompareTag(tags::kChaser)) return;
    SetMoving(true);
}

void Mover::SetSpeed(float value) {
    speed = (value != 0 && fixedSpeed) ? kTuning.fixedSpeed : value;
    if (startMoving) ApplyVelocity();
}

void Mover::SetMoving(bool moving) {
    startMoving = moving;
    if (moving && speed != 0) {
        if (!body) body = GetComponent<engine::Rigidbody>();
        ApplyVelocity();
    } else {
        StopVelocity();
    }
}

bool Mover::MovesByBody() const {
    const engine::Rigidbody* b = body.get();
    return b && !b->isKinematic();
}

void Mover::ApplyVelocity() {
    const engine::Vector3 velocity = direction * -(speed + (addExtraSpeed ? extraSpeed : 0));
    if (MovesByBody()) {
        body->velocity(velocity);
    } else {
        stepVelocity = velocity;
    }
}

void Mover::StopVelocity() {
    if (MovesByBody()) {
        body->velocity(engine::Vector3::zero());
    } else {
        stepVelocity = engine::Vector3::zero();
    }
}

// The velocity was worked out when the speed last changed: a step is one multiply and one
// shift, in the object's own axes.
void Mover::FixedUpdate() {
    if (!startMoving || !placement || MovesByBody()) return;
    placement->Translate(stepVelocity * engine::Time::fixedDeltaTime(), engine::Space::Self);
}

}  // namespace tovrin
