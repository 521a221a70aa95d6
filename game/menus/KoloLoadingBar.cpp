/*
 * Awake turns the segment count into a step angle; Update counts frames and applies it.
 */
#include "game/menus/KoloLoadingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace tovrin {

void KoloLoadingBar::Awake() {
    if (mSegments <= 0 || mFramesPerStep <= 0) {
        engine::Debug::WarnFor(*this, "needs at least one segment and one frame per step; it stands still");
        // Update tests for this zero before its modulo, so zero frames per step is not divided by.
        stepAngle = 0;
        return;
    }
    // 12 segments give 30 degrees a step.
    stepAngle = 360.0f / static_cast<float>(mSegments);
}

void KoloLoadingBar::Update() {
    ++frameCount;
    if (stepAngle != 0 && frameCount % mFramesPerStep == 0) transform()->Rotate({0, 0, -stepAngle});
}

}  // namespace tovrin
