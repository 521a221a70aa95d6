/*
 * Hands ShowRunIndicator the Kolo getter; the lambda captures nothing, so it converts to a
 * function pointer.
 */
#include "game/hud/KoloIndicatorText.h"

#include "game/hud/RunIndicators.h"
#include "game/levels/Level1GameManager.h"

namespace tovrin {

void KoloIndicatorText::OnEnable() {
    ShowRunIndicator(*this, levelManager, indicatorText, [](const Level1GameManager& m) { return m.GetRunKolo(); });
}

}  // namespace tovrin
