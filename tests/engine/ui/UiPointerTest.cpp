/*
 * Sends presses, drags and releases at screen positions and checks which control reacts. Most
 * tests build widgets between the fixture's BeginBuild and their own EndBuild, then drive the
 * fixture's UiPointer by hand. The last test scripts touches through InputSystem instead and steps
 * frames, so the input goes through UiInput's own pointer.
 */
#include "engine/ui/UiPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using engine::GameObject;
using engine::Vector2;

// Records each event as text, so one comparison checks order, position and press origin together.
class PressRecorder : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& e) override { events.push_back("down " + Where(e.position)); }
    void OnPointerUp(const engine::PointerEventData& e) override {
        events.push_back("up " + Where(e.position) + " from " + Where(e.pressPosition));
    }
    // Cutting the coordinates to whole numbers keeps float formatting out of the strings.
    static std::string Where(Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }

    std::vector<std::string> events;
};

// A 540 x 960 screen with one canvas; boxes are placed by their lower-left corner.
class UiPointerTest : public tovrin_test::SceneFixture {
protected:
    UiPointerTest() {
        // Opens the build that each test closes with EndBuild once its widgets are in place,
        // before the first pointer call.
        BeginBuild();
        engine::Input::SetScreenSize(540, 960);
        canvasObject = Make("Canvas");
        Box(canvasObject, {0, 0}, {0, 0});
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

    // With anchors and pivot all at zero, the position is the offset of the lower-left corner from
    // the parent's lower-left corner, and the size is the box's own.
    static engine::RectTransform* Box(GameObject* g, Vector2 corner, Vector2 size) {
        auto* rt = g->AddComponent<engine::RectTransform>();
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->pivot({0, 0});
        rt->anchoredPosition(corner);
        rt->sizeDelta(size);
        return rt;
    }

    GameObject* Widget(const std::string& name, Vector2 corner, Vector2 size, GameObject* parent = nullptr) {
        // Without a parent the widget goes straight under the canvas, so its corner is given in
        // canvas units.
        GameObject* g = Make(name, parent ? parent : canvasObject);
        Box(g, corner, size);
        return g;
    }

    engine::Button* ButtonAt(const std::string& name, Vector2 corner, Vector2 size, int& clicks) {
        GameObject* g = Widget(name, corner, size);
        g->AddComponent<engine::Image>();
        auto* b = g->AddComponent<engine::Button>();
        // The counter is captured by reference, so the caller's variable must outlive the last
        // click.
        b->onClick().AddListener([&clicks] { ++clicks; });
        return b;
    }

    // A whole tap by pointer 0, pressed and released at one point, so press and release meet the
    // same target.
    void Click(Vector2 at) {
        pointer.Press(0, at);
        pointer.Release(0, at);
    }

    GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    UiPointer pointer;
};

TEST_F(UiPointerTest, AReleaseOverThePressedButtonClicksIt) {
    int clicks = 0;
    ButtonAt("Play", {100, 100}, {200, 80}, clicks);
    EndBuild();

    Click({150, 140});
    EXPECT_EQ(clicks, 1);

    pointer.Press(0, {150, 140});
    EXPECT_EQ(pointer.pressedObject()->name(), "Play");
    EXPECT_TRUE(pointer.ShowsPressed(pointer.pressedObject()));
    pointer.Drag(0, {400, 400});  // dragged off: shown released, and letting go there is no click
    EXPECT_FALSE(pointer.ShowsPressed(pointer.pressedObject()));
    pointer.Release(0, {400, 400});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pointer.pressedObject(), nullptr);

    pointer.Press(0, {400, 400});  // pressed outside, released over it: no click either
    pointer.Release(0, {150, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ThePressGoesToWhatIsDrawnOnTop) {
    int under = 0;
    int over = 0;
    ButtonAt("Under", {100, 100}, {200, 200}, under);
    // The button spans x 100 to 300 and the veil 100 to 200, so x = 150 hits both and x = 250 only
    // the button.
    GameObject* veil = Widget("Veil", {100, 100}, {100, 200});  // covers the left half, drawn later
    auto* veilImage = veil->AddComponent<engine::Image>();
    GameObject* popup = Make("Popup");
    Box(popup, {0, 0}, {0, 0});
    // A higher sorting order puts this whole canvas above the first. Its button starts at (250,
    // 250), so the point (270, 270) lies in both buttons and must go to this one.
    popup->AddComponent<engine::Canvas>()->sortingOrder(5);
    GameObject* topButton = Make("Over", popup);
    Box(topButton, {250, 250}, {100, 100});
    topButton->AddComponent<engine::Image>();
    topButton->AddComponent<engine::Button>()->onClick().AddListener([&over] { ++over; });
    EndBuild();

    Click({150, 150});  // the veil takes it and has no control: nothing happens
    EXPECT_EQ(under, 0);
    Click({250, 150});  // right half: the button
    EXPECT_EQ(under, 1);
    Click({270, 270});  // where the higher canvas's button overlaps
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    veilImage->raycastTarget(false);
    Click({150, 150});
    EXPECT_EQ(under, 2);
    // The veil is deactivated before its image takes rays again, so the next click can get through
    // only because the object is inactive.
    veil->SetActive(false);
    veilImage->raycastTarget(true);
    Click({150, 150});
    EXPECT_EQ(under, 3);
}

// Each switch is turned off alone and then restored, and the final click shows that the button
// works again afterwards.
TEST_F(UiPointerTest, ButtonsThatTakeNoPressesAreNotClicked) {
    int clicks = 0;
    engine::Button* b = ButtonAt("Shop", {0, 0}, {100, 100}, clicks);
    EndBuild();
    b->interactable(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    b->interactable(true);
    b->enabled(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    b->enabled(true);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, APressOnALabelReachesItsButton) {
    int clicks = 0;
    engine::Button* b = ButtonAt("Continue", {100, 100}, {200, 80}, clicks);
    GameObject* label = Widget("Label", {0, 0}, {200, 80}, b->gameObject());  // placed in its parent's box
    label->AddComponent<engine::Text>()->text("Continue");
    EndBuild();
    Click({200, 140});
    EXPECT_EQ(clicks, 1);
    // The label is what the ray hits, since it is drawn over the button; HandlerAt goes on from
    // there to the parent that can handle the press.
    EXPECT_EQ(UiPointer::RaycastTarget({200, 140})->name(), "Label");
    EXPECT_EQ(UiPointer::HandlerAt({200, 140})->name(), "Continue");
}

TEST_F(UiPointerTest, TogglesFlipAndSlidersFollowThePointer) {
    GameObject* t = Widget("Music", {0, 500}, {60, 60});
    auto* toggle = t->AddComponent<engine::Toggle>();
    GameObject* s = Widget("Volume", {100, 300}, {200, 40});
    auto* slider = s->AddComponent<engine::Slider>();
    slider->maxValue(10);
    EndBuild();

    Click({30, 530});
    EXPECT_TRUE(toggle->isOn());
    Click({30, 530});
    EXPECT_FALSE(toggle->isOn());

    // A press alone already moves the slider. Its box runs from x = 100 to 300, so 150 is a
    // quarter of the way, which is 2.5 of 10.
    pointer.Press(0, {150, 320});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    pointer.Drag(0, {250, 360});  // above the box: still dragging the value
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Past the right end the value stops at the maximum.
    pointer.Drag(0, {500, 320});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    pointer.Release(0, {500, 320});
    // After the release a drag has no slider to move; if it still did, x = 100 would pull the
    // value down to 0.
    pointer.Drag(0, {100, 320});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(UiPointerTest, PointerHandlersHearDownAndUpInScreenPixels) {
    canvas->scaleFactor(2);  // the canvas is 270 x 480 units
    // At factor 2 these 135 units cover 270 pixels, the left half of the screen.
    GameObject* area = Widget("GlideArea", {0, 0}, {135, 480});
    area->AddComponent<engine::Image>();
    auto* rec = area->AddComponent<PressRecorder>();
    EndBuild();

    pointer.Press(0, {200, 300});  // 100, 150 in canvas units: inside the left half
    // The release lands outside the area, yet the area that took the press still hears it, in
    // pixels and with the press position.
    pointer.Release(0, {400, 300});
    pointer.Press(0, {300, 300});  // right half of the screen: outside the area
    pointer.Release(0, {300, 300});
    pointer.Press(0, {10, 10});
    // A cancel also ends the press with an up event, at the last known position, so a handler is
    // not left holding.
    pointer.Cancel();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down 200,300", "up 400,300 from 200,300", "down 10,10",
                                                     "up 10,10 from 10,10"}));
}

// Headless: no window, only an input source. A scripted tap on a button clicks it, a
// swipe that leaves it does not, and a cancelled touch lets the slider go.
TEST_F(UiPointerTest, TouchesFromAnyInputSourcePressControlsHeadless) {
    int clicks = 0;
    ButtonAt("Play", {100, 100}, {200, 80}, clicks);
    GameObject* sliderObject = Widget("Volume", {100, 400}, {200, 40});
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    EndBuild();
    auto script = std::make_shared<engine::ScriptedInput>();
    script->TouchDown(AtFrame{2}, 0, {150, 140}).TouchUp(AtFrame{3}, 0);
    // This touch starts on the button but ends away from it, so it must not click.
    script->TouchDown(AtFrame{5}, 0, {150, 140}).TouchMove(AtFrame{6}, 0, {450, 600}).TouchUp(AtFrame{7}, 0);
    // This touch is left down on the slider on purpose: its end is the cancel on frame 11, not a
    // release.
    script->TouchDown(AtFrame{9}, 0, {150, 420}).TouchMove(AtFrame{10}, 0, {250, 420});
    script->TouchCancel(AtFrame{11}, 0).TouchDown(AtFrame{12}, 1, {150, 140}).TouchUp(AtFrame{13}, 1);
    engine::InputSystem::Get().AddSource(script);

    // Long enough for the tap on frames 2 and 3; the next four steps cover the swipe on frames 5
    // to 7.
    Step(4);
    EXPECT_EQ(clicks, 1);
    Step(4);
    EXPECT_EQ(clicks, 1);
    Step(2);
    // The move on frame 10 put the finger at x = 250, and (250 - 100) / 200 = 0.75. The touch is
    // still down, so the slider is still the pressed object.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
    ASSERT_NE(engine::UiInput::TryGet(), nullptr);
    EXPECT_EQ(engine::UiInput::TryGet()->pointer().pressedObject(), sliderObject);
    // Finger 1 taps on frames 12 and 13, after the cancel of finger 0, which brings the count to
    // 2.
    Step(3);  // the cancel frees the pointer for the next finger's tap
    EXPECT_EQ(engine::UiInput::TryGet()->pointer().pressedObject(), nullptr);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
