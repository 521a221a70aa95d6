/*
 * Checks how far a point is drawn from its place, given a curvature and the camera, and where that
 * curvature comes from. The two amounts are read from shader globals, either the world's pair or a
 * pair that a material names together with a scale. The globals are static state, so the tests
 * that set them clear them first and again at the end.
 */
#include "frontend/Curvature.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace tovrin::frontend {
namespace {

using engine::Vector3;

TEST(Curvature, BendGrowsWithTheSquareOfTheDistanceAlongTheTrack) {
    const Curvature c{0.002f, -0.001f};
    const Vector3 camera{1, 3, -10};
    struct Case {
        const char* what;
        Vector3 world;
        Vector3 drawn;
    };
    // With d the distance in z from the camera, x moves by 0.002 * d * d and y by -0.001 * d * d.
    // At d = 10 that is 0.2 and -0.1, at d = 20 it is 0.8 and -0.4; the sign of d drops out.
    const Case cases[] = {
        {"level with the camera: unbent", {4, 0, -10}, {4, 0, -10}},
        {"10 ahead", {0, 0, 0}, {0.2f, -0.1f, 0}},
        {"20 ahead bends four times as much", {0, 0, 10}, {0.8f, -0.4f, 10}},
        {"behind bends like ahead", {0, 0, -20}, {0.2f, -0.1f, -20}},
        {"sideways and height do not matter", {5, 7, 0}, {5.2f, 6.9f, 0}},
    };
    for (const Case& k : cases) {
        Vector3 got = CurvedPosition(k.world, camera, c);
        EXPECT_NEAR(got.x, k.drawn.x, 1e-5f) << k.what;
        EXPECT_NEAR(got.y, k.drawn.y, 1e-5f) << k.what;
        // Only x and y bend; z is passed through.
        EXPECT_FLOAT_EQ(got.z, k.drawn.z) << k.what;
    }
}

TEST(Curvature, ComesFromTheShaderGlobalsAndIsFlatWhenUnset) {
    engine::Shader::ClearGlobals();
    Curvature flat = Curvature::FromShaderGlobals();
    EXPECT_EQ(flat.x, 0);
    EXPECT_EQ(flat.y, 0);
    engine::Shader::SetGlobalFloat("_XCurvature", 0.003f);
    engine::Shader::SetGlobalFloat("_YCurvature", -0.002f);
    Curvature set = Curvature::FromShaderGlobals();
    EXPECT_FLOAT_EQ(set.x, 0.003f);
    EXPECT_FLOAT_EQ(set.y, -0.002f);
    engine::Shader::ClearGlobals();
}

TEST(Curvature, AMaterialBendsByTheGlobalsItNamesScaledAndOthersByTheWorlds) {
    engine::Shader::ClearGlobals();
    engine::Shader::SetGlobalFloat("_XCurvature", 0.003f);
    engine::Shader::SetGlobalFloat("_YCurvature", -0.002f);
    engine::Shader::SetGlobalFloat("_XCurvatureT", 20);
    engine::Shader::SetGlobalFloat("_YCurvatureT", -10);
    auto track = engine::Material::Create("Track");
    auto tunnel = engine::Material::Create("TunnelWall");
    // The globals 20 and -10 times the scale 0.001 give 0.02 and -0.01.
    tunnel->bend({"_XCurvatureT", "_YCurvatureT", 0.001f});
    struct Case {
        const char* what;
        const engine::Material* material;
        float x, y;
    };
    const Case cases[] = {
        {"no material: the world's", nullptr, 0.003f, -0.002f},
        {"a plain material: the world's", track.get(), 0.003f, -0.002f},
        {"the tunnel's wall: its own, scaled", tunnel.get(), 0.02f, -0.01f},
    };
    // A null material is valid input and gets the world's curvature, like a material that names no
    // globals of its own.
    for (const Case& k : cases) {
        const Curvature c = Curvature::ForMaterial(k.material);
        EXPECT_FLOAT_EQ(c.x, k.x) << k.what;
        EXPECT_FLOAT_EQ(c.y, k.y) << k.what;
    }
    engine::Shader::ClearGlobals();
}

}  // namespace
}  // namespace tovrin::frontend
