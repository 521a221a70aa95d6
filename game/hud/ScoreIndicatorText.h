#pragma once
// The run's score (its distance counter with the points of broken obstacles), as a plain
// integer, on its own text as it stands when the text is enabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class Level1GameManager;

class ScoreIndicatorText : public engine::Component {
public:
    void OnEnable() override;

    // State: both looked up anew at every enable.
    engine::Ref<Level1GameManager> levelManager;
    engine::Ref<engine::Text> indicatorText;
};

}  // namespace tovrin
