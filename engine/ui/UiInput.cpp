#include "engine/ui/UiInput.h"

#include "engine/input/InputSystem.h"

namespace engine {

std::unique_ptr<UiInput> UiInput::instance_;

UiInput& UiInput::Get() {
    Engine& engine = Engine::Current();
    if (!instance_ || instance_->engine_ != &engine) {
        // The input system registers first, so its poll comes before this module reads the touches.
        InputSystem::Get();
        instance_.reset(new UiInput(engine));
    }
    return *instance_;
}

UiInput* UiInput::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return (engine && instance_ && instance_->engine_ == engine) ? instance_.get() : nullptr;
}

UiInput::UiInput(Engine& engine) : engine_(&engine) { engine.AddModule(this); }

UiInput::~UiInput() {
    if (engine_) engine_->RemoveModule(this);
}

void UiInput::OnEngineDestroyed() {
    engine_ = nullptr;
    if (instance_.get() == this) instance_.reset();  // deletes this
}

void UiInput::OnFrameBegin() {
    InputSystem* input = InputSystem::TryGet();
    if (!input) return;
    // A click may start things that touch input; the touch list is the frame's and stays put.
    for (const Touch& touch : input->touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: pointer_.Press(touch.fingerId, touch.position, touch.tapCount); break;
            case TouchPhase::Moved: pointer_.Drag(touch.fingerId, touch.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: pointer_.Release(touch.fingerId, touch.position); break;
            case TouchPhase::Canceled: pointer_.CancelFinger(touch.fingerId); break;
        }
    }
}

}  // namespace engine
