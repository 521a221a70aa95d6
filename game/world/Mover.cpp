#include "game/world/Mover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"

namespace tovrin {
namespace {

struct MoverTuning {
    float fixedSpeed;  // what a fixed-speed mover runs at whatever the run speed
};
constexpr MoverTuning kTuning{120.0f};

engine::Rigidbody* MovingBody(const engine::Component& c) {
    engine::Rigidbody* body = c.GetComponent<engine::Rigidbody>();
    return (body && !body->isKinematic() && body->enabled()) ? body : nullptr;
}

}  // namespace

void Mover::Start() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->AddSpeedChangedListener(this);
    gm->AddRunStartedListener(this);
    listening = true;
    if (moveWithRun && GameManager::GetRunState() == GameManager::RUNNING) {
        SetSpeed(gm->runSpeed);
        SetMoving(true);
    }
}

void Mover::OnDestroy() {
    if (!listening) return;
    if (GameManager* gm = GameManager::instance.get()) gm->RemoveSpeedChangedListener(this);
}

void Mover::OnSpeedChanged(float newSpeed) { SetSpeed(newSpeed); }

void Mover::OnRunStarted() {
    if (!moveWithRun) return;
    if (GameManager* gm = GameManager::instance.get()) SetSpeed(gm->runSpeed);
    SetMoving(true);
}

void Mover::SetSpeed(float newSpeed) {
    speed = (useFixedSpeed && newSpeed != 0) ? kTuning.fixedSpeed : newSpeed;
    if (startMoving) ApplyMotion();
}

void Mover::SetMoving(bool on) {
    startMoving = on;
    ApplyMotion();
}

float Mover::EffectiveSpeed() const {
    if (!startMoving || speed == 0) return 0;
    return speed + (useExtraSpeed ? extraSpeed : 0);
}

void Mover::ApplyMotion() {
    if (engine::Rigidbody* body = MovingBody(*this)) body->velocity(direction * -EffectiveSpeed());
}

void Mover::FixedUpdate() {
    const float s = EffectiveSpeed();
    if (s == 0 || MovingBody(*this)) return;
    transform()->Translate(direction * (-s * engine::Time::deltaTime()), engine::Space::World);
}

}  // namespace tovrin
