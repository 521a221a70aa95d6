#pragma once
// A stepping spinner: every few frames its rectangle jumps one segment clockwise, so it
// reads as a loading wheel whatever the frame rate.
#include "engine/core/Component.h"

namespace tovrin {

class KoloLoadingBar : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    int mFramesPerStep = 20;
    int mSegments = 12;

    // Run time.
    int frameCount = 0;
    float stepAngle = 0;
};

}  // namespace tovrin
