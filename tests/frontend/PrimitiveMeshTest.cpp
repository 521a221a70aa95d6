#include "frontend/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovrin::frontend {
namespace {

using engine::PrimitiveType;
using engine::Vector3;

TEST(PrimitiveMesh, EveryShapeIsOneUnitAcrossAndWellFormed) {
    struct Case {
        const char* what;
        PrimitiveType shape;
        float aspect;
        Vector3 min;
        Vector3 max;
    };
    const Case cases[] = {
        {"box", PrimitiveType::Box, 2, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"sphere", PrimitiveType::Sphere, 2, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"cylinder", PrimitiveType::Cylinder, 2, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"plane, flat at y = 0", PrimitiveType::Plane, 2, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
        {"capsule twice as tall as wide", PrimitiveType::Capsule, 2, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"capsule of ratio 3.5", PrimitiveType::Capsule, 3.5f, {-0.5f, -1.75f, -0.5f}, {0.5f, 1.75f, 0.5f}},
        {"capsule flatter than a sphere stays a sphere",
         PrimitiveType::Capsule,
         0.3f,
         {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        MeshForm form;
        form.capsuleAspect = c.aspect;
        PrimitiveMesh m = BuildPrimitiveMesh(c.shape, form);
        ASSERT_FALSE(m.indices.empty()) << c.what;
        ASSERT_EQ(m.indices.size() % 3, 0u) << c.what;
        Vector3 lo{1e9f, 1e9f, 1e9f};
        Vector3 hi{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : m.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
            float n = std::sqrt(Vector3::Dot(v.normal, v.normal));
            EXPECT_NEAR(n, 1, 1e-4f) << c.what;
        }
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << c.what;
        for (auto [got, want] : {std::pair{lo.x, c.min.x},
                                 {lo.y, c.min.y},
                                 {lo.z, c.min.z},
                                 {hi.x, c.max.x},
                                 {hi.y, c.max.y},
                                 {hi.z, c.max.z}}) {
            EXPECT_NEAR(got, want, 1e-4f) << c.what;
        }
    }
}

TEST(PrimitiveMesh, SlicedBoxesAndPlanesKeepTheirShapeWithVerticesAlongTheCut) {
    MeshForm form;
    form.slices[2] = 8;  // a long strip of track
    PrimitiveMesh plane = BuildPrimitiveMesh(PrimitiveType::Plane, form);
    EXPECT_EQ(plane.indices.size(), 8u * 6u);
    std::vector<float> zs;
    for (const MeshVertex& v : plane.vertices) zs.push_back(v.position.z);
    std::sort(zs.begin(), zs.end());
    zs.erase(std::unique(zs.begin(), zs.end(), [](float a, float b) { return std::fabs(a - b) < 1e-5f; }), zs.end());
    ASSERT_EQ(zs.size(), 9u);  // a vertex row every eighth of the length
    for (std::size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], -0.5f + static_cast<float>(i) / 8, 1e-5f);

    form.slices[0] = 2;
    PrimitiveMesh box = BuildPrimitiveMesh(PrimitiveType::Box, form);
    // Front and back 2 x 1, the sides 8 x 1, top and bottom 2 x 8 quads.
    EXPECT_EQ(box.indices.size(), (2u * 2 + 2u * 8 + 2u * 16) * 6);
    for (const MeshVertex& v : box.vertices) {
        EXPECT_LE(std::fabs(v.position.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(v.position.z), 0.5f + 1e-5f);
    }
}

TEST(PrimitiveMesh, NormalsPointOutwards) {
    for (PrimitiveType shape :
         {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
        for (const MeshVertex& v : BuildPrimitiveMesh(shape).vertices) {
            // From the centre to a surface point never runs against the surface's normal.
            EXPECT_GE(Vector3::Dot(v.position, v.normal), -1e-4f) << static_cast<int>(shape);
        }
    }
}

}  // namespace
}  // namespace tovrin::frontend
