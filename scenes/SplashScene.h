#pragma once
// The splash scene: a camera on a dark background, the movie list and the splash viewer,
// which plays the splash movie and then loads "FullGame".
namespace tovrin::scenes {

void BuildSplashScene();

}  // namespace tovrin::scenes
