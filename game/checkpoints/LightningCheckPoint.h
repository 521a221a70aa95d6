#pragma once
// The lightning checkpoint of level 3: collect lightning; it also shows its target from the first frame.
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class LightningCheckPoint : public CollectCheckPoint, public ILightningCollectedListener {
public:
    static const CollectKind kKind;

    LightningCheckPoint() : CollectCheckPoint(kKind) {}

    void Start() override;
    void OnLightningCollected() override { Count(); }

protected:
    void ListenForEvents(GameManager& manager) override;
};

}  // namespace tovrin
