#pragma once
// A zone of the tutorial level that plays its text animation once each time the runner
// comes in, and only while that animation is live.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class TriggerTraining : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    engine::Ref<engine::Animator> textAnimator;
    // Played during the runner's current stay in the zone.
    bool fired = false;
};

}  // namespace tovrin
