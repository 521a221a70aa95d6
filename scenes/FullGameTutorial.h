#pragma once
// The game scene's first-run tutorial: its course of training obstacles, the rain's Kolo,
// the hint overlay and the crash's black panel on the in-run canvas, and the bone hints.
#include "scenes/FullGameValues.h"

namespace tovrin::scenes {

// Needs the run manager's object, the runner, the obstacle spawner and the in-run canvas
// with its information panel.
void BuildTutorial(const FullGameValues::Tutorial& values, const FullGameValues::Track& track,
                   const FullGameValues::Economy& economy, const FullGameValues::Look& look);

}  // namespace tovrin::scenes
