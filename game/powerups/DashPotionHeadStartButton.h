#pragma once
// Marks the head-start button of the dash potion; the button's own controls do the work.
#include "engine/core/Component.h"

namespace tovrin {

class DashPotionHeadStartButton : public engine::Component {};

}  // namespace tovrin
