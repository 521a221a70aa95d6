#pragma once
// The checkpoint's progress on the pause screen: icon, title, count, target, bar and
// description, each time the screen opens.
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

class GamePauseCheckpointInfo : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // References the scene sets.
    engine::Ref<engine::Image> checkpointIcon;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> descriptionText;

    // State: the checkpoint shown, taken at each opening.
    engine::Ref<CheckPoint> checkpoint;

private:
    engine::LogOnce noCheckpointLog;
};

}  // namespace tovrin
