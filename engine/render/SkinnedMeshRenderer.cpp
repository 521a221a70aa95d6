/*
 * Stores blend shape weights in a list that grows to the highest index set, so reads past its end
 * give 0.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kFullWeight = 100.0f;

}  // namespace

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Clamping cannot bring a NaN into range, and an infinite weight is refused too, not cut to
    // 100.
    if (index < 0 || !std::isfinite(weight)) {
        Debug::LogWarning("SkinnedMeshRenderer: blend shape " + std::to_string(index) + " cannot take weight " +
                          std::to_string(weight) + "; ignored");
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // Setting index 5 first makes six entries, with 0 to 4 at zero.
    if (i >= blendShapeWeights_.size()) blendShapeWeights_.resize(i + 1, 0.0f);
    blendShapeWeights_[i] = std::clamp(weight, 0.0f, kFullWeight);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= blendShapeWeights_.size()) return 0;
    return blendShapeWeights_[static_cast<std::size_t>(index)];
}

}  // namespace engine
