#include "game/camera/CameraShake.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace tovrin {
namespace {

struct ShakeTuning {
    float stepInterval = 0.05f;  // seconds of game time between jolts
};
constexpr ShakeTuning kTuning{};

}  // namespace

void CameraShake::Awake() {
    if (!shakenObject) shakenObject = gameObject();
}

void CameraShake::OnEnable() {
    if (engine::GameObject* shaken = shakenObject.get()) restPosition = shaken->transform()->localPosition();
}

void CameraShake::OnDisable() {
    // Deactivation ends the routine for good; settle now so the next enable records
    // the true rest position, not a jolted one.
    if (isShaking) {
        StopRoutine(shakeRoutine);
        SettleAtRest();
    }
}

void CameraShake::RemapReferences(const engine::CloneMap& map) { map.MapAll(shakenObject); }

void CameraShake::Shake(float duration) {
    if (!(duration > 0)) {
        engine::Debug::WarnFor(*this, "shake of " + std::to_string(duration) + " s ignored");
        return;
    }
    if (!isActiveAndEnabled() || !shakenObject) return;
    remainingTime = duration;
    lastStepTime = engine::Time::time();
    // During a shake the object stands displaced: keep the rest recorded at its start.
    if (isShaking) return;
    restPosition = shakenObject->transform()->localPosition();
    // Marked before the start: the first step runs inside StartRoutine.
    isShaking = true;
    shakeRoutine = StartRoutine(ShakeRoutine());
}

void CameraShake::RequestStop() { stopRequested = true; }

engine::Routine CameraShake::ShakeRoutine() {
    stopRequested = false;
    for (;;) {
        // Time is taken off as it passes, so a shake lasts its duration at any frame rate.
        const engine::TimeStamp now = engine::Time::time();
        remainingTime -= static_cast<float>(now - lastStepTime) * decayRate;
        lastStepTime = now;
        engine::GameObject* shaken = shakenObject.get();
        if (!(remainingTime > 0) || stopRequested || !shaken) break;
        shaken->transform()->localPosition(restPosition + engine::Random::InsideUnitSphere() * amplitude);
        co_await engine::WaitForSeconds{kTuning.stepInterval};
    }
    SettleAtRest();
}

void CameraShake::SettleAtRest() {
    remainingTime = 0;
    if (engine::GameObject* shaken = shakenObject.get()) shaken->transform()->localPosition(restPosition);
    isShaking = false;
}

}  // namespace tovrin
