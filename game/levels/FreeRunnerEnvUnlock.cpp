/*
 * Shows either the select button or the unlock text of an environment, depending on saved progress
 * and purchases, so the two are not shown together.
 */
#include "game/levels/FreeRunnerEnvUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"

namespace tovrin {

void FreeRunnerEnvUnlock::Refresh() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    // Without saved progress the tile counts as closed, and the && keeps the null pointer from
    // being used.
    const bool open = saved && IsOpen(ENV_INDEX, saved->GetLevelsComplete(), saved->IsFreeRunnerLevel2Unlocked(),
                                      saved->IsFreeRunnerLevel3Unlocked());
    if (engine::Button* button = mSelectButton.get()) button->gameObject()->SetActive(open);
    if (engine::Text* text = mUnlockLevelText.get()) text->gameObject()->SetActive(!open);
}

// Environments 2 and 3 can also be bought with gems; a bought one must be selectable.
bool FreeRunnerEnvUnlock::IsOpen(int environment, int levelsComplete, bool level2Bought, bool level3Bought) {
    // Environment 3 with two levels complete opens only if level3Bought is set; environment 1 has
    // no purchase and needs one completed level.
    const bool bought = (environment == 2 && level2Bought) || (environment == 3 && level3Bought);
    return levelsComplete >= environment || bought;
}

void FreeRunnerEnvUnlock::RemapReferences(const engine::CloneMap& map) { map.MapAll(mSelectButton, mUnlockLevelText); }

}  // namespace tovrin
