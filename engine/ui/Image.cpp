/*
 * Stores the fill amount clamped to [0, 1]; NaN is refused first, because clamping by comparison
 * cannot bring it into range.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Image::fillAmount(float amount) {
    if (std::isnan(amount)) {
        Debug::LogWarning("Image '" + name() + "': fill amount is not a number; kept at " +
                          std::to_string(fillAmount_));
        return;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
