#pragma once
// Holds the run manager for the HUD. It answers Kolo-stack pick-ups with nothing and never
// registers for them, so it is never told.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class GameManager;

class HUDComponents : public engine::Component, public IKoloStackCollectedListener {
public:
    void Start() override;
    void OnKoloStackCollected(int /*amount*/) override {}

    // State.
    engine::Ref<GameManager> gameManager;
};

}  // namespace tovrin
