#pragma once
// Marks the high-score screen's celebration; what it shows is the object's own animation.
#include "engine/core/Component.h"

namespace tovrin {

class HighScoreCelebration : public engine::Component {};

}  // namespace tovrin
