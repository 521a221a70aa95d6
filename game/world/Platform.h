#pragma once
// A platform on the track. It is an obstacle to the pools and the recycler; what it
// carries belongs to the world.
#include "game/track/Obstacle.h"

namespace tovrin {

class Platform : public Obstacle {};

}  // namespace tovrin
