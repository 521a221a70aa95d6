#pragma once
// The developers' scene: the frame-rate readout, the debug text, two render textures drawn
// at the top right, the curved-world test and the house-ad fetcher's demonstration.
#include "engine/core/Math.h"

namespace tovrin::scenes {

inline constexpr const char* kDiagnosticsScene = "Diagnostics";
// The render textures the two side cameras draw into and the texture drawing shows.
inline constexpr const char* kDiagnosticsTopView = "DiagnosticsTopView";
inline constexpr const char* kDiagnosticsSideView = "DiagnosticsSideView";
// Their backgrounds, so the two squares stand out against the sky (and a picture check finds them).
inline constexpr engine::Color kDiagnosticsTopViewBackground{0.12f, 0.14f, 0.2f, 1};
inline constexpr engine::Color kDiagnosticsSideViewBackground{0.24f, 0.12f, 0.12f, 1};

void BuildDiagnosticsScene();

}  // namespace tovrin::scenes
