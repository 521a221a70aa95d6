#include "game/levels/FreeRunnerEnvUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"

namespace tovrin {

void FreeRunnerEnvUnlock::Refresh() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    const int levelsComplete = saved ? saved->GetLevelsComplete() : 0;
    // Environments 2 and 3 can also be bought with gems; a bought one must be selectable.
    const bool bought = saved && ((ENV_INDEX == 2 && saved->IsFreeRunnerLevel2Unlocked()) ||
                                  (ENV_INDEX == 3 && saved->IsFreeRunnerLevel3Unlocked()));
    const bool open = levelsComplete >= ENV_INDEX || bought;
    if (engine::Button* button = mSelectButton.get()) button->gameObject()->SetActive(open);
    if (engine::Text* text = mUnlockLevelText.get()) text->gameObject()->SetActive(!open);
}

void FreeRunnerEnvUnlock::RemapReferences(const engine::CloneMap& map) { map.MapAll(mSelectButton, mUnlockLevelText); }

}  // namespace tovrin
