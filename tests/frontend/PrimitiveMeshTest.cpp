/*
 * Builds meshes with BuildPrimitiveMesh and checks their extent, index ranges, normals, slicing
 * and triangle winding. Each test is independent and makes its own meshes, some from a MeshForm
 * that sets the capsule's aspect or the number of slices along an axis. The simpler tests compare
 * positions, normals and index counts directly. The winding test follows the index list instead,
 * places a camera for each triangle and sends its corners through Project to get screen positions.
 */
#include "frontend/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/GlMath.h"

namespace tovrin::frontend {
namespace {

using engine::PrimitiveType;
using engine::Vector3;

TEST(PrimitiveMesh, EveryShapeIsOneUnitAcrossAndWellFormed) {
    struct Case {
        const char* what;
        PrimitiveType shape;
        // Height over width, which only the capsule rows respond to: 3.5 gives y from -1.75 to
        // 1.75, while 0.3 is held at 1 and gives -0.5 to 0.5.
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
        // Both corners start far beyond the shapes, on the wrong side, so the first vertex
        // replaces them.
        Vector3 lo{1e9f, 1e9f, 1e9f};
        Vector3 hi{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : m.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
            float n = std::sqrt(Vector3::Dot(v.normal, v.normal));
            EXPECT_NEAR(n, 1, 1e-4f) << c.what;
        }
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << c.what;
        // The first entry names std::pair and so fixes the list's element type; the bare braces
        // after it could not be deduced alone.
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
    // std::unique drops only neighbouring repeats, so the rows must be sorted first. Its tolerance
    // of 1e-5 is far below the 0.125 between rows.
    std::sort(zs.begin(), zs.end());
    zs.erase(std::unique(zs.begin(), zs.end(), [](float a, float b) { return std::fabs(a - b) < 1e-5f; }), zs.end());
    ASSERT_EQ(zs.size(), 9u);  // a vertex row every eighth of the length
    for (std::size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], -0.5f + static_cast<float>(i) / 8, 1e-5f);

    // The 8 slices along z stay set, so the box is cut 2 by 1 by 8: 4 + 16 + 32 = 52 quads, or 312
    // indices.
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
    // The plane is left out because its positions have y = 0 and its normals point along y, so the
    // product would be 0 whichever way they faced.
    for (PrimitiveType shape :
         {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
        for (const MeshVertex& v : BuildPrimitiveMesh(shape).vertices) {
            // From the centre to a surface point never runs against the surface's normal.
            EXPECT_GE(Vector3::Dot(v.position, v.normal), -1e-4f) << static_cast<int>(shape);
        }
    }
}


// Column-major, as GL multiplies: projection * view * (p, 1).
void Project(const Mat4& projection, const Mat4& view, const Vector3& p, float (&clip)[4]) {
    float viewed[4];
    for (int r = 0; r < 4; ++r)
        viewed[r] = view.m[r] * p.x + view.m[4 + r] * p.y + view.m[8 + r] * p.z + view.m[12 + r];
    // Element i * 4 + r is column i, row r. The result is left undivided so that the caller can
    // check w first.
    for (int r = 0; r < 4; ++r) {
        clip[r] = 0;
        for (int i = 0; i < 4; ++i) clip[r] += projection.m[i * 4 + r] * viewed[i];
    }
}

// What the GPU decides from: each triangle projected by a camera in front of it, outside
// the mesh, through the renderer's own view and projection. With back faces culled, a
// triangle that is clockwise there would be a hole in the shape.
TEST(PrimitiveMesh, EveryTriangleIsCounterClockwiseOnScreenSeenFromOutside) {
    struct Case {
        const char* what;
        PrimitiveType shape;
        MeshForm form;
    };
    MeshForm sliced;
    sliced.slices[0] = 3;
    sliced.slices[1] = 2;
    sliced.slices[2] = 5;
    const Case cases[] = {
        {"box", PrimitiveType::Box, {}},
        {"box cut along every axis", PrimitiveType::Box, sliced},
        {"plane", PrimitiveType::Plane, {}},
        {"plane cut along the track", PrimitiveType::Plane, sliced},
        {"sphere", PrimitiveType::Sphere, {}},
        {"cylinder", PrimitiveType::Cylinder, {}},
        {"capsule", PrimitiveType::Capsule, {}},
    };
    const Mat4 projection = Mat4::Perspective(60, 1, 0.1f, 100);
    for (const Case& c : cases) {
        PrimitiveMesh m = BuildPrimitiveMesh(c.shape, c.form);
        int checked = 0;
        int clockwise = 0;
        std::size_t firstClockwise = 0;
        // Adding to t rather than subtracting from the unsigned size keeps an empty index list
        // from wrapping round.
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const MeshVertex* v[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + 1]],
                                      &m.vertices[m.indices[t + 2]]};
            Vector3 area = Vector3::Cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position);
            if (Vector3::Dot(area, area) < 1e-12f) continue;  // a pole's sliver: nothing to draw
            Vector3 centre = (v[0]->position + v[1]->position + v[2]->position) / 3;
            // The viewing side comes from the stored normals, not from the cross product above.
            // That one follows the winding, so a reversed triangle would be viewed from its other
            // side and pass.
            Vector3 outward = (v[0]->normal + v[1]->normal + v[2]->normal).Normalized();
            Vector3 eye = centre + outward * 2;
            // The up vector must not run along the view direction. A flat cap has outward.y = 1,
            // so it takes forward instead.
            Vector3 up = std::fabs(outward.y) > 0.9f ? Vector3::forward() : Vector3::up();
            Mat4 view = Mat4::View(eye, engine::Quaternion::LookRotation(-outward, up));
            float screen[3][2];
            for (int k = 0; k < 3; ++k) {
                float clip[4];
                Project(projection, view, v[k]->position, clip);
                // Checked before the division, since a negative w would mirror the point and zero
                // has no quotient.
                ASSERT_GT(clip[3], 0) << c.what << ": triangle " << t / 3 << " is behind its camera";
                screen[k][0] = clip[0] / clip[3];
                screen[k][1] = clip[1] / clip[3];
            }
            // Twice the signed area with y upwards: (0,0), (1,0), (0,1) gives 1, and swapping the
            // last two gives -1.
            float signedArea = (screen[1][0] - screen[0][0]) * (screen[2][1] - screen[0][1]) -
                               (screen[2][0] - screen[0][0]) * (screen[1][1] - screen[0][1]);
            // An edge-on triangle, with area 0, counts as clockwise too. The increment runs only
            // for failures, and its old value is 0 just once, so the first one's number is kept.
            if (signedArea <= 0 && clockwise++ == 0) firstClockwise = t / 3;
            ++checked;
        }
        // Without this, a mesh whose triangles were all skipped would pass with nothing checked.
        EXPECT_GT(checked, 0) << c.what;
        EXPECT_EQ(clockwise, 0) << c.what << ": triangle " << firstClockwise << " and others are clockwise";
    }
}

TEST(PrimitiveMesh, PlanesAreOneSidedFacingUp) {
    MeshForm form;
    form.slices[0] = 2;
    form.slices[2] = 4;
    PrimitiveMesh plane = BuildPrimitiveMesh(PrimitiveType::Plane, form);
    for (const MeshVertex& v : plane.vertices) {
        EXPECT_NEAR(v.normal.y, 1, 1e-6f);
    }
    // Every quad drawn once: a second, downward-facing copy would double the triangles.
    EXPECT_EQ(plane.indices.size(), 2u * 4u * 6u);
}

}  // namespace
}  // namespace tovrin::frontend
