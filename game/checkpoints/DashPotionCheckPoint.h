#pragma once
// The dash-potion checkpoint of level 1: collect dash potions. It hears the dash state; only
// the start of a dash is a pick-up, its end is not counted.
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class DashPotionCheckPoint : public CollectCheckPoint, public IDashStateListener {
public:
    static const CollectKind kKind;

    DashPotionCheckPoint() : CollectCheckPoint(kKind) {}

    void OnDashStateChanged(bool active) override {
        if (active) Count();
    }

protected:
    void ListenForEvents(GameManager& manager) override;
};

}  // namespace tovrin
