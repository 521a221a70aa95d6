#pragma once
// The frame's draws grouped so each group is one instanced draw call: opaque shapes by
// mesh and material state, nearest group first so the depth test spares the shading of
// what they hide; see-through shapes after them, farthest first as blending needs,
// grouped only where neighbours in that order share a mesh and material state.
#include <cstdint>
#include <vector>

namespace tovrin::frontend {

// What one draw call fixes for all its instances.
struct DrawState {
    uint32_t mesh = 0;     // the renderer's mesh index
    uint32_t texture = 0;  // GL texture name; 0 for none
    bool lit = true;
    bool mirrored = false;  // an odd number of negative scale axes turns the winding round

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

// What each instance carries to the vertex shader, packed as the shader reads it.
struct DrawInstance {
    float model[16];       // column-major
    float normal[9];       // column-major; rotation times inverse scale
    float color[4];
    float curvature[2];    // the bend of its material, sideways and up or down
};

struct DrawItem {
    DrawState state;
    float distance = 0;  // from the camera
    bool seeThrough = false;
    DrawInstance instance;
};

struct DrawBatch {
    DrawState state;
    uint32_t first = 0;  // into the instance list
    uint32_t count = 0;
    bool seeThrough = false;
};

// Reorders `items` and fills `instances` and `batches` (both cleared first) in drawing
// order; all three keep their capacity from frame to frame.
void GroupDraws(std::vector<DrawItem>& items, std::vector<DrawInstance>& instances, std::vector<DrawBatch>& batches);

}  // namespace tovrin::frontend
