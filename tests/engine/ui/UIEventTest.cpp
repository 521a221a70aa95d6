/*
 * Checks how UIEvent keeps and calls its listeners: changes made during a call, removal by handle,
 * listeners bound to a component that is later destroyed, and listeners carried along when a
 * template is copied. Listeners append to a string or count calls, so both the order and the
 * number of calls are compared.
 */
#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class ClickCounter : public Component {
public:
    void Clicked() { ++clicks; }
    int clicks = 0;
};

class UIEventTest : public tovrin_test::SceneFixture {};

TEST_F(UIEventTest, ACallSeesTheListenersAsTheyWereWhenItBegan) {
    UIEvent<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Added while the event is running, so it waits for a later call. The second listener then
        // clears the list, which drops this one too, and the final count is 0.
        event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    event.AddListener([&](int v) {
        calls.push_back("second " + std::to_string(v));
        // Clearing the list in mid-call does not cut the running call short: the third listener is
        // still told.
        event.RemoveAllListeners();
    });
    auto third = event.AddListener([&](int v) { calls.push_back("third " + std::to_string(v)); });
    // The handle of an added listener is not 0.
    EXPECT_NE(third, 0u);

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "third 1"}));
    EXPECT_EQ(event.GetListenerCount(), 0);
}

TEST_F(UIEventTest, RemoveListenerTakesOutOnlyThatOne) {
    UIEvent<> event;
    std::string calls;
    event.AddListener([&] { calls += "a"; });
    auto b = event.AddListener([&] { calls += "b"; });
    event.AddListener([&] { calls += "c"; });
    event.RemoveListener(b);
    event.Invoke();
    EXPECT_EQ(calls, "ac");
}

TEST_F(UIEventTest, AListenerOfADestroyedComponentIsSkipped) {
    UIEvent<> event;
    auto* counter = Make("listener")->AddComponent<ClickCounter>();
    event.AddListener(counter, &ClickCounter::Clicked);
    event.Invoke();
    EXPECT_EQ(counter->clicks, 1);
    Destroy(counter->gameObject());
    // The frame step lets the destruction finish. The listener then drops out of the count without
    // anyone removing it.
    Step();
    EXPECT_EQ(event.GetListenerCount(), 0);
    event.Invoke();  // would reach freed memory if it were not skipped (ASan)
}

TEST_F(UIEventTest, ACopiedButtonCallsTheCopiedListenerInsideItAndTheSameOneOutside) {
    auto* outside = Make("hud")->AddComponent<ClickCounter>();
    // The template holds both the button and one listening component, while the other listener
    // lives on an object outside it. In the copy, the first binding must point at the copy's own
    // component and the second at the same outside object.
    GameObject* tpl = GameObject::CreateTemplate("row");
    auto* button = tpl->AddComponent<Button>();
    auto* inside = tpl->AddComponent<ClickCounter>();
    button->onClick().AddListener(inside, &ClickCounter::Clicked);
    button->onClick().AddListener(outside, &ClickCounter::Clicked);

    GameObject* copy = Instantiate(tpl);
    ASSERT_TRUE(copy->GetComponent<Button>()->Click());

    EXPECT_EQ(copy->GetComponent<ClickCounter>()->clicks, 1);
    // Without that rebinding, a click on the copy would count on the template.
    EXPECT_EQ(inside->clicks, 0);
    EXPECT_EQ(outside->clicks, 1);
}

}  // namespace
}  // namespace engine
