/*
 * Shows the dust object while a run is on and moves it under the followed object every frame.
 * Start registers for the run's start and end and then hides the object; from there the two
 * listener calls alone switch it on and off.
 */
#include "game/player/TovrinDustParticleController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"

namespace tovrin {
namespace {

struct DustTuning {
    float groundHeight = 0.0f;  // the track's surface, wherever the runner is
};
constexpr DustTuning kTuning{};

}  // namespace

void TovrinDustParticleController::Start() {
    if (GameManager* gm = GameManager::instance.get()) {
        gm->AddRunStartedListener(this);
        gm->AddRunEndedListener(this);
    } else {
        engine::Debug::ErrorFor(*this, "no run manager; the dust stays hidden");
    }
    // Listeners stay registered while hidden, so the next run start shows it again.
    gameObject()->SetActive(false);
}

void TovrinDustParticleController::Update() {
    engine::GameObject* follow = followTarget.get();
    // Without a target the dust stays at its last position.
    if (!follow) return;
    const engine::Vector3 p = follow->transform()->position();
    // A runner at (1.5, 3, 40) puts the dust at (1.5, 0, 40).
    transform()->position({p.x, kTuning.groundHeight, p.z});
}

void TovrinDustParticleController::RemapReferences(const engine::CloneMap& map) { map.MapAll(followTarget); }

void TovrinDustParticleController::OnRunStarted() { gameObject()->SetActive(true); }

void TovrinDustParticleController::OnRunEnded() { gameObject()->SetActive(false); }

}  // namespace tovrin
