#pragma once
// The zone in front of a carnivorous plant: the runner entering it makes the plant snap and
// sound, once per use of the plant.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace tovrin {

class CarnivorousPlantRegion : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override { hasFired = false; }
    void RemapReferences(const engine::CloneMap&) override { hasFired = false; }

    // State: set from the zone's first reaction until the component is next disabled.
    bool hasFired = false;

private:
    engine::LogOnce missingPlantLog_;
};

}  // namespace tovrin
