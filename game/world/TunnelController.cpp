#include "game/world/TunnelController.h"

#include "engine/core/GameObject.h"

namespace tovrin {

engine::Ref<TunnelController> TunnelController::instance;

void TunnelController::Awake() { instance = this; }

void TunnelController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void TunnelController::RemapReferences(const engine::CloneMap& map) { tunnelEffect = map.Map(tunnelEffect); }

void TunnelController::EnterTunnel(float seconds) {
    CancelInvoke(&TunnelController::ExitTunnel);
    inTunnel = true;
    if (engine::GameObject* effect = tunnelEffect.get()) effect->SetActive(true);
    Invoke(&TunnelController::ExitTunnel, seconds);
}

void TunnelController::ExitTunnel() {
    inTunnel = false;
    if (engine::GameObject* effect = tunnelEffect.get()) effect->SetActive(false);
}

}  // namespace tovrin
