#pragma once
// The feather checkpoint of level 2: collect feathers; the first pick-up may show the shared use hint.
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class FeatherCheckPoint : public CollectCheckPoint, public IFeatherCollectedListener {
public:
    static const CollectKind kKind;

    FeatherCheckPoint() : CollectCheckPoint(kKind) {}

    void OnFeatherCollected() override { Count(); }

protected:
    void ListenForEvents(GameManager& manager) override;
};

}  // namespace tovrin
