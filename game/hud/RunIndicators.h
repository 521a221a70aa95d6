#pragma once
// What the two run indicators share: the level driver found by its tag and this object's
// text, looked up at each enable, and a plain integer written on it.
#include "engine/core/Object.h"

namespace engine {
class Component;
class Text;
}  // namespace engine

namespace tovrin {

class Level1GameManager;

// Finds both and writes the value read from the driver; a missing one is logged and nothing is shown.
void ShowRunIndicator(engine::Component& indicator, engine::Ref<Level1GameManager>& levelManager,
                      engine::Ref<engine::Text>& indicatorText, int (*read)(const Level1GameManager&));

}  // namespace tovrin
