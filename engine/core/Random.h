#pragma once
// One shared, seedable generator for gameplay randomness, mirroring Unity's static Random.
// Ranges are mapped here rather than by <random> distributions so a seed replays the same
// run on every standard library. Main-thread use only, like Unity's.
#include "engine/core/Math.h"

#include <cstdint>
#include <random>

namespace engine {

// A saved position in the shared sequence; restoring it replays the same draws.
class RandomState {
public:
    friend bool operator==(const RandomState& a, const RandomState& b) {
        return a.engine == b.engine;
    }

private:
    friend class Random;
    std::mt19937 engine;
};

class Random {
public:
    static void InitState(uint32_t seed);
    static RandomState GetState();
    static void SetState(const RandomState& state);

    // [lo, hiExclusive); returns lo when hiExclusive <= lo.
    static int Range(int lo, int hiExclusive);
    // [lo, hi], both ends included; the bounds may come in either order.
    static float Range(float lo, float hi);
    // [lo, hi], both ends included, for "a draw from 1 to 3"; the bounds may come in either order.
    static int Draw(int lo, int hi);
    // [0, 1], both ends included.
    static float value();

    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    // Uniformly distributed over all orientations.
    static Quaternion rotation();

private:
    // Uniform in [0, span) with no modulo bias; span in [1, 2^32].
    static uint32_t Below(uint64_t span);
};

}  // namespace engine
