#pragma once
// The Lebombo bone checkpoint of level 1: collect bones. Its start hint waits 3 s of game
// time so the run is under way first; completion ends with the finish panel.
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class LebomboCheckPoint : public CollectCheckPoint, public IBoneCollectedListener {
public:
    static const CollectKind kKind;
    // Game seconds between Begin and the start hint.
    static constexpr float kStartHintDelay = 3;

    LebomboCheckPoint() : CollectCheckPoint(kKind) {}

    void OnBoneCollected() override { Count(); }
    // Shows the start hint unless a closed panel has marked it seen since Begin.
    void ShowStartHint() { ShowStartHintIfUnseen(); }

protected:
    void ListenForEvents(GameManager& manager) override;
    void ScheduleStartHint() override { Invoke(&LebomboCheckPoint::ShowStartHint, kStartHintDelay); }
    void OnCompleted() override;
};

}  // namespace tovrin
