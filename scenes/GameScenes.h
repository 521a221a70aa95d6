#pragma once
// Registers every scene the game can load, in build order.
namespace tovrin::scenes {

void RegisterGameScenes();
// The scene a launch starts in.
const char* FirstScene();

}  // namespace tovrin::scenes
