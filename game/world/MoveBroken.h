#pragma once
// Marks a broken piece of scenery; it carries nothing and does nothing.
#include "engine/core/Component.h"

namespace tovrin {

class MoveBroken : public engine::Component {};

}  // namespace tovrin
