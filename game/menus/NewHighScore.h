#pragma once
// Marks the "new best" badge of the high-score screen; it has no behaviour of its own.
#include "engine/core/Component.h"

namespace tovrin {

class NewHighScore : public engine::Component {};

}  // namespace tovrin
