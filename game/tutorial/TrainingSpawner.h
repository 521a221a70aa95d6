#pragma once
// Marks the place the tutorial's course comes from in the scene; it has no behaviour.
#include "engine/core/Component.h"

namespace tovrin {

class TrainingSpawner : public engine::Component {};

}  // namespace tovrin
