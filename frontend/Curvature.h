#pragma once
// The curved-world bend of endless runners: the farther ahead of the camera along the
// track (world z), the more a point is pushed sideways by "_XCurvature" and up or down
// by "_YCurvature", growing with the square of the distance. The world itself stays
// straight; only the drawing bends, in the vertex shader.
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace tovrin::frontend {

struct Curvature {
    float x = 0;  // "_XCurvature"
    float y = 0;  // "_YCurvature"

    // The shader globals as the game set them; 0 where unset or not a number.
    static Curvature FromShaderGlobals();
    // The globals the material names as its bend, scaled as it asks; the world's for none.
    static Curvature ForMaterial(const engine::Material* material);
};

// Where a world point is drawn for a camera at cameraPosition.
engine::Vector3 CurvedPosition(const engine::Vector3& world, const engine::Vector3& cameraPosition,
                               const Curvature& curvature);

// The same bend in GLSL, for the vertex shader: a function
// `vec3 CurvedPosition(vec3 world, vec3 cameraPosition, vec2 curvature)`.
const char* CurvatureGlsl();

}  // namespace tovrin::frontend
