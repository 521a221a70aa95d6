/*
 * Ticks the toggle of a checkpoint the saved progress has passed, then starts its celebration if
 * its turn has come.
 */
#include "game/levels/ObjectiveToggle.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Toggle.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {

void ObjectiveToggle::Start() {
    mCelebratedCount = SharedPreferences::GetCOMPLETION_CELEBRATED();
    const PersistentManager* saved = PersistentManager::GetInstance();
    const int reached = saved ? saved->GetLevel1CheckPoint() : SharedPreferences::GetLevel_1CurrCheckPoint();
    // With 2 reached, indices 0 and 1 go on and index 2 stops here.
    if (mCheckPointIndex >= reached) return;
    if (engine::Toggle* toggle = GetComponent<engine::Toggle>()) toggle->isOn(true);
    if (mCheckPointIndex != mCelebratedCount) return;
    if (engine::Animator* celebration = GetComponent<engine::Animator>()) {
        celebration->enabled(true);
        // Stored only when there is an animator to play; index 0 stores 1, which is what index 1
        // waits for.
        SharedPreferences::SetCOMPLETION_CELEBRATED(mCelebratedCount + 1);
    }
}

}  // namespace tovrin
