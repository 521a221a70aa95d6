#pragma once
// The egg checkpoint of level 2: collect eggs; completion unlocks no special power-up.
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class EggCheckPoint : public CollectCheckPoint, public IEggCollectedListener {
public:
    static const CollectKind kKind;
    static constexpr std::string_view kAnalyticsName = "EggCheckPoint";

    EggCheckPoint() : CollectCheckPoint(kKind) {}

    void OnEggCollected() override { Count(); }

protected:
    void ListenForEvents(GameManager& manager) override;
};

}  // namespace tovrin
