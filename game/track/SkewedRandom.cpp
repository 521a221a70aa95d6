#include "game/track/SkewedRandom.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tovrin {
namespace {

using engine::Random;

struct SkewedRandomTuning {
    // Exponents at or below this make the power integral meaningless; they count as uniform.
    float lowestExponent = -1.0f;
    // A tangent steepness must exceed this for its limit angle to be above 0.
    float lowestSteepness = 1.0f;
    // The deviation used when a confidence value lies outside the table.
    SkewedRandom::Confidence fallbackConfidence = SkewedRandom::CENTRAL_95;
};
constexpr SkewedRandomTuning kTuning{};

float Mirrored(float t, SkewedRandom::Direction direction) {
    return direction == SkewedRandom::FALLING ? 1.0f - t : t;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

float SkewedRandom::RangeSlope(float min, float max, float k, Direction direction) {
    // Pulled back inside the bounds: the pools round the result to a kind index.
    const float value = min + (max - min) * Slope01(k, direction);
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    return value < lo ? lo : (value > hi ? hi : value);
}

float SkewedRandom::Slope01(float k, Direction direction) {
    if (!(k > kTuning.lowestExponent) || !std::isfinite(k)) k = 0.0f;
    const float u = Random::Range(0.0f, PowerIntegral(1.0f, k));
    // Rounding in the power can land a hair above 1; callers round the result to an index.
    return Mirrored(Clamp01(PowerIntegralInverse(u, k)), direction);
}

float SkewedRandom::PowerIntegral(float x, float k) { return std::pow(x, k + 1.0f) / (k + 1.0f); }

float SkewedRandom::PowerIntegralInverse(float y, float k) { return std::pow((k + 1.0f) * y, 1.0f / (k + 1.0f)); }

float SkewedRandom::StandardNormal() {
    float u = 0;
    float v = 0;
    float s = 0;
    do {
        u = Random::Range(-1.0f, 1.0f);
        v = Random::Range(-1.0f, 1.0f);
        s = u * u + v * v;
    } while (s == 0.0f || s >= 1.0f);
    const float taken = Random::Draw(0, 1) == 0 ? u : v;
    return taken * std::sqrt(-2.0f * std::log(s) / s);
}

float SkewedRandom::Normal(float mean, float deviation) { return mean + StandardNormal() * deviation; }

float SkewedRandom::RangeNormal(float min, float max, Confidence confidence) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        engine::Debug::LogWarning("SkewedRandom: normal draw over a non-finite range; returning its lower bound");
        return min;
    }
    // Reversed bounds would make every draw fall outside and the loop never end.
    if (min > max) std::swap(min, max);
    int index = confidence;
    if (index < 0 || index >= static_cast<int>(confidenceDeviations.size())) {
        engine::Debug::LogWarning("SkewedRandom: confidence " + std::to_string(index) +
                                  " is not in the table; using the 95 % deviation");
        index = kTuning.fallbackConfidence;
    }
    const float mean = (min + max) * 0.5f;
    const float deviation = (max - min) * 0.5f / confidenceDeviations[static_cast<std::size_t>(index)];
    float v = 0;
    do {
        v = Normal(mean, deviation);
    } while (v > max || v < min);
    return v;
}

float SkewedRandom::RangeLinear(float min, float max, float skew) { return min + (max - min) * Linear01(skew); }

float SkewedRandom::Linear01(float skew) {
    const float d = LinearSlope01(std::fabs(skew));
    return skew < 0 ? 1.0f - d : d;
}

float SkewedRandom::LinearSlope01(float s) {
    // A NaN slope would reject every draw; a negative one is read by its size.
    if (!std::isfinite(s)) s = 0.0f;
    s = std::fabs(s);
    if (s == 0.0f) return Random::Range(0.0f, 1.0f);
    for (;;) {
        const float x = Random::Range(0.0f, 1.0f);
        float y = Random::Range(0.0f, 1.0f);
        if (s < 1.0f) y -= (1.0f - s) * 0.5f;
        if (y <= x * s) return x;
    }
}

float SkewedRandom::RangeTangent(float min, float max, float steepness, Direction direction) {
    return min + (max - min) * Tangent01(steepness, direction);
}

float SkewedRandom::Tangent01(float steepness, Direction direction) {
    // At a steepness of 1 the limit angle is 0 and the curve flattens to uniform; below it
    // the angle does not exist. Both take that uniform limit.
    if (!(steepness > kTuning.lowestSteepness) || !std::isfinite(steepness)) {
        return Mirrored(Random::Range(0.0f, 1.0f), direction);
    }
    const float a = TangentLimit(steepness);
    const float u = Random::Range(0.0f, Tan(a));
    const float b = Atan(u);
    return Mirrored(Clamp01(b / a), direction);
}

float SkewedRandom::TangentLimit(float x) { return std::acos(1.0f / std::sqrt(x)); }

float SkewedRandom::Tan(float x) { return std::tan(x); }

float SkewedRandom::Atan(float x) { return std::atan(x); }

float SkewedRandom::Root(float x, float k) { return std::pow(x, 1.0f / k); }

int SkewedRandom::WeightedIndex(std::span<const float> weights) {
    if (weights.empty()) {
        engine::Debug::LogWarning("SkewedRandom: weighted choice over an empty list");
        return -1;
    }
    std::vector<float> sums(weights.size());
    float running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        sums[i] = running;
    }
    const float r = Random::Range(0.0f, sums.back());
    int lo = 0;
    int hi = static_cast<int>(sums.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const float c = sums[static_cast<std::size_t>(mid)];
        if (c == r) return mid;
        if (c < r) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Negative weights leave the sums unsorted, and the search could then run off the end.
    return std::min(lo, static_cast<int>(sums.size()) - 1);
}

}  // namespace tovrin
