#include "game/track/MixedThreeLaneChooser.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/track/Obstacle.h"

namespace tovrin {
namespace {

struct ChooserTuning {
    // Lane offsets in units of each obstacle's half width, filled in this order.
    std::array<float, 3> laneSides{-1.0f, 0.0f, 1.0f};
};
constexpr ChooserTuning kTuning{};

}  // namespace

void MixedThreeLaneChooser::RemapReferences(const engine::CloneMap& map) {
    for (auto& obstacle : obstacles) obstacle = map.Map(obstacle);
}

void MixedThreeLaneChooser::Start() {
    // Entries whose obstacle is gone (or going) cannot be placed; drawing them would leave a
    // lane empty.
    std::erase_if(obstacles, [](const engine::Ref<Obstacle>& o) { return !o || o->gameObject()->destroyPending(); });
    int n = static_cast<int>(obstacles.size());
    if (n < static_cast<int>(kTuning.laneSides.size())) {
        engine::Debug::WarnFor(*this, std::to_string(n) + " obstacles for three lanes; placing what there is");
    }
    const engine::Vector3 here = transform()->position();
    for (float side : kTuning.laneSides) {
        if (n == 0) break;
        const int i = engine::Random::Draw(0, n - 1);
        Obstacle* chosen = obstacles[static_cast<std::size_t>(i)].get();
        chosen->gameObject()->SetActive(true);
        chosen->transform()->position({side * chosen->halfWidth, here.y, here.z});
        // The last entry not yet chosen takes the chosen one's place: no entry comes twice.
        std::swap(obstacles[static_cast<std::size_t>(i)], obstacles[static_cast<std::size_t>(n - 1)]);
        --n;
    }
}

}  // namespace tovrin
