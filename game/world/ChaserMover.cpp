#include "game/world/ChaserMover.h"

#include "game/core/GameManager.h"

namespace tovrin {
namespace {

struct ChaserTuning {
    float closeWindowSeconds;  // how long the chaser stays close after a bump
};
constexpr ChaserTuning kTuning{5.0f};

}  // namespace

void ChaserMover::Start() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->AddRunStartedListener(this);
    gm->AddRunEndedListener(this);
    gm->AddSpeedChangedListener(this);
}

// The chase itself (approach, run-end pose) comes with the scenery; the close window is
// all the runner depends on.
void ChaserMover::OnRunStarted() {}
void ChaserMover::OnRunEnded() {}
void ChaserMover::OnSpeedChanged(float) {}

// A copy starts with no window open: the original's routine would never close the copy's.
void ChaserMover::RemapReferences(const engine::CloneMap&) {
    isClose = false;
    closeWindowRoutine.Clear();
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
