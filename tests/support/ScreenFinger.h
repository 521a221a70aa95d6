/*
 * Adds a manual input source to the input system for as long as the object lives. Every press and
 * every release is followed by one call of the step function, so the scene gets to see both.
 */
#pragma once
// A finger and a back key on a scene's screens: presses a control where it is drawn, as a
// player would, and steps the frames the press takes.
#include <functional>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tovrin_test {

class ScreenFinger {
public:
    // The step function must not be empty, since calling an empty std::function throws.
    explicit ScreenFinger(std::function<void()> step) : step_(std::move(step)) {
        engine::InputSystem::Get().AddSource(input_);
    }
    ~ScreenFinger() { engine::InputSystem::Get().RemoveSource(input_.get()); }
    // A copy would share the same input source, and the first of the two to be destroyed would
    // remove it for both.
    ScreenFinger(const ScreenFinger&) = delete;
    ScreenFinger& operator=(const ScreenFinger&) = delete;

    static bool Shown(std::string_view name) {
        const engine::GameObject* g = engine::GameObject::Find(name);
        return g && g->activeInHierarchy();
    }

    void Tap(std::string_view control) {
        engine::GameObject* target = engine::GameObject::Find(control);
        // A failed assertion leaves only this function: the calling test is marked as failed but
        // goes on to its next line.
        ASSERT_TRUE(target && target->activeInHierarchy()) << control << " is not shown";
        const auto* canvas = target->GetComponentInParent<engine::Canvas>();
        input_->PressTouch(0, target->GetComponent<engine::RectTransform>()->CanvasRect().center() *
                                  canvas->scaleFactor());
        step_();
        input_->ReleaseTouch(0);
        step_();
    }

    void BackKey() {
        input_->PressKey(engine::KeyCode::Escape);
        step_();
        input_->ReleaseKey(engine::KeyCode::Escape);
        step_();
    }

private:
    std::function<void()> step_;
    std::shared_ptr<engine::ManualInput> input_ = std::make_shared<engine::ManualInput>();
};

}  // namespace tovrin_test
