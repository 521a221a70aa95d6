#pragma once
// Developer readout: every frameInterval frames, the text on its own object shows the frame
// rate from the engine's smoothed frame time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class FPSLogger : public engine::Component {
public:
    int frameInterval = 20;

    void Start() override;
    void Update() override;

    int frameCount = 0;

private:
    engine::Ref<engine::Text> fpsText;
};

}  // namespace tovrin
