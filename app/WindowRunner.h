#pragma once
// Runs the game in the desktop window: the engine's frames on the wall clock, each one
// drawn and shown, until the window closes, the game quits, --seconds pass or the
// screenshot is taken.
#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"

namespace tovrin::app {

struct WindowRunResult {
    bool opened = false;  // false: no window could be opened, nothing ran
    bool screenshotSaved = false;
    RunSummary summary;
};

WindowRunResult RunWindowed(const AppOptions& options);

}  // namespace tovrin::app
