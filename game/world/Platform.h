#pragma once
// A platform on the track. It is an obstacle to the pools and the recycler, and brings its
// own prize box: one from the pools each time it is shown, hidden again with it.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/track/Obstacle.h"

namespace engine {
class Transform;
}

namespace tovrin {

class PrizeBox;

class Platform : public Obstacle {
public:
    // In place of the obstacle's own enable step.
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Scene value: where the box stands, placed and turned.
    engine::Ref<engine::Transform> prizeBoxMarker;
    // State: the box taken at the last enable; kept after it is hidden.
    engine::Ref<PrizeBox> prizeBox;

private:
    engine::LogOnce missingLog_;
};

}  // namespace tovrin
