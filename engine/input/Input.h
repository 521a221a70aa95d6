#pragma once
// What game code reads: this frame's touches, keys, axes, accelerometer and pointer.
// Every physics step of a frame sees the same values as that frame's Update. With no
// engine running everything reads as idle.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static int touchCount();
    // Out of range logs an error and gives an ended touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Smoothed and raw values in [-1, 1] of "Horizontal", "Vertical", "HorizontalMovementKey".
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static Vector3 acceleration();

    // Button 0 is the primary pointer (finger 0); no other buttons exist here.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // The screen in pixels, where touch positions live.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);
};

}  // namespace engine
