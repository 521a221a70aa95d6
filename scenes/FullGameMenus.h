#pragma once
// The menus' share of the game scene's home screen: the Kolo and high-score counters, the
// version and contact text, the privacy link, the content of the rate prompt and the
// no-network panel they fall back on.
#include "scenes/FullGameValues.h"

namespace tovrin {
class GUIManager;
}

namespace tovrin::scenes {

void BuildHomeMenus(const FullGameValues::Menus& values, const FullGameValues::Screen& screen, GUIManager* gui);

}  // namespace tovrin::scenes
