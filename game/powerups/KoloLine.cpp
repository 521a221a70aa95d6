#include "game/powerups/KoloLine.h"

#include "engine/core/GameObject.h"
#include "game/powerups/Kolo.h"

namespace tovrin {

void KoloLine::OnEnable() {
    // The first showing with its coins records their places.
    if (slots.size() != coins.size()) {
        slots.clear();
        for (const auto& ref : coins) slots.push_back(ref ? ref->transform()->localPosition() : engine::Vector3{});
    }
    for (std::size_t i = 0; i < coins.size() && i < slots.size(); ++i) {
        Kolo* coin = coins[i].get();
        if (!coin) continue;
        coin->transform()->localPosition(slots[i]);
        coin->gameObject()->SetActive(true);
    }
}

void KoloLine::Update() {
    for (const auto& ref : coins) {
        if (const Kolo* coin = ref.get(); coin && coin->gameObject()->activeSelf()) return;
    }
    gameObject()->SetActive(false);
}

void KoloLine::RemapReferences(const engine::CloneMap& map) {
    for (auto& coin : coins) coin = map.Map(coin);
}

}  // namespace tovrin
