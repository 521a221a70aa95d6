/*
 * Registers one component for four run events and turns each on/off value into the active state of
 * one effect object. It keeps no state of its own between events, so each effect shows whatever
 * the last event said.
 */
#include "game/powerups/PowerUpParticles.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace tovrin {
namespace {

// An unset or vanished effect is skipped, so a scene may leave out any of the three.
void Show(const engine::Ref<engine::GameObject>& effect, bool on) {
    if (engine::GameObject* e = effect.get()) e->SetActive(on);
}

}  // namespace

void PowerUpParticles::Start() {
    gameManager = GameManager::instance;
    GameManager* manager = gameManager.get();
    // With no run manager nothing is registered, and the effects stay as the scene left them.
    if (!manager) return;
    manager->AddShieldStateListener(this);
    manager->AddMagnetStateListener(this);
    manager->AddRunEndedListener(this);
    manager->AddDashStateListener(this);
}

void PowerUpParticles::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(shieldEffect, magnetEffect, dashEffect);
}

void PowerUpParticles::OnShieldStateChanged(bool on) { Show(shieldEffect, on); }
void PowerUpParticles::OnMagnetStateChanged(bool on) { Show(magnetEffect, on); }
void PowerUpParticles::OnDashStateChanged(bool on) { Show(dashEffect, on); }

void PowerUpParticles::OnRunEnded() {
    Show(shieldEffect, false);
    Show(magnetEffect, false);
    Show(dashEffect, false);
}

}  // namespace tovrin
