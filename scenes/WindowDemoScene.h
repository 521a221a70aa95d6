#pragma once
// A small scene for trying the desktop window before the full game scene exists: a
// track of three lanes with boxes on it, a runner you can move between lanes and make
// jump (arrows, Space or Up, mouse swipes, the Jump button), a following camera and a
// HUD with English and Amharic text. It is a demo, not the game.
#include "engine/core/Math.h"

namespace tovrin::scenes {

inline constexpr const char* kWindowDemoScene = "WindowDemo";
// Distinctive, so a screenshot check can find the runner.
inline constexpr engine::Color kWindowDemoRunnerColor{0.85f, 0.15f, 0.75f, 1};

void BuildWindowDemoScene();

}  // namespace tovrin::scenes
