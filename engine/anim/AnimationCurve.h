#pragma once
// A value over time given by keys: linear between neighbouring keys and held flat before
// the first and after the last, as an editor curve of eased keys reads closely enough for
// the game's short fades and rises. An empty curve reads 0.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time, a later key of equal time after the earlier.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    static AnimationCurve Constant(float value) { return AnimationCurve{{0, value}, {1, value}}; }
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
        return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
    }

    // Reads the curve without allocating.
    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
