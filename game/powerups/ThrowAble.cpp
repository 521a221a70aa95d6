#include "game/powerups/ThrowAble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void ThrowAble::RemapReferences(const engine::CloneMap& map) { body = map.Map(body); }

void ThrowAble::OnEnable() {
    if (!speedRead_) {
        GameManager* manager = GameManager::instance.get();
        if (PowerUpManager* powerUps = manager ? manager->GetComponent<PowerUpManager>() : nullptr) {
            forwardSpeed = powerUps->GetThrowSpeed();
            speedRead_ = true;
        }
    }
    Launch();
    // Only the first flight grows; a pooled projectile keeps the scale it reached.
    if (!grownFlightDone_) {
        scaleAtEnable_ = transform()->localScale();
        growing_ = true;
        StartRoutine(Grow());
    }
}

void ThrowAble::OnDisable() {
    if (!growing_) return;
    growing_ = false;
    if (flightSeconds > 0) {
        grownFlightDone_ = true;
    } else {
        transform()->localScale(scaleAtEnable_);
    }
}

// Every throw starts level; only the forward speed carries over.
void ThrowAble::Launch() {
    flightSeconds = 0;
    if (!body) body = GetComponent<engine::Rigidbody>();
    engine::Rigidbody* b = body.get();
    if (!b) {
        velocity = engine::Vector3(0, 0, forwardSpeed);
        return;
    }
    // The cap first, so a spin above the engine's default cap is not cut down.
    b->maxAngularVelocity(spinRate);
    b->angularVelocity({spinRate, 0, 0});
    if (b->isKinematic()) {
        velocity = engine::Vector3(0, 0, forwardSpeed);
    } else {
        b->velocity({0, 0, forwardSpeed});
    }
}

engine::Routine ThrowAble::GrowRoutine() {
    for (;;) {
        engine::Transform* t = transform();
        t->localScale(t->localScale() + engine::Vector3(growth.step, growth.step, growth.step));
        co_await engine::WaitForSeconds(growth.stepSeconds);
    }
}

void ThrowAble::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Rigidbody* b = body.get();
    engine::Transform* t = transform();
    if (b && !b->isKinematic()) {
        const engine::Vector3 v = b->velocity();
        b->velocity({0, v.y - fallStep, forwardSpeed});
    } else {
        velocity = engine::Vector3(0, velocity.y - fallStep, forwardSpeed);
        t->position(t->position() + t->rotation() * (velocity * dt));
    }
    // A miss would otherwise fly on for good and keep its pool growing.
    flightSeconds += dt;
    if (flightSeconds >= retirement.flightSeconds || t->position().y < retirement.floorY) {
        gameObject()->SetActive(false);
    }
}

}  // namespace tovrin
