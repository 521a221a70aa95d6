#pragma once
// The tunnel effect shown while the runner passes between the surface and the underground
// world. Reached through its class-wide instance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class TunnelController : public engine::Component {
public:
    // Seconds one passage through the tunnel takes; the egg dive and the return wait it.
    static inline const float TransitionTime = 1.0f;

    static TunnelController* Instance() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the tunnel effect for this many seconds of game time; a new call restarts it.
    void EnterTunnel(float seconds);
    bool IsInTunnel() const { return inTunnel; }

    // Scene value: the effect object; may be unset (then only the state is kept).
    engine::Ref<engine::GameObject> tunnelEffect;

private:
    void ExitTunnel();

    static engine::Ref<TunnelController> instance;
    bool inTunnel = false;
};

}  // namespace tovrin
