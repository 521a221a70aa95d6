/*
 * Works out which part of a box an image shows and returns its outline as a triangle fan.
 * FilledImagePolygon picks the fill from the material or the image and hands it to FilledPolygon.
 * Straight fills come back as a smaller rectangle. Radial fills become a sweep with a centre, a
 * start angle and a span, whose two end rays are cut at the box's border, with the corners passed
 * between them added in sweep order.
 */
#include "frontend/FillShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/Material.h"

namespace tovrin::frontend {
namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;

const std::string kFillProperty = "_Fill";
constexpr float kAngleEpsilon = 1e-3f;  // degrees; keeps corners on the sweep's ends out of the fan

std::vector<Vector2> Corners(const Rect& b) {
    return {{b.xMin(), b.yMin()}, {b.xMax(), b.yMin()}, {b.xMax(), b.yMax()}, {b.xMin(), b.yMax()}};
}

Vector2 Direction(float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// Where a ray from a point inside or on the box leaves it.
Vector2 BoxExit(const Rect& b, Vector2 from, Vector2 dir) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kTiny = 1e-6f;
    // A nearly level or upright ray counts as parallel to the sides it would barely approach. The
    // cosine of 90 degrees comes out as a tiny non-zero float, and from a centre on the left edge
    // it could otherwise give a distance of 0 and collapse the ray.
    float tx = dir.x > kTiny ? (b.xMax() - from.x) / dir.x : dir.x < -kTiny ? (b.xMin() - from.x) / dir.x : kInf;
    float ty = dir.y > kTiny ? (b.yMax() - from.y) / dir.y : dir.y < -kTiny ? (b.yMin() - from.y) / dir.y : kInf;
    // The nearer side ends the ray; a ray that points out of the box from its border stays at its
    // start.
    float t = std::max(0.0f, std::min(tx, ty));
    return from + dir * t;
}

// Brings an angle into one turn from 0 up to 360; fmod keeps the sign, so -90 stays -90 there and
// needs the added turn to become 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

struct Sweep {
    Vector2 centre;
    float start;  // degrees, counter-clockwise from +x
    float span;   // degrees the full fill covers
};

Sweep RadialSweep(const Rect& b, Image::FillMethod method, int origin, bool clockwise) {
    // The double remainder keeps negative origins within the four-entry tables: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    Vector2 centre = b.center();
    float inward = 0;  // for 90 and 180: the direction into the box from the sweep's centre
    float span = 360;
    if (method == Image::FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        return {centre, kStart[origin], 360};
    }
    if (method == Image::FillMethod::Radial180) {
        static constexpr float kInward[4] = {90, 0, -90, 180};  // from bottom, left, top, right
        const Vector2 mids[4] = {
            {centre.x, b.yMin()}, {b.xMin(), centre.y}, {centre.x, b.yMax()}, {b.xMax(), centre.y}};
        centre = mids[origin];
        inward = kInward[origin];
        span = 180;
    } else {
        static constexpr float kInward[4] = {45, -45, -135,
                                             135};  // from bottom left, top left, top right, bottom right
        const Vector2 corners[4] = {
            {b.xMin(), b.yMin()}, {b.xMin(), b.yMax()}, {b.xMax(), b.yMax()}, {b.xMax(), b.yMin()}};
        centre = corners[origin];
        inward = kInward[origin];
        span = 90;
    }
    // The sweep starts half a span to one side of the inward direction, so that it stays within
    // the box. From the bottom left corner (inward 45, span 90) a clockwise fill starts at 90, up
    // the left edge, and ends at 0 along the bottom.
    return {centre, clockwise ? inward + span / 2 : inward - span / 2, span};
}

}  // namespace

std::vector<Vector2> FilledPolygon(const Rect& box, Image::FillMethod method, int origin, bool clockwise,
                                   float amount) {
    // An amount that is not finite counts as full; the test has to come first, since clamp would
    // let a NaN through.
    amount = std::clamp(std::isfinite(amount) ? amount : 1.0f, 0.0f, 1.0f);
    if (amount <= 0 || box.width <= 0 || box.height <= 0) return {};
    if (method == Image::FillMethod::Horizontal) {
        float w = box.width * amount;
        float x = (origin == 1) ? box.xMax() - w : box.xMin();
        return Corners(Rect(x, box.y, w, box.height));
    }
    if (method == Image::FillMethod::Vertical) {
        float h = box.height * amount;
        float y = (origin == 1) ? box.yMax() - h : box.yMin();
        return Corners(Rect(box.x, y, box.width, h));
    }

    Sweep s = RadialSweep(box, method, origin, clockwise);
    float sweep = s.span * amount;
    float sign = clockwise ? -1.0f : 1.0f;
    // Example: a square box, Radial360 from the bottom, clockwise, amount 0.25. The sweep runs
    // from -90 to -180 degrees, the bottom left corner lies 45 along it, and the fan is centre,
    // bottom middle, that corner, left middle.
    std::vector<Vector2> fan{s.centre, BoxExit(box, s.centre, Direction(s.start))};
    std::vector<std::pair<float, Vector2>> passed;
    for (Vector2 c : Corners(box)) {
        Vector2 d = c - s.centre;
        // For a 90 degree fill the centre is itself a corner; it has no angle and is already the
        // fan's first point.
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
        float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
        // Degrees travelled from the start in the sweep's own direction, so one comparison serves
        // both directions.
        float along = Wrap360(sign * (angle - s.start));
        if (along > kAngleEpsilon && along < sweep - kAngleEpsilon) passed.emplace_back(along, c);
    }
    // Corners come in box order, but the fan needs them in the order the sweep meets them, or its
    // triangles would overlap.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : passed) fan.push_back(p.second);
    fan.push_back(BoxExit(box, s.centre, Direction(s.start + sign * sweep)));
    return fan;
}

std::vector<Vector2> FilledImagePolygon(const Rect& box, const Image& image) {
    // A fill shader's "_Fill" goes up from the bottom; past 1 the box is simply full.
    if (const engine::Material* material = image.material(); material && material->HasProperty(kFillProperty)) {
        // Vertical fills ignore the clockwise argument, so its value here has no effect.
        return FilledPolygon(box, Image::FillMethod::Vertical, 0, true,
                             std::clamp(material->GetFloat(kFillProperty), 0.0f, 1.0f));
    }
    if (image.type() != Image::Type::Filled) return Corners(box);
    return FilledPolygon(box, image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount());
}

}  // namespace tovrin::frontend
