#pragma once
// The first launch in the game scene: the analytics wrapper, the content of the in-run screen's
// first-launch panel (consent, language, gender), and the consent toggle on the home screen.
#include "scenes/FullGameValues.h"

namespace tovrin {
class GUIManager;
}

namespace tovrin::scenes {

void BuildFirstLaunch(const FullGameValues::FirstLaunch& values, const FullGameValues::Screen& screen, GUIManager* gui);

}  // namespace tovrin::scenes
