#include "game/shop/PrizeBoxBetweenObstacle.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/shop/PrizeBox.h"
#include "game/track/Obstacle.h"

namespace tovrin {
namespace {

constexpr int kObstaclesAround = 2;

}  // namespace

void PrizeBoxBetweenObstacle::RemapReferences(const engine::CloneMap& map) {
    for (auto& o : obstacles) o = map.Map(o);
    map.MapAll(prizeBox);
}

// Two different obstacles, drawn without repetition; a short list places what it has.
void PrizeBoxBetweenObstacle::Start() {
    std::vector<Obstacle*> candidates;
    for (const auto& o : obstacles) {
        if (Obstacle* obstacle = o.get()) candidates.push_back(obstacle);
    }
    if (static_cast<int>(candidates.size()) < kObstaclesAround) {
        engine::Debug::LogWarning("PrizeBoxBetweenObstacle on '" + gameObject()->name() + "': fewer than " +
                                  std::to_string(kObstaclesAround) + " obstacles; placing what there is");
    }
    for (int placed = 0; placed < kObstaclesAround && !candidates.empty(); ++placed) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        candidates[pick]->gameObject()->SetActive(true);
        std::swap(candidates[pick], candidates.back());
        candidates.pop_back();
    }
    if (PrizeBox* box = prizeBox.get()) box->gameObject()->SetActive(true);
}

}  // namespace tovrin
