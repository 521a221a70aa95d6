#pragma once
// The pause button's handler. It keeps no pause state of its own: time scale 0 is paused.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class GameManager;
class PowerUpManager;

class GamePauser : public engine::Component {
public:
    void Start() override;

    // Bound to the pause button; the back key presses the same button during a run.
    void pauseButtonClicked();

private:
    void TakeReferences();

    engine::Ref<GameManager> runManager;
    engine::Ref<PowerUpManager> powerUpManager;
};

}  // namespace tovrin
