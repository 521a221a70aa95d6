#include "game/powerups/Kolo.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void Kolo::Recycle() {
    collected = false;
    gameObject()->SetActive(false);
}

}  // namespace tovrin
