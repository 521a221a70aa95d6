/*
 * Turns the shader globals, or the globals a material names, into a bend, and applies that bend to
 * a world point on the CPU, with the GLSL twin of the same formula beside it for the vertex
 * shader.
 */
#include "frontend/Curvature.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace tovrin::frontend {
namespace {

float Usable(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

Curvature Curvature::FromShaderGlobals() {
    return {Usable(engine::Shader::GetGlobalFloat("_XCurvature")),
            Usable(engine::Shader::GetGlobalFloat("_YCurvature"))};
}

Curvature Curvature::ForMaterial(const engine::Material* material) {
    if (!material) return FromShaderGlobals();
    const engine::Material::Bend& bend = material->bend();
    // The check comes after the product, so a scale that makes it infinite or not a number also
    // ends as 0, a straight world.
    return {Usable(engine::Shader::GetGlobalFloat(bend.x) * bend.scale),
            Usable(engine::Shader::GetGlobalFloat(bend.y) * bend.scale)};
}

engine::Vector3 CurvedPosition(const engine::Vector3& world, const engine::Vector3& cameraPosition,
                               const Curvature& curvature) {
    float dz = world.z - cameraPosition.z;
    // Squaring drops the sign, so points behind the camera bend the same way: with curvature 0.01,
    // a dz of 10 or -10 moves the point by 1.
    float bend = dz * dz;
    return {world.x + curvature.x * bend, world.y + curvature.y * bend, world.z};
}

// Keep in step with CurvedPosition above: the unit tests check the C++ one.
const char* CurvatureGlsl() {
    return R"(
vec3 CurvedPosition(vec3 world, vec3 cameraPosition, vec2 curvature) {
    float dz = world.z - cameraPosition.z;
    return vec3(world.xy + curvature * (dz * dz), world.z);
}
)";
}

}  // namespace tovrin::frontend
