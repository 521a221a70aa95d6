/*
 * Drives toggles, buttons, sliders, images and scroll lists straight through their component
 * methods, with no pointer involved. Objects come from the scene fixture's Make, and most tests
 * record what listeners are told, then compare the whole record, so a missing, extra or misordered
 * call shows up. The slider cases run as a parameterised suite on the same fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class ControlsTest : public tovrin_test::SceneFixture {};

TEST_F(ControlsTest, SettingIsOnFromCodeTellsTheListenersOnlyWhenItChanges) {
    auto* toggle = Make("sound")->AddComponent<Toggle>();
    std::vector<bool> told;
    toggle->onValueChanged().AddListener([&](bool on) { told.push_back(on); });

    toggle->isOn(true);
    toggle->isOn(true);
    toggle->isOn(false);
    // The silent setter still changes the state, which is why the Click after it turns the toggle
    // off. The listeners hear true, then false, then false from that Click; the repeated true and
    // this call add nothing.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->Click());

    EXPECT_EQ(told, (std::vector<bool>{true, false, false}));
}

TEST_F(ControlsTest, AToggleThatTakesNoPressesIgnoresClicksButNotCode) {
    auto* toggle = Make("music")->AddComponent<Toggle>();
    int told = 0;
    toggle->onValueChanged().AddListener([&](bool) { ++told; });
    toggle->interactable(false);
    EXPECT_FALSE(toggle->Click());
    EXPECT_FALSE(toggle->isOn());
    // Being non-interactable blocks Click only. An assignment from code still changes the state
    // and tells the listener, which gives the single count.
    toggle->isOn(true);
    EXPECT_EQ(told, 1);
}

TEST_F(ControlsTest, ButtonCallsItsListenersInTheOrderTheyWereAdded) {
    auto* button = Make("play")->AddComponent<Button>();
    std::string order;
    button->onClick().AddListener([&] { order += "1"; });
    button->onClick().AddListener([&] { order += "2"; });
    button->onClick().AddListener([&] { order += "3"; });
    EXPECT_TRUE(button->Click());
    // A second click repeats the full sequence, so listeners stay registered after being called.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(order, "123123");
}

TEST_F(ControlsTest, AButtonThatCannotBePressedCallsNobody) {
    struct Case {
        const char* name;
        bool interactable;
        bool componentEnabled;
        bool objectActive;
    };
    // Each row switches off exactly one condition, so each is shown to block the click by itself.
    const Case cases[] = {
        {"notInteractable", false, true, true},
        {"disabled", true, false, true},
        {"inactiveObject", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Make(c.name);
        auto* button = go->AddComponent<Button>();
        int clicks = 0;
        button->onClick().AddListener([&] { ++clicks; });
        button->interactable(c.interactable);
        button->enabled(c.componentEnabled);
        go->SetActive(c.objectActive);
        EXPECT_FALSE(button->Click());
        EXPECT_EQ(clicks, 0);
    }
}

struct SliderCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

// ControlsTest already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second, ambiguous Test base.
class SliderClampTest : public ControlsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderClampTest, KeepsTheValueInsideTheRange) {
    const SliderCase& c = GetParam();
    auto* slider = Make("slider")->AddComponent<Slider>();
    slider->minValue(c.min);
    slider->maxValue(c.max);
    slider->wholeNumbers(c.whole);
    // The value goes in last, once both ends and the rounding mode are set, because moving an end
    // of the range can itself move the value.
    slider->value(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// Values past an end stop at that end: 0 in the range -5 to -1 becomes -1. In whole-number mode an
// exact half goes to the even neighbour, so 2.5 gives 2, unlike FormatN0, which rounds halves away
// from zero.
INSTANTIATE_TEST_SUITE_P(Cases, SliderClampTest,
                         ::testing::Values(SliderCase{"inside", 0, 10, false, 2.5f, 2.5f},
                                           SliderCase{"belowMin", 0, 10, false, -3, 0},
                                           SliderCase{"aboveMax", 0, 10, false, 12, 10},
                                           SliderCase{"negativeRange", -5, -1, false, 0, -1},
                                           SliderCase{"wholeRoundsDown", 0, 10, true, 3.4f, 3},
                                           SliderCase{"wholeRoundsUp", 0, 10, true, 3.6f, 4},
                                           SliderCase{"wholeHalfGoesToEven", 0, 10, true, 2.5f, 2},
                                           SliderCase{"wholeClampsFirst", 0, 10, true, 11.7f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, MovingTheRangeDragsTheValueAlongAndTellsTheListeners) {
    auto* slider = Make("volume")->AddComponent<Slider>();
    slider->maxValue(100);
    // The range and starting value are set before the listener is added, so these changes are not
    // in the record.
    slider->value(80);
    std::vector<float> told;
    slider->onValueChanged().AddListener([&](float v) { told.push_back(v); });

    // The value 80 no longer fits and drops to 50, which the listener hears. Setting 10 is heard
    // as well, and raising the minimum to 20 then lifts 10 to 20, a third call.
    slider->maxValue(50);
    slider->value(10);
    slider->minValue(20);
    slider->value(20);  // unchanged: nobody told
    // Silent, but still clamped: 100 ends up as the maximum, 50.
    slider->SetValueWithoutNotify(100);

    EXPECT_EQ(told, (std::vector<float>{50, 10, 20}));
    EXPECT_FLOAT_EQ(slider->value(), 50);
}

TEST_F(ControlsTest, ImageFillAmountStaysWithinZeroAndOne) {
    auto* image = Make("meter")->AddComponent<Image>();
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}, {1, 1}, {0, 0}};
    for (auto [set, expected] : cases) {
        image->fillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), expected) << "set " << set;
    }
    // NaN compares false with everything, so a clamp built on comparisons alone can let it
    // through. The amount must read 0 and the log must mention the fill amount.
    image->fillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_TRUE(log.Contains("fill amount"));
}

TEST_F(ControlsTest, ScrollListItemsAreTheContentsActiveChildrenInOrder) {
    GameObject* list = Make("list");
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = Make("content", list);
    scroll->content(content->AddComponent<RectTransform>());
    GameObject* a = Make("a", content);
    GameObject* hidden = Make("hidden", content);
    GameObject* b = Make("b", content);
    // An inactive child keeps its place under the content but is left out of the items.
    hidden->SetActive(false);
    EXPECT_EQ(scroll->Items(), (std::vector<GameObject*>{a, b}));

    // Moving b out and adding c must both show in the next Items() call, with the newcomer after
    // the older child.
    b->SetParent(nullptr);
    Make("c", content);
    auto items = scroll->Items();
    // A fatal check, because the lines below index the first two items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], a);
    EXPECT_EQ(items[1]->name(), "c");
}

}  // namespace
}  // namespace engine
