#include "game/world/DeactivateByTime.h"

#include "engine/core/GameObject.h"

namespace tovrin {

// Hiding the object stops the wait with it, so a later show starts a full one.
engine::Routine DeactivateByTime::DeactivateRoutine() {
    co_await engine::WaitForSeconds{delay};
    gameObject()->SetActive(false);
}

}  // namespace tovrin
