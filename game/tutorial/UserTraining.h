#pragma once
// The two one-time bone hints: the tap hint shows on a bone pick-up and goes at the next
// tap, the double-tap hint goes at a double tap; each is then stored as done for good.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"
#include "game/player/SwipeDetector.h"
#include "game/powerups/PowerUp.h"

namespace engine {
class Text;
}

namespace tovrin {

class GameManager;
class PowerUpManager;

class UserTraining : public engine::Component,
                     public IBoneCollectedListener,
                     public ITapListener,
                     public IRunStartedListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void OnBoneCollected() override;
    void OnTap(int tapCount) override;
    void OnRunStarted() override;

    // References the scene sets.
    engine::Ref<engine::Text> tapHintText;
    engine::Ref<engine::Text> doubleTapHintText;

    bool boneTapHintDone = false;
    bool boneDoubleTapHintDone = false;

private:
    engine::Ref<GameManager> runManager;
    engine::Ref<PowerUpManager> powerUpManager;
};

}  // namespace tovrin
