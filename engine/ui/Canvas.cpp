#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInput.h"

namespace engine {

void Canvas::OnEnable() { UiInput::Get(); }

void Canvas::scaleFactor(float f) {
    if (!std::isfinite(f) || f <= 0) {
        Debug::LogWarning("Canvas '" + name() + "': scale factor " + std::to_string(f) + " is not usable; kept at " +
                          std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = f;
}

Vector2 Canvas::size() const {
    return Vector2(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())) / scaleFactor_;
}

}  // namespace engine
