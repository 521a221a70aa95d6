#pragma once
// The game scene: the runner with its camera, the track (spawner, pools, recycler), the
// moving world of each level, the run manager with the first campaign level, the saved
// progress, the sound, the look of the sky and the in-run screen, which the game waits on at
// launch. Every editor value sits in one table in FullGameValues.h.
#include "engine/core/Math.h"

namespace tovrin::scenes {

// The scene the app opens on: the splash movie, then "FullGame".
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kFullGameScene = "FullGame";
// The same scene in the night look, until a level that plays at night exists.
inline constexpr const char* kFullGameNightScene = "FullGameNight";

void BuildFullGameScene();
void BuildFullGameNightScene();

}  // namespace tovrin::scenes
