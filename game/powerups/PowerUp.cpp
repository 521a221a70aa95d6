#include "game/powerups/PowerUp.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void PowerUp::Hide() {
    attracted = false;
    gameObject()->SetActive(false);
}

}  // namespace tovrin
