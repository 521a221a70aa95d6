#pragma once
// The runner's magnet field. The power-up manager keeps its object active exactly while
// the magnet runs; the Kolo it reaches are pulled in by their own contact handling.
#include "engine/core/Component.h"

namespace tovrin {

class Magnet : public engine::Component {};

}  // namespace tovrin
