#pragma once
// A line of coins handed out by the pools as one object, each coin a Kolo of its own.
// Handed out again, it shows every coin in its place; once the last coin is collected
// or passed, the line goes back to its pool.
#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace tovrin {

class Kolo;

class KoloLine : public engine::Component {
public:
    static constexpr std::size_t kMaxCoins = 8;

    // The coins, held in place: the pools copy lines during a run, and a copy must not
    // take memory from the heap.
    class Coins {
    public:
        // A coin past kMaxCoins is left out (logged once).
        void emplace_back(Kolo* coin);
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        engine::Ref<Kolo>& operator[](std::size_t i) { return items_[i]; }
        const engine::Ref<Kolo>& operator[](std::size_t i) const { return items_[i]; }
        engine::Ref<Kolo>* begin() { return items_.data(); }
        engine::Ref<Kolo>* end() { return items_.data() + size_; }
        const engine::Ref<Kolo>* begin() const { return items_.data(); }
        const engine::Ref<Kolo>* end() const { return items_.data() + size_; }

    private:
        std::array<engine::Ref<Kolo>, kMaxCoins> items_{};
        std::size_t size_ = 0;
        engine::LogOnce overflowLog_;
    };

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values: the line's coins, children of its object; and how far along the track
    // (world z) the line's coins start to meet things. Only the runner, its magnet field and
    // the recycler behind it react to coins, so out beyond that the coins' colliders wait
    // switched off and cost the physics nothing.
    Coins coins;
    float meetFromZ = 120;

private:
    void SwitchColliders(bool on);

    std::array<engine::Ref<engine::Collider>, kMaxCoins> colliders{};
    bool collidersOn = true;
    // Each coin's place in the line, as built, recorded at the first showing; an attracted
    // coin leaves it.
    std::array<engine::Vector3, kMaxCoins> slots{};
    std::size_t slotCount = 0;
};

}  // namespace tovrin
