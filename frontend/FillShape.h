#pragma once
// The part of an image's box a filled image shows, as Unity's filled images do:
// horizontal and vertical fills grow from an edge, radial fills sweep around the box's
// centre (360), an edge's middle (180) or a corner (90).
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace tovrin::frontend {

// A polygon to draw as a fan around its first point; empty when nothing shows. An image
// whose material has "_Fill" shows that fraction from the bottom up; other images that are
// not of the filled type show the whole box.
std::vector<engine::Vector2> FilledImagePolygon(const engine::Rect& box, const engine::Image& image);
std::vector<engine::Vector2> FilledPolygon(const engine::Rect& box, engine::Image::FillMethod method, int origin,
                                           bool clockwise, float amount);

}  // namespace tovrin::frontend
