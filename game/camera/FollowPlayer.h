#pragma once
// A marker for objects that go with the runner; it carries no data and does nothing.
#include "engine/core/Component.h"

namespace tovrin {

class FollowPlayer : public engine::Component {};

}  // namespace tovrin
