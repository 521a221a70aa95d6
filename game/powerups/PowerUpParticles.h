#pragma once
// Shows the shield, magnet and dash effects exactly while those power-ups run, following
// the state events; hides all three when the run ends.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"
#include "game/powerups/PowerUp.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class PowerUpParticles : public engine::Component,
                         public IShieldStateListener,
                         public IMagnetStateListener,
                         public IDashStateListener,
                         public IRunEndedListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnShieldStateChanged(bool on) override;
    void OnMagnetStateChanged(bool on) override;
    void OnDashStateChanged(bool on) override;
    void OnRunEnded() override;

    // References the scene sets; any may be unset.
    engine::Ref<engine::GameObject> shieldEffect;
    engine::Ref<engine::GameObject> magnetEffect;
    engine::Ref<engine::GameObject> dashEffect;

private:
    engine::Ref<GameManager> gameManager;
};

}  // namespace tovrin
