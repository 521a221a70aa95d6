#pragma once
// Touches press UI controls, whatever source they come from: the window's mouse, the
// automatic player, a test's script. The engine module runs right after the input system's
// poll and hands each of the frame's touches to one UiPointer, so a headless run presses
// buttons exactly as a window does. Any canvas that becomes active makes it for its engine.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiPointer.h"

namespace engine {

class UiInput : public IEngineModule {
public:
    // The current engine's module, made (after its input system) on first use.
    static UiInput& Get();
    // Null when no engine runs or no canvas asked for one.
    static UiInput* TryGet();

    ~UiInput() override;
    UiInput(const UiInput&) = delete;
    UiInput& operator=(const UiInput&) = delete;

    void OnFrameBegin() override;
    void OnEngineDestroyed() override;

    const UiPointer& pointer() const { return pointer_; }

private:
    explicit UiInput(Engine& engine);

    static std::unique_ptr<UiInput> instance_;

    Engine* engine_;
    UiPointer pointer_;
};

}  // namespace engine
