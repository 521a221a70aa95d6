#pragma once
// Triangle meshes of the engine's primitive shapes, one unit across in every direction
// (centred on the origin, the plane flat at y = 0 facing up), so a renderer's size is a
// plain scale. A capsule keeps round ends, so it is made for its height-to-width ratio.
// The world's curvature bends vertices, not the faces between them, so long boxes and
// planes are cut into slices along their axes.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace tovrin::frontend {

struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector2 uv;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

struct MeshForm {
    // Capsules only: height over diameter, at least 1 (1 gives a sphere). The capsule
    // is then `capsuleAspect` units tall, one across.
    float capsuleAspect = 2.0f;
    // Boxes and planes only: slices along x, y and z, each at least 1.
    int slices[3] = {1, 1, 1};
};

PrimitiveMesh BuildPrimitiveMesh(engine::PrimitiveType shape, const MeshForm& form = {});

}  // namespace tovrin::frontend
