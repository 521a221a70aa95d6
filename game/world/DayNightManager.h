#pragma once
// Chooses the day or night look of the scenery.
#include "engine/core/Component.h"

namespace tovrin {

class DayNightManager : public engine::Component {
public:
    enum class TimeOfDay : int { Day = 0, Night = 1 };
};

}  // namespace tovrin
