/*
 * FilledPolygon cuts a box down to the part that a fill method, origin, direction and amount leave
 * showing, and FilledImagePolygon takes those settings from an Image or its material. The tests
 * judge the polygon by its area, by whether it stays inside the box and by which side it lies on,
 * so neither the order nor the number of its corners is fixed. An empty polygon means that nothing
 * shows.
 */
#include "frontend/FillShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::frontend {
namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;

// Sums the cross products of neighbouring corners, which gives twice the signed area; the absolute
// value makes the winding direction irrelevant. An empty polygon has area 0.
float Area(const std::vector<Vector2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        // The last corner pairs with the first to close the outline. The modulo is not reached
        // with an empty list.
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Allows 1e-3 for rounding, and is true for an empty polygon.
bool Inside(const std::vector<Vector2>& p, const Rect& box) {
    for (const Vector2& v : p) {
        if (v.x < box.xMin() - 1e-3f || v.x > box.xMax() + 1e-3f || v.y < box.yMin() - 1e-3f ||
            v.y > box.yMax() + 1e-3f)
            return false;
    }
    return true;
}

TEST(FillShape, ShowsTheFillAmountOfTheBox) {
    const Rect box(10, 20, 200, 100);  // not square: radial sweeps are by angle, not area
    const Rect square(0, 0, 100, 100);
    struct Case {
        const char* what;
        Rect box;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float areaFraction;
    };
    // Radial areas equal the amount only where symmetry allows it. An eighth of the square sweeps
    // 45 degrees from the middle of an edge to a corner, a triangle of 50 * 50 / 2 = 1250 out of
    // 10000. Half of a radial 90 cuts from corner to corner.
    const Case cases[] = {
        {"horizontal from the left", box, Image::FillMethod::Horizontal, 0, true, 0.25f, 0.25f},
        {"horizontal from the right", box, Image::FillMethod::Horizontal, 1, true, 0.6f, 0.6f},
        {"vertical from the bottom", box, Image::FillMethod::Vertical, 0, true, 0.3f, 0.3f},
        {"radial 360 full", box, Image::FillMethod::Radial360, 2, true, 1, 1},
        {"radial 360 half, from the top", box, Image::FillMethod::Radial360, 2, true, 0.5f, 0.5f},
        {"radial 360 half, counter-clockwise from the left", box, Image::FillMethod::Radial360, 3, false, 0.5f, 0.5f},
        {"radial 360 quarter of a square", square, Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {"radial 360 an eighth of a square", square, Image::FillMethod::Radial360, 1, false, 0.125f, 0.125f},
        {"radial 180 full", box, Image::FillMethod::Radial180, 0, true, 1, 1},
        {"radial 180 half of a square", square, Image::FillMethod::Radial180, 1, true, 0.5f, 0.5f},
        {"radial 90 full", box, Image::FillMethod::Radial90, 0, true, 1, 1},
        {"radial 90 half of a square cuts the diagonal", square, Image::FillMethod::Radial90, 2, false, 0.5f, 0.5f},
        {"above 1 is full", box, Image::FillMethod::Horizontal, 0, true, 3, 1},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> p = FilledPolygon(c.box, c.method, c.origin, c.clockwise, c.amount);
        // Fewer than three corners enclose nothing.
        ASSERT_GE(p.size(), 3u) << c.what;
        // The tolerance is 0.5 square units, against a full area of 20000 for the box and 10000
        // for the square.
        EXPECT_NEAR(Area(p), c.areaFraction * c.box.width * c.box.height, 0.5f) << c.what;
        EXPECT_TRUE(Inside(p, c.box)) << c.what;
    }
}

TEST(FillShape, GrowsFromTheChosenEdge) {
    const Rect box(0, 0, 100, 50);
    // With a width of 100, an amount of 0.3 reaches x = 30 from the left, or starts at x = 70 when
    // it grows from the right. The area alone could not tell these two apart.
    std::vector<Vector2> left = FilledPolygon(box, Image::FillMethod::Horizontal, 0, true, 0.3f);
    std::vector<Vector2> right = FilledPolygon(box, Image::FillMethod::Horizontal, 1, true, 0.3f);
    for (const Vector2& v : left) EXPECT_LE(v.x, 30.001f);
    for (const Vector2& v : right) EXPECT_GE(v.x, 69.999f);
    // Clockwise from the top, a quarter of a radial fill lies in the right half.
    for (const Vector2& v : FilledPolygon(box, Image::FillMethod::Radial360, 2, true, 0.25f)) EXPECT_GE(v.x, 49.999f);
    // The other direction mirrors it into the left half; the middle is at x = 50.
    for (const Vector2& v : FilledPolygon(box, Image::FillMethod::Radial360, 2, false, 0.25f)) EXPECT_LE(v.x, 50.001f);
}

TEST(FillShape, NothingShowsAtZeroOrForAnEmptyBox) {
    EXPECT_TRUE(FilledPolygon(Rect(0, 0, 100, 100), Image::FillMethod::Radial360, 0, true, 0).empty());
    // A negative amount counts as 0, just as an amount of 3 counts as 1 in the table above.
    EXPECT_TRUE(FilledPolygon(Rect(0, 0, 100, 100), Image::FillMethod::Horizontal, 0, true, -2).empty());
    EXPECT_TRUE(FilledPolygon(Rect(0, 0, 0, 100), Image::FillMethod::Vertical, 0, true, 1).empty());
}

class FillShapeImage : public tovrin_test::SceneFixture {};

TEST_F(FillShapeImage, OnlyFilledImagesAreCut) {
    auto* image = Make("Meter")->AddComponent<Image>();
    image->fillAmount(0.5f);
    image->fillMethod(Image::FillMethod::Horizontal);
    const Rect box(0, 0, 80, 40);
    // The amount and method are already set, but the type is not Filled yet, so the whole 80 by 40
    // box shows. Once it is, half the width is left.
    EXPECT_NEAR(Area(FilledImagePolygon(box, *image)), 80 * 40, 1e-3f);
    image->type(Image::Type::Filled);
    EXPECT_NEAR(Area(FilledImagePolygon(box, *image)), 40 * 40, 1e-3f);
}

// The Kolo bar's shader fill: from the bottom, whatever the image's own fill settings say.
TEST_F(FillShapeImage, AMaterialFillShowsThatFractionFromTheBottom) {
    auto* image = Make("Bar")->AddComponent<Image>();
    // These settings alone would show the full box, so whatever is cut off below is the material's
    // doing.
    image->type(Image::Type::Filled);
    image->fillMethod(Image::FillMethod::Radial360);
    image->fillAmount(1);
    auto material = engine::Material::Create("Fill");
    image->material(material);
    const Rect box(10, 20, 40, 100);
    struct Case {
        float fill;
        float shownHeight;
    };
    // A fill of 0.25 shows 25 of the 100 units of height, an area of 40 * 25 = 1000. Values
    // outside 0 to 1 are clamped: 1.3 shows everything and -0.4 nothing.
    for (const Case c : {Case{0.25f, 25}, Case{1.3f, 100}, Case{-0.4f, 0}}) {
        SCOPED_TRACE(c.fill);
        // The image already has the material, so a value changed later has to show in the next
        // polygon.
        material->SetFloat("_Fill", c.fill);
        const std::vector<Vector2> shown = FilledImagePolygon(box, *image);
        EXPECT_NEAR(Area(shown), 40 * c.shownHeight, 1e-2f);
        // The box starts at y = 20, so a quarter fill must stay between 20 and 45; the area alone
        // would also accept a strip at the top.
        EXPECT_TRUE(Inside(shown, Rect(10, 20, 40, c.shownHeight)));
    }
}

}  // namespace
}  // namespace tovrin::frontend
