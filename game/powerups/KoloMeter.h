#pragma once
// The in-run gauge that collected Kolo and energy fill; full at 100 points.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class KoloBar;

class IKoloMeterFullListener {
public:
    virtual ~IKoloMeterFullListener() = default;
    virtual void OnKoloMeterFull() = 0;
};

class KoloMeter : public engine::Component {
public:
    // No floor: spending more than the meter holds leaves it negative.
    void Spend(float amount);
    void RemapReferences(const engine::CloneMap& map) override;

    float meterValue = 0;
    engine::Ref<KoloBar> koloBar;
};

}  // namespace tovrin
