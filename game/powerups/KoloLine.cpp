/*
 * Keeps a reusable row of coins in step with its pooled object. OnEnable records the row once,
 * then puts each coin back and shows it; Update switches the colliders on when the row comes near
 * and hides the object when no coin is active. Coins, slots and colliders share one index.
 */
#include "game/powerups/KoloLine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include <string>

#include "game/powerups/Kolo.h"

namespace tovrin {

void KoloLine::Coins::emplace_back(Kolo* coin) {
    if (size_ < items_.size()) {
        items_[size_++] = coin;
    } else if (overflowLog_.First()) {
        engine::Debug::LogWarning("KoloLine: more than " + std::to_string(kMaxCoins) +
                                  " coins in one line; the others are left out");
    }
}

void KoloLine::OnEnable() {
    // The first showing with its coins records their places and colliders.
    if (slotCount != coins.size()) {
        // Later showings find the count unchanged and skip this, so a place that a coin has since
        // left is not recorded as its slot.
        slotCount = coins.size();
        for (std::size_t i = 0; i < slotCount; ++i) {
            const Kolo* coin = coins[i].get();
            slots[i] = coin ? coin->transform()->localPosition() : engine::Vector3{};
            colliders[i] = coin ? coin->GetComponent<engine::Collider>() : nullptr;
        }
    }
    // Before the coins show, so a line laid far ahead never puts them in the physics world.
    SwitchColliders(transform()->position().z < meetFromZ);
    for (std::size_t i = 0; i < slotCount; ++i) {
        Kolo* coin = coins[i].get();
        if (!coin) continue;
        coin->transform()->localPosition(slots[i]);
        coin->gameObject()->SetActive(true);
    }
}

void KoloLine::Update() {
    // The flag makes this a single switch per showing: at z 150 the colliders wait, and the first
    // frame below 120 turns them on.
    if (!collidersOn && transform()->position().z < meetFromZ) SwitchColliders(true);
    for (const auto& ref : coins) {
        if (const Kolo* coin = ref.get(); coin && coin->gameObject()->activeSelf()) return;
    }
    // Empty references count as gone, so a line without coins hides at its first Update.
    gameObject()->SetActive(false);
}

void KoloLine::SwitchColliders(bool on) {
    collidersOn = on;
    for (std::size_t i = 0; i < slotCount; ++i) {
        if (engine::Collider* c = colliders[i].get()) c->enabled(on);
    }
}

void KoloLine::RemapReferences(const engine::CloneMap& map) {
    for (auto& coin : coins) coin = map.Map(coin);
    for (auto& c : colliders) c = map.Map(c);
}

}  // namespace tovrin
