/*
 * Fires the fade trigger on the panel's Animator; without one it does nothing but warn, and
 * noAnimatorLog decides whether a repeated call warns again.
 */
#include "game/tutorial/BlackPanelAnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovrin {
namespace {

const int kFadeBlack = engine::Animator::StringToHash("FadeBlack");

}  // namespace

void BlackPanelAnimationManager::FadeBlack() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetTrigger(kFadeBlack);
    } else if (noAnimatorLog.First()) {
        engine::Debug::WarnFor(*this, "no animator on the black panel; the crash does not fade");
    }
}

}  // namespace tovrin
