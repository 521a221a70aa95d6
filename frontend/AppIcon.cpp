#include "frontend/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tovrin::frontend {
namespace {

struct Rgb {
    float r, g, b;
};

// The picture in units of its side (0..1, y down).
struct IconLook {
    Rgb skyTop{0.50f, 0.72f, 0.95f};     // the game's day sky
    Rgb skyLow{0.80f, 0.90f, 0.99f};
    Rgb sun{1.00f, 0.92f, 0.55f};
    Rgb ground{0.36f, 0.55f, 0.28f};
    Rgb runner{0.10f, 0.12f, 0.20f};
    float sunX = 0.80f, sunY = 0.18f, sunRadius = 0.10f;
    float groundY = 0.86f;
    float headX = 0.55f, headY = 0.24f, headRadius = 0.075f;
    float limb = 0.045f;   // half the thickness of an arm or a leg
    float torso = 0.065f;  // half the thickness of the body
};
constexpr IconLook kLook{};

struct Segment {
    float ax, ay, bx, by, halfWidth;
};

// The running pose: body leaning forward, one leg reaching, one kicking back, arms swinging.
constexpr Segment kBody[] = {
    {0.52f, 0.34f, 0.45f, 0.56f, kLook.torso},  // torso
    {0.45f, 0.56f, 0.58f, 0.68f, kLook.limb},   // front thigh
    {0.58f, 0.68f, 0.55f, 0.84f, kLook.limb},   // front shin
    {0.45f, 0.56f, 0.36f, 0.70f, kLook.limb},   // back thigh
    {0.36f, 0.70f, 0.22f, 0.74f, kLook.limb},   // back shin
    {0.51f, 0.38f, 0.63f, 0.48f, kLook.limb},   // front upper arm
    {0.63f, 0.48f, 0.72f, 0.38f, kLook.limb},   // front forearm
    {0.50f, 0.38f, 0.39f, 0.45f, kLook.limb},   // back upper arm
    {0.39f, 0.45f, 0.31f, 0.37f, kLook.limb},   // back forearm
};

float SegmentDistance(const Segment& s, float x, float y) {
    const float dx = s.bx - s.ax;
    const float dy = s.by - s.ay;
    const float t = std::clamp(((x - s.ax) * dx + (y - s.ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (s.ax + t * dx), y - (s.ay + t * dy)) - s.halfWidth;
}

// How much of a pixel a shape covers, from its signed distance in pixels: smooth edges at any size.
float Cover(float distancePixels) { return std::clamp(0.5f - distancePixels, 0.0f, 1.0f); }

Rgb Mix(Rgb under, Rgb over, float amount) {
    return {under.r + (over.r - under.r) * amount, under.g + (over.g - under.g) * amount,
            under.b + (over.b - under.b) * amount};
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<uint8_t> AppIcon::Draw(int size) {
    if (size <= 0) return {};
    const float n = static_cast<float>(size);
    std::vector<uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / n;
            const float y = (static_cast<float>(py) + 0.5f) / n;
            Rgb c = Mix(kLook.skyTop, kLook.skyLow, y);
            c = Mix(c, kLook.sun, Cover((std::hypot(x - kLook.sunX, y - kLook.sunY) - kLook.sunRadius) * n));
            c = Mix(c, kLook.ground, Cover((kLook.groundY - y) * n));
            float runner = std::hypot(x - kLook.headX, y - kLook.headY) - kLook.headRadius;
            for (const Segment& s : kBody) runner = std::min(runner, SegmentDistance(s, x, y));
            c = Mix(c, kLook.runner, Cover(runner * n));
            uint8_t* p = pixels.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                                          static_cast<std::size_t>(px)) * 4;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
    }
    return pixels;
}

}  // namespace tovrin::frontend
