#pragma once
// The order UI draws in, shared by the drawing and by pointer hit tests so that what is
// drawn on top is also what a press reaches: canvases by sorting order, and inside a
// canvas its objects depth first in build order, later ones over earlier ones.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Live screen-space canvases at the top of their UI trees (overlay or camera mode; a
// world-space canvas is not drawn), lowest sorting order first, ties in scene order.
std::vector<Canvas*> CanvasesInDrawOrder();
// The same into out, reusing its storage, so a press allocates nothing once warm.
void CanvasesInDrawOrder(std::vector<Canvas*>& out);

// Every active object of the canvas's tree, the canvas's own object first.
void ForEachInDrawOrder(Canvas& canvas, const std::function<void(GameObject&)>& visit);

// A screen pixel (origin bottom left) in the canvas's units.
Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screen);

}  // namespace engine
