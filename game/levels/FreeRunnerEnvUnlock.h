#pragma once
// One environment's tile on the free-runner panel: its select button once the campaign has
// opened it (or the player bought it), else the text that tells how to unlock it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tovrin {

class FreeRunnerEnvUnlock : public engine::Component {
public:
    void OnEnable() override { Refresh(); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Also called by the environment purchase once it has stored its unlock flag.
    void Refresh();
    // The rule the tile follows: open once that many campaign levels are complete, or bought.
    static bool IsOpen(int environment, int levelsComplete, bool level2Bought, bool level3Bought);

    // Scene values: the environment's number, compared with the completed campaign levels.
    int ENV_INDEX = 1;

    // References the scene sets.
    engine::Ref<engine::Button> mSelectButton;
    engine::Ref<engine::Text> mUnlockLevelText;
};

}  // namespace tovrin
