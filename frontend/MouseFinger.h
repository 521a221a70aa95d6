#pragma once
// The mouse as one finger: the left button's press, drag and release become finger 0's
// touch through the engine's input, which gives them phases and tap counts, so the
// game's swipe and tap code works in the window as on a phone. Window positions
// (points, origin top left) become screen pixels (origin bottom left).
#include "engine/core/Math.h"
#include "engine/input/ManualInput.h"

namespace tovrin::frontend {

class MouseFinger {
public:
    static constexpr int kFingerId = 0;

    explicit MouseFinger(engine::ManualInput& input) : input_(input) {}

    // The window's size in points and in pixels; they differ on high-density screens. The
    // game's view starts `viewOrigin` pixels from the window's lower left (black bars in fullscreen).
    void SetWindowSize(engine::Vector2 points, engine::Vector2 pixels, engine::Vector2 viewOrigin = {0, 0});

    // Presses while already down and moves or releases while up are ignored: a button
    // released outside the window and pressed again inside still makes one touch.
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    // The window lost the mouse while pressed (focus gone): the touch ends as canceled.
    void Cancel();

    bool down() const { return down_; }
    // Screen pixels of a window point.
    engine::Vector2 ToScreen(float x, float y) const;

private:
    engine::ManualInput& input_;
    engine::Vector2 points_{540, 960};
    engine::Vector2 pixels_{540, 960};
    engine::Vector2 origin_{0, 0};
    engine::Vector2 last_;
    bool down_ = false;
};

}  // namespace tovrin::frontend
