/*
 * Flies a pigeon by closing a share of the remaining gap to a goal object each frame, while a
 * routine lowers a blend shape weight and triggers drive the animator. StartFlight sets isFlying,
 * which Update waits for; Update then moves the transform until it counts as arrived, and
 * hasArrived halts it. The run's end clears hasArrived and switches the goal, so the same step
 * carries the pigeon on to the second point.
 */
#include "game/world/PigeonAnimationManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GameManager.h"

namespace tovrin {
namespace {

struct PigeonTuning {
    // With flightSpeed 0.5 and a frame of 0.02 s the share is 0.5 * 4 * 0.02 = 0.04 of the gap
    // still left, so the pigeon slows as it gets near.
    float positionRate = 4.0f;       // fraction of the way per second per unit of flightSpeed
    float rotationRate = 10.0f;      // likewise for the turn toward the goal's rotation
    float arrivalDistance = 1.0f;    // of the two distances from the origin
    float fadeWait = 0.01f;          // game seconds between two fade steps
    int fadedShape = 0;
};
constexpr PigeonTuning kTuning{};

}  // namespace

// The first call builds the controller and later calls share it. The trigger names have to match
// the strings hashed into the ids in the header.
std::shared_ptr<const engine::AnimatorController> PigeonAnimationManager::PigeonStates() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Pigeon");
        c->AddTrigger("StartFlying");
        c->AddTrigger("ReachDestination");
        c->AddTrigger("DropPowerUp");
        c->AddState("Perched", 1.0f, true);
        c->AddState("Flying", 0.5f, true);
        c->AddState("Hovering", 0.8f, true);
        c->AddState("Dropping", 0.4f);
        c->AddTransition("Perched", "Flying").If("StartFlying");
        c->AddTransition("Flying", "Hovering").If("ReachDestination");
        // A drop can interrupt any state, and Dropping leads to Hovering even if it began in
        // Flying; the movement in Update does not depend on the animation state.
        c->AddAnyStateTransition("Dropping").If("DropPowerUp");
        c->AddTransition("Dropping", "Hovering").ExitTime(1);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void PigeonAnimationManager::Start() { Setup(); }

void PigeonAnimationManager::Setup() {
    animator = GetComponent<engine::Animator>();
    gameManager = GameManager::instance.get();
    if (GameManager* gm = gameManager.get()) {
        gm->AddRunEndedListener(this);
    } else {
        engine::Debug::LogWarning("PigeonAnimationManager on " + gameObject()->name() +
                                  ": no run manager; the pigeon does not hear the run end");
    }
}

// A copy is a pigeon of its own: its mesh and goals map with it, its flight has not begun.
void PigeonAnimationManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(skinnedMesh, destination, runEndDestination, animator);
}

void PigeonAnimationManager::StartFlight() {
    // Comes first so that the animator is already there for the trigger below when no frame has
    // run yet.
    Setup();
    isFlying = true;
    StartRoutine(NewFadeRoutine());
    if (engine::Animator* a = animator.get()) a->SetTrigger(startFlyingId);
}

void PigeonAnimationManager::TriggerDropPowerUp() {
    if (engine::Animator* a = animator.get()) a->SetTrigger(dropPowerUpId);
}

void PigeonAnimationManager::OnRunEnded() {
    runEnded = true;
    // Lets a pigeon that had reached its first goal move again; isFlying is left alone, so a
    // perched one stays perched.
    hasArrived = false;
}

void PigeonAnimationManager::Update() {
    if (hasArrived || !isFlying) return;
    const engine::GameObject* goal = (runEnded ? runEndDestination : destination).get();
    if (!goal) {
        if (!goalMissingReported) {
            engine::Debug::LogWarning("PigeonAnimationManager on " + gameObject()->name() + ": no " +
                                      (runEnded ? "runEndDestination" : "destination") + "; the pigeon hovers");
            goalMissingReported = true;
        }
        // hasArrived stays false here, so a goal set later is taken up on the next frame.
        return;
    }
    const engine::Vector3 target = goal->transform()->position();
    const engine::Quaternion turn = goal->transform()->rotation();
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    t->position(engine::Vector3::Lerp(t->position(), target, flightSpeed * kTuning.positionRate * dt));
    t->rotation(engine::Quaternion::Lerp(t->rotation(), turn, flightSpeed * kTuning.rotationRate * dt));
    // Distances from the origin, not between the two points: a pigeon as far out as its goal
    // counts as there.
    if (std::fabs(t->position().Magnitude() - target.Magnitude()) < kTuning.arrivalDistance) {
        hasArrived = true;
        if (engine::Animator* a = animator.get()) a->SetTrigger(reachDestinationId);
    }
}

// The weight is written before it is lowered: from 100 in steps of 1 the mesh gets 100, 99 and so
// on to 0, 101 writes, and the -1 that ends the loop never reaches it.
engine::Routine PigeonAnimationManager::FadeRoutine() {
    while (!(fadeWeight < 0)) {
        if (engine::SkinnedMeshRenderer* mesh = skinnedMesh.get()) mesh->SetBlendShapeWeight(kTuning.fadedShape, fadeWeight);
        fadeWeight -= fadeStep;
        co_await engine::WaitForSeconds{kTuning.fadeWait};
    }
}

}  // namespace tovrin
