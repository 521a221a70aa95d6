#pragma once
// The lightning power's breaker: a trigger on the runner, active only while the power
// runs, that breaks every obstacle it meets and awards its points.
#include "engine/core/Component.h"

namespace tovrin {

class LightningPower : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tovrin
