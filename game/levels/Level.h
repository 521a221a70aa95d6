#pragma once
// Base of the campaign levels and the free-runner mode.
#include "engine/core/Component.h"

namespace tovrin {

class Level : public engine::Component {};

}  // namespace tovrin
