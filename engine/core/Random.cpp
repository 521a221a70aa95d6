#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct RandomTuning {
    uint32_t defaultSeed = 0x70B1A5EDu;  // fixed so an unseeded run is still reproducible
    float onSphereMinSqrMagnitude = 1e-6f;  // too short to normalise reliably
};
constexpr RandomTuning kTuning{};

constexpr uint64_t kFullRange = uint64_t{1} << 32;

std::mt19937& Generator() {
    static std::mt19937 generator{kTuning.defaultSeed};
    return generator;
}

float Signed() { return Random::value() * 2.0f - 1.0f; }

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

RandomState Random::GetState() {
    RandomState state;
    state.engine = Generator();
    return state;
}

void Random::SetState(const RandomState& state) { Generator() = state.engine; }

uint32_t Random::Below(uint64_t span) {
    if (span >= kFullRange) return static_cast<uint32_t>(Generator()());
    // Reject the top sliver that would make low results more likely than high ones.
    const uint64_t limit = kFullRange - kFullRange % span;
    uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<uint32_t>(draw % span);
}

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    const auto span = static_cast<uint64_t>(int64_t{hiExclusive} - int64_t{lo});
    return static_cast<int>(int64_t{lo} + Below(span));
}

int Random::Draw(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    const auto span = static_cast<uint64_t>(int64_t{hi} - int64_t{lo} + 1);
    return static_cast<int>(int64_t{lo} + Below(span));
}

float Random::value() {
    // Dividing by the largest output (not 2^32) lets 1 itself come up.
    const double unit = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(unit);
}

float Random::Range(float lo, float hi) {
    const float t = value();
    if (!std::isfinite(lo) || !std::isfinite(hi)) return lo;
    const double mixed = double{lo} + (double{hi} - double{lo}) * double{t};
    // Rounding back to float can land a hair outside the bounds; pull it back in.
    return std::clamp(static_cast<float>(mixed), std::min(lo, hi), std::max(lo, hi));
}

Vector3 Random::InsideUnitSphere() {
    Vector3 p;
    do {
        p = {Signed(), Signed(), Signed()};
    } while (p.SqrMagnitude() > 1.0f);
    return p;
}

Vector2 Random::InsideUnitCircle() {
    Vector2 p;
    do {
        p = {Signed(), Signed()};
    } while (p.SqrMagnitude() > 1.0f);
    return p;
}

Vector3 Random::OnUnitSphere() {
    Vector3 p;
    do {
        p = InsideUnitSphere();
    } while (p.SqrMagnitude() < kTuning.onSphereMinSqrMagnitude);
    return p / p.Magnitude();
}

Quaternion Random::rotation() {
    // Shoemake's method: uniform over the unit 3-sphere of quaternions.
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}
        .Normalized();
}

}  // namespace engine
