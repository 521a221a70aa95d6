/*
 * Checks how RectTransform turns anchors, pivot, position and size into boxes, and how a root
 * canvas maps the screen to canvas units. The fixture sets a 540 x 960 screen and builds a root
 * canvas, and Child hangs configured boxes under it or under one another. CanvasRect gives a box
 * in canvas units from the lower-left corner, while rect gives the same size measured from the
 * box's own pivot.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

// Compares field by field with a tolerance of a few units in the last place, since layout results
// pass through float division.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class RectTransformTest : public tovrin_test::SceneFixture {
protected:
    RectTransformTest() {
        Input::SetScreenSize(540, 960);
        GameObject* root = Make("canvas");
        canvas = root->AddComponent<Canvas>();
        canvasRect = root->AddComponent<RectTransform>();
    }

    // The position places the pivot relative to the anchors, and the size is added to the span
    // between the anchors; with equal anchors that span is zero and the size is the box's own.
    RectTransform* Child(GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                         Vector2 size) {
        auto* rt = Make("child", parent)->AddComponent<RectTransform>();
        rt->anchorMin(anchorMin);
        rt->anchorMax(anchorMax);
        rt->pivot(pivot);
        rt->anchoredPosition(position);
        rt->sizeDelta(size);
        return rt;
    }

    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
};

TEST_F(RectTransformTest, ARootCanvasCoversTheScreenInItsUnits) {
    ExpectRect(canvasRect->CanvasRect(), {0, 0, 540, 960});
    canvas->scaleFactor(2);
    ExpectRect(canvasRect->CanvasRect(), {0, 0, 270, 480});
    // The pivot sits in the middle, so the lower-left corner is at minus half of 270 x 480.
    ExpectRect(canvasRect->rect(), {-135, -240, 270, 480});
}

// With a reference resolution the tree keeps its reference box whole in any window, at the
// factor that fits it, centred on the spare side; a resize takes effect at once.
TEST_F(RectTransformTest, AReferenceBoxFitsEveryWindowCentredOnItsSpareSide) {
    struct Case {
        int width, height;
        float factor;
        Rect area;  // the root's box in canvas units
    };
    // The factor is the smaller of width / 540 and height / 960. For 960 x 540 that is 0.5625, so
    // the window is about 1706.67 units wide, and half of the spare 1166.67 puts the box at x =
    // 583.33. For 540 x 1200 the spare 240 units of height leave 120 below.
    const Case cases[] = {
        {540, 960, 1, {0, 0, 540, 960}},
        {1080, 1920, 2, {0, 0, 540, 960}},
        {960, 540, 0.5625f, {(960 / 0.5625f - 540) / 2, 0, 540, 960}},   // landscape: the height matches
        {900, 700, 700 / 960.0f, {(900 / (700 / 960.0f) - 540) / 2, 0, 540, 960}},
        {540, 1200, 1, {0, 120, 540, 960}},                              // taller: centred up and down
    };
    canvas->referenceResolution({540, 960});
    // Made once, before the loop, so the same box must follow each new screen size without being
    // rebuilt.
    RectTransform* box = Child(canvasRect->gameObject(), {0, 0}, {0, 0}, {0, 0}, {50, 560}, {210, 80});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Input::SetScreenSize(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
        ExpectRect(canvasRect->CanvasRect(), c.area);
        ExpectRect(box->CanvasRect(), {c.area.x + 50, c.area.y + 560, 210, 80});
    }
    // The screen size is set through a static call and not through the fixture, so the usual size
    // is put back at the end.
    Input::SetScreenSize(540, 960);
}

TEST_F(RectTransformTest, BoxesFollowAnchorsPivotPositionAndSize) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // For topRightCorner the pivot lands at (540 - 10, 960 - 20) = (530, 940), and taking off the
    // full 80 x 40 gives (450, 900). For stretchedWithMargins the anchors span 540 x 960 and the
    // negative size shrinks that to 500 x 860, leaving 20 at each side and 50 above and below.
    const Case cases[] = {
        {"centredFixedSize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"topRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {80, 40}, {450, 900, 80, 40}},
        {"stretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 500, 860}},
        {"bottomBarFullWidth", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {0, 30, 540, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child(canvasRect->gameObject(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rt->CanvasRect(), c.expected);
        // The local box starts at minus pivot times size, so the centred 100 x 50 box starts at
        // (-50, -25).
        ExpectRect(rt->rect(), {-c.pivot.x * c.expected.width, -c.pivot.y * c.expected.height, c.expected.width,
                                c.expected.height});
    }
}

TEST_F(RectTransformTest, ANestedBoxIsLaidOutInsideItsParentsBox) {
    RectTransform* panel = Child(canvasRect->gameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 400});
    // Stretched along the panel's top edge: the width is 300 - 20 = 280, centred at x = 100 + 150
    // = 250, so it starts at 110. The top is at 200 + 400 - 10 = 590, and 50 units of height put
    // the bottom at 540.
    RectTransform* label = Child(panel->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 50});
    ExpectRect(label->CanvasRect(), {110, 540, 280, 50});
}

}  // namespace
}  // namespace engine
