#pragma once
// A prize chest on the track. Pooled; it goes back by being deactivated.
#include "engine/core/Component.h"

namespace tovrin {

class PrizeBox : public engine::Component {};

}  // namespace tovrin
