#pragma once
// A Kolo coin on the track. It lives in one of the track's pools and goes back to it by
// being deactivated, whether collected or passed.
#include "engine/core/Component.h"

namespace tovrin {

class Kolo : public engine::Component {
public:
    // Back to the pool, ready to be collected again.
    void Recycle();

    bool collected = false;
};

}  // namespace tovrin
