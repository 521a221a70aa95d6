#pragma once
// Registers every scene the game can load, in build order.
namespace tovrin::scenes {

inline constexpr const char* kEmptyScene = "Empty";

void RegisterGameScenes();
// The scene a launch starts in.
const char* FirstScene();

}  // namespace tovrin::scenes
