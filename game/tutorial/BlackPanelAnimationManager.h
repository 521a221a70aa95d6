#pragma once
// The full-screen black panel of the tutorial's crash: fades to black on the animator of
// its own object, looked up at each call since the panel is switched on just before.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace tovrin {

class BlackPanelAnimationManager : public engine::Component {
public:
    void FadeBlack();

private:
    engine::LogOnce noAnimatorLog;
};

}  // namespace tovrin
