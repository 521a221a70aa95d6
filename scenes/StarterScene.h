#pragma once
// The start screen scene: the Kolo and high-score counters, the start control with its loading
// screen, and a secondary panel with the version and contact text.
namespace tovrin::scenes {

inline constexpr const char* kStarterScene = "Starter";

void BuildStarterScene();

}  // namespace tovrin::scenes
