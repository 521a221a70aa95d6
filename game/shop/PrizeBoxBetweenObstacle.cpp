/*
 * Lays out one track segment when it starts. Start derives a spacing from the run speed, draws up
 * to two obstacles from the list, activates them one spacing apart along z, and puts the prize box
 * halfway between. The run speed is read only there, so later speed changes do not move anything
 * already placed.
 */
#include "game/shop/PrizeBoxBetweenObstacle.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/shop/PrizeBox.h"
#include "game/track/Obstacle.h"

namespace tovrin {
namespace {

struct SpacingTuning {
    float speedDivisor = 6;
    float base = 50;
};
// At run speed 60 the gap is 60 / 6 + 50 = 60; with no manager the speed counts as 0 and the gap
// is 50.
constexpr SpacingTuning kTuning{};
constexpr int kObstaclesAround = 2;

}  // namespace

void PrizeBoxBetweenObstacle::RemapReferences(const engine::CloneMap& map) {
    for (auto& o : mObstacles) o = map.Map(o);
    map.MapAll(mPrizeBox);
}

// Two different obstacles, drawn without repetition; a short list places what it has.
void PrizeBoxBetweenObstacle::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    const GameManager* manager = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (!manager) engine::Debug::WarnFor(*this, "no run manager; the obstacles stand at the slowest spacing");
    const float speed = manager ? manager->runSpeed : 0;
    mSpacing = speed / kTuning.speedDivisor + kTuning.base;

    // Empty references are dropped before the draw, so a pick always lands on an obstacle that can
    // be placed.
    std::vector<Obstacle*> candidates;
    for (const auto& o : mObstacles) {
        if (Obstacle* obstacle = o.get()) candidates.push_back(obstacle);
    }
    if (static_cast<int>(candidates.size()) < kObstaclesAround) {
        engine::Debug::LogWarning("PrizeBoxBetweenObstacle on '" + gameObject()->name() + "': fewer than " +
                                  std::to_string(kObstaclesAround) + " obstacles; placing what there is");
    }
    const engine::Vector3 at = transform()->position();
    for (int placed = 0; placed < kObstaclesAround && !candidates.empty(); ++placed) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        engine::GameObject* chosen = candidates[pick]->gameObject();
        chosen->SetActive(true);
        chosen->transform()->position({at.x, at.y, at.z + static_cast<float>(placed) * mSpacing});
        // Moving the pick to the back and popping it keeps the remaining candidates contiguous for
        // the next draw.
        std::swap(candidates[pick], candidates.back());
        candidates.pop_back();
    }
    if (PrizeBox* box = mPrizeBox.get()) {
        // With a spacing of 60 the box stands at z + 30, even if fewer than two obstacles were
        // placed.
        box->transform()->position({at.x, at.y, at.z + mSpacing - mSpacing * 0.5f});
        box->gameObject()->SetActive(true);
    }
}

}  // namespace tovrin
