#pragma once
// The pose data a FigurePoser plays: Euler angles per part and a lift of the root, keyed by
// animator state, so figures built from primitives move with the states the game already sets.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace tovrin {

struct FigurePose {
    static constexpr int kMaxParts = 16;
    engine::Vector3 rootOffset{};  // added to the root part's rest place, in its parent's space
    std::array<engine::Vector3, kMaxParts> degrees{};  // each part's local rotation, by part index
};

struct FigureClip {
    int stateHash = 0;  // the animator state's short name hash
    bool cycle = false;  // keys spread over one pass and wrap; else they spread over the pass once
    int keyCount = 1;
    std::array<FigurePose, 4> keys{};
};

struct FigurePoseTable {
    std::vector<FigureClip> clips;
    int restClip = 0;  // for a state without a clip, and a figure without an animator standing
    int gaitClip = 0;  // a figure without an animator cycles this while its object moves
    float strideLength = 1;  // distance moved per pass of the gait
};

}  // namespace tovrin
