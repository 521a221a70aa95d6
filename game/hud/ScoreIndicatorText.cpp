/*
 * Hands ShowRunIndicator the distance score getter, so lookup, warning and formatting are the same
 * as for Kolo.
 */
#include "game/hud/ScoreIndicatorText.h"

#include "game/hud/RunIndicators.h"
#include "game/levels/Level1GameManager.h"

namespace tovrin {

void ScoreIndicatorText::OnEnable() {
    ShowRunIndicator(*this, levelManager, indicatorText,
                     [](const Level1GameManager& m) { return m.GetDistanceScore(); });
}

}  // namespace tovrin
