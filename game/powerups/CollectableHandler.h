#pragma once
// Second contact handler a collectible can carry; the Kolo-collected event is declared here.
#include "engine/core/Component.h"

namespace tovrin {

class IKoloCollectedListener {
public:
    virtual ~IKoloCollectedListener() = default;
    virtual void OnKoloCollected() = 0;
};

class CollectableHandler : public engine::Component {};

}  // namespace tovrin
