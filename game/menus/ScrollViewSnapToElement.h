#pragma once
// Marks a scroll view whose rows snap into place; the snapping is the scroll view's own.
#include "engine/core/Component.h"

namespace tovrin {

class ScrollViewSnapToElement : public engine::Component {};

}  // namespace tovrin
