#pragma once
// The fire checkpoint of level 3: collect fire stones; the first pick-up may show the shared use hint.
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class FireCheckPoint : public CollectCheckPoint, public IFireCollectedListener {
public:
    static const CollectKind kKind;

    FireCheckPoint() : CollectCheckPoint(kKind) {}

    void OnFireCollected() override { Count(); }

protected:
    void ListenForEvents(GameManager& manager) override;
};

}  // namespace tovrin
