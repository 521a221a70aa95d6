/*
 * Draws one template at random when the component starts and copies it at the anchor's position
 * and rotation, or at its own when no anchor is set.
 */
#include "game/powerups/PowerUpTyre.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tovrin {

void PowerUpTyre::Start() {
    if (templates.empty()) {
        engine::Debug::LogWarning("PowerUpTyre \"" + name() + "\": no templates; it puts out nothing");
        return;
    }
    // The check above keeps this range from being empty. Indexing relies on Range leaving out its
    // upper bound: three templates must give 0, 1 or 2.
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())));
    const engine::GameObject* original = templates[pick].get();
    if (!original) {
        engine::Debug::LogWarning("PowerUpTyre \"" + name() + "\": template " + std::to_string(pick) +
                                  " is missing; it puts out nothing");
        return;
    }
    const engine::Transform* at = anchor ? anchor.get() : transform();
    engine::Instantiate(original, at->position(), at->rotation());
}

void PowerUpTyre::RemapReferences(const engine::CloneMap& map) {
    for (auto& t : templates) t = map.Map(t);
    map.MapAll(anchor);
}

}  // namespace tovrin
