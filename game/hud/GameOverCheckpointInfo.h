#pragma once
// The checkpoint's progress on the game-over screen: icon, count, target and bar, each time
// the screen opens; at 100 % the button on this object comes alive with its hint animation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace tovrin {

class CheckPoint;
class ScaffoldingAnimationManager;

class GameOverCheckpointInfo : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // References the scene sets.
    engine::Ref<engine::Image> checkpointIcon;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> targetText;
    // Percent done, 0 to 100.
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<ScaffoldingAnimationManager> hintAnimator;

    // State: the checkpoint shown, taken at each opening.
    engine::Ref<CheckPoint> checkpoint;

private:
    engine::LogOnce noCheckpointLog;
};

}  // namespace tovrin
