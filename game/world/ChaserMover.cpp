#include "game/world/ChaserMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/track/Obstacle.h"

namespace tovrin {
namespace {

struct ChaserTuning {
    float closeWindowSeconds = 5.0f;  // game seconds the chaser stays close after a bump
};
constexpr ChaserTuning kTuning{};

}  // namespace

void ChaserMover::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    body = GetComponent<engine::Rigidbody>();
    GameManager* gm = gameManager.get();
    if (!gm) {
        engine::Debug::LogWarning("ChaserMover on " + gameObject()->name() +
                                  ": no run manager on the \"GameController\" object; it hears no run event");
        return;
    }
    gm->AddSpeedChangedListener(this);
    gm->AddRunStartedListener(this);
    gm->AddRunEndedListener(this);
}

// The level driver destroys the other levels' chasers at level start; they must not be told
// of that run.
void ChaserMover::OnDestroy() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    gm->RemoveSpeedChangedListener(this);
    gm->RemoveRunStartedListener(this);
    gm->RemoveRunEndedListener(this);
}

// A copy starts with no window open (the original's routine would never close the copy's)
// and joins the lists at its own first frame.
void ChaserMover::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(body);
    gameManager = nullptr;
    isClose = false;
    closeWindowRoutine.Clear();
}

void ChaserMover::OnRunStarted() {}

void ChaserMover::OnRunEnded() { isRunOver = true; }

void ChaserMover::OnSpeedChanged(float value) {
    if (value != 0) speed = value;
}

void ChaserMover::FixedUpdate() {
    if (isMoving && speed != 0) {
        transform()->Translate(engine::Vector3::forward() * (speed * engine::Time::fixedDeltaTime()),
                               engine::Space::Self);
    } else if (engine::Rigidbody* b = body.get()) {
        b->velocity(engine::Vector3::zero());
    }
}

void ChaserMover::OnTriggerEnter(engine::Collider& other) {
    if (!isRunOver) return;
    engine::GameObject* touched = other.gameObject();
    Obstacle* obstacle = nullptr;
    if (touched->CompareTag(tags::kObstacle)) {
        obstacle = touched->GetComponent<Obstacle>();
    } else if (touched->CompareTag(tags::kFallingObstacles)) {
        // A falling part sits below the obstacle it belongs to.
        obstacle = touched->GetComponentInParent<Obstacle>();
    }
    if (obstacle) obstacle->DestroyObstacle();
}

void ChaserMover::BeginCloseWindow() {
    if (isClose) return;
    closeWindowRoutine = StartRoutine(CloseWindowRoutine());
}

engine::Routine ChaserMover::CloseWindowRoutine() {
    isClose = true;
    co_await engine::WaitForSeconds{kTuning.closeWindowSeconds};
    isClose = false;
}

}  // namespace tovrin
