#pragma once
// The UI draw order lives in the engine, which hit-tests presses in the same order; the
// drawing reads it from there.
#include "engine/ui/UiTree.h"

namespace tovrin::frontend {

using engine::CanvasesInDrawOrder;
using engine::ForEachInDrawOrder;
using engine::ScreenToCanvas;

}  // namespace tovrin::frontend
