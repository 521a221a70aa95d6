#pragma once
// Random numbers from non-uniform distributions, drawn from the engine's shared generator.
// The track uses RangeSlope to lean the obstacle kind toward the first kinds early in a
// run and toward the last ones late; the other members complete the set.
//
// Arguments outside a member's natural range get a safe meaning instead of a hang or a
// NaN: an exponent at or below -1 counts as 0 (uniform), a tangent steepness at or below
// 1 gives the uniform limit, reversed normal bounds are swapped, and a weighted index
// never points past its list.
#include <array>
#include <span>

namespace tovrin {

class SkewedRandom {
public:
    SkewedRandom() = delete;

    // Central share of a standard normal distribution; indexes the deviation table.
    enum Confidence : int {
        CENTRAL_60 = 0,
        CENTRAL_80 = 1,
        CENTRAL_90 = 2,
        CENTRAL_95 = 3,
        CENTRAL_98 = 4,
        CENTRAL_99 = 5,
        CENTRAL_99_8 = 6,
        CENTRAL_99_9 = 7,
    };

    // Only FALLING (1) mirrors a draw to 1 - t; any other value behaves as RISING.
    enum Direction : int { RISING = 0, FALLING = 1 };

    // Standard deviations on each side of the mean that hold each central share.
    static constexpr std::array<float, 8> confidenceDeviations{
        0.8416212f, 1.2815516f, 1.6448536f, 1.9599640f, 2.3263478f, 2.5758293f, 3.0902324f, 3.2905266f};

    // min + (max - min) * Slope01(k, direction); always within [min, max].
    static float RangeSlope(float min, float max, float k, Direction direction);
    // Density (k + 1) t^k on [0, 1]: uniform at k 0, leaning toward 1 as k grows.
    static float Slope01(float k, Direction direction);
    // x^(k+1) / (k + 1).
    static float PowerIntegral(float x, float k);
    // ((k + 1) y)^(1 / (k + 1)), the inverse of PowerIntegral in x.
    static float PowerIntegralInverse(float y, float k);

    // Polar method.
    static float StandardNormal();
    static float Normal(float mean, float deviation);
    // A normal draw redrawn until it falls inside [min, max]; the confidence sets how
    // much of the untruncated curve already lies inside.
    static float RangeNormal(float min, float max, Confidence confidence);

    // min + (max - min) * Linear01(skew).
    static float RangeLinear(float min, float max, float skew);
    // LinearSlope01(|skew|), mirrored for a negative skew.
    static float Linear01(float skew);
    // Linear density on [0, 1]; s 0 is uniform, s >= 1 is min(1, s x).
    static float LinearSlope01(float s);

    static float RangeTangent(float min, float max, float steepness, Direction direction);
    // Arc tangent of a uniform draw over [0, tan a], scaled to [0, 1]; a = TangentLimit(steepness).
    static float Tangent01(float steepness, Direction direction);
    // Arc cosine of 1 / sqrt(x).
    static float TangentLimit(float x);
    static float Tan(float x);
    static float Atan(float x);
    // x^(1 / k).
    static float Root(float x, float k);

    // An index chosen with chance proportional to its weight; -1 for an empty list.
    static int WeightedIndex(std::span<const float> weights);
};

}  // namespace tovrin
