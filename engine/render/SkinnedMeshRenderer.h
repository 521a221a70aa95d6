#pragma once
// A character's renderer: drawn like a mesh renderer here, told apart so particle
// emitters and the window can treat animated bodies differently. It also holds the
// weights of the mesh's blend shapes, 0 (none) to 100 (full), by shape index.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    // Weights are kept within 0..100; a negative index is logged and ignored.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for a shape never set.
    float GetBlendShapeWeight(int index) const;

private:
    std::vector<float> blendShapeWeights_;
};

}  // namespace engine
