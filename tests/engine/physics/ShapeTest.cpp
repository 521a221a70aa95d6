/*
 * Checks distance and ray queries on boxes, spheres and capsules against answers that can be
 * worked out by hand. Both tests walk a table: a pair of shapes goes through MeasureGap in both
 * orders, and a ray that should hit goes through RaycastShape a second time with slightly too
 * little reach. A zero normal in a row means that the direction is not checked.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::MeasureGap;
using engine::Ray;
using engine::RaycastShape;
using engine::Shape;
using engine::ShapeRayHit;
using engine::Vector3;

// The box has edges of length 1 and reaches 0.5 from its centre. UnitBox({3, 0, 0}) therefore
// starts at x = 2.5, which is 2 away from a unit box at the origin.
Shape UnitBox(const Vector3& at) { return Shape::Box(at - Vector3(0.5f, 0.5f, 0.5f), at + Vector3(0.5f, 0.5f, 0.5f)); }

TEST(ShapeTest, GapsBetweenEveryKindOfPair) {
    const float root2 = std::sqrt(2.0f), root3 = std::sqrt(3.0f);
    struct Case {
        const char* name;
        Shape a;
        Shape b;
        // Negative when the shapes overlap. A box at y = 0.75 starts at 0.25, below the other's
        // top at 0.5, so the gap is -0.25.
        float gap;
        Vector3 normal;  // from b towards a; zero when not checked
    };
    // A sphere's centre inside a box counts as distance 0, so the gap is just minus the radius,
    // -0.2, and not the way out to the nearest face.
    const Case cases[] = {
        {"boxes apart", UnitBox({3, 0, 0}), UnitBox({0, 0, 0}), 2.0f, {1, 0, 0}},
        {"boxes face to face", UnitBox({1, 0, 0}), UnitBox({0, 0, 0}), 0.0f, {}},
        {"boxes overlapping by a quarter", UnitBox({0, 0.75f, 0}), UnitBox({0, 0, 0}), -0.25f, {0, 1, 0}},
        {"boxes apart across an edge", UnitBox({2, 2, 0}), UnitBox({0, 0, 0}), root2, {1 / root2, 1 / root2, 0}},
        {"sphere off a box corner",
         Shape::Sphere({1.5f, 1.5f, 1.5f}, 0.5f),
         UnitBox({0, 0, 0}),
         root3 - 0.5f,
         {1 / root3, 1 / root3, 1 / root3}},
        {"sphere inside a box", Shape::Sphere({0.1f, 0, 0}, 0.2f), UnitBox({0, 0, 0}), -0.2f, {}},
        {"capsule beside a box", Shape::Capsule({2, -1, 0}, {2, 1, 0}, 0.5f), UnitBox({0, 0, 0}), 1.0f, {1, 0, 0}},
        {"capsule standing on a box", Shape::Capsule({0, 1, 0}, {0, 2, 0}, 0.5f), UnitBox({0, 0, 0}), 0.0f, {0, 1, 0}},
        {"slanted capsule over a box",
         Shape::Capsule({-2, 3, 0}, {2, 1, 0}, 0.25f),
         UnitBox({0, 0, 0}),
         // nearest is the segment's point (1, 1.5, 0), off the box's edge through (0.5, 0.5, z)
         std::sqrt(0.5f * 0.5f + 1.0f * 1.0f) - 0.25f,
         {}},
        {"crossed capsules",
         Shape::Capsule({-1, 1, 0}, {1, 1, 0}, 0.25f),
         Shape::Capsule({0, -1, -1}, {0, -1, 1}, 0.25f),
         1.5f,
         {0, 1, 0}},
        {"spheres apart", Shape::Sphere({0, 0, 3}, 1), Shape::Sphere({0, 0, 0}, 1), 1.0f, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ShapeGap ab = MeasureGap(c.a, c.b);
        const engine::ShapeGap ba = MeasureGap(c.b, c.a);
        EXPECT_NEAR(ab.gap, c.gap, 1e-4f);
        EXPECT_NEAR(ba.gap, c.gap, 1e-4f) << "the gap does not depend on the order";
        if (c.normal != Vector3::zero()) {
            // The dot product of two unit vectors is 1 when they point the same way, so one number
            // checks all three components. Swapping the shapes turns the normal round and gives
            // -1.
            EXPECT_NEAR(Vector3::Dot(ab.normal, c.normal), 1.0f, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(ba.normal, c.normal), -1.0f, 1e-4f);
        }
        // The distance between two points cannot be negative, so it can match the gap only while
        // the shapes are apart.
        if (ab.gap > 0) {
            EXPECT_NEAR((ab.pointA - ab.pointB).Magnitude(), ab.gap, 1e-4f) << "the points lie on the two surfaces";
        }
    }
}

TEST(ShapeTest, RaysHitWhereTheyEnterAndMissFromInside) {
    struct Case {
        const char* name;
        Shape shape;
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // The caps reach 0.5 beyond the ends, up to y = 1.5, so a ray from y = 9 hits after 7.5. At y
    // = 1.3 the ray passes 0.3 above the cap's centre, enters 0.4 before it and hits at 4.6.
    const Shape capsule = Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f);
    const Case cases[] = {
        {"box face", UnitBox({0, 0, 5}), Ray({0, 0, 0}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        {"box from inside", UnitBox({0, 0, 0}), Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
        {"box passed by", UnitBox({0, 0, 5}), Ray({0, 0.6f, 0}, {0, 0, 1}), false, 0, {}},
        {"box behind", UnitBox({0, 0, -5}), Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
        {"sphere", Shape::Sphere({0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, 1}), true, 4.0f, {0, 0, -1}},
        {"capsule side", capsule, Ray({0, 0.5f, 0}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        {"capsule cap from above", capsule, Ray({0, 9, 5}, {0, -1, 0}), true, 7.5f, {0, 1, 0}},
        {"capsule cap off its axis", capsule, Ray({0, 1.3f, 0}, {0, 0, 1}), true, 5.0f - std::sqrt(0.25f - 0.09f), {}},
        {"capsule from inside", capsule, Ray({0, 0, 5}, {0, 0, 1}), false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRayHit hit;
        ASSERT_EQ(RaycastShape(c.shape, c.ray, 100.0f, hit), c.hits);
        // After a miss there is no distance or normal to compare.
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        if (c.normal != Vector3::zero()) {
            EXPECT_NEAR(Vector3::Dot(hit.normal, c.normal), 1.0f, 1e-4f);
        }
        // A box face at 4.5 must not be reported when the ray may only travel 4.49.
        EXPECT_FALSE(RaycastShape(c.shape, c.ray, c.distance - 0.01f, hit)) << "beyond maxDistance";
    }
}

}  // namespace
