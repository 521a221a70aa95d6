#pragma once
// Base of the checkpoint runs: a goal count and the count reached so far. The level asks
// its current one; the Kolo meter only looks at which kind it is.
#include "engine/core/Component.h"

namespace tovrin {

class CheckPoint : public engine::Component {
public:
    static constexpr int kDefaultTargetCount = 25;

    // The stored total of the checkpoint's kind, also kept in currentCount.
    virtual int CurrentCount() = 0;

    // Scene value.
    int targetCount = kDefaultTargetCount;

    // State.
    int currentCount = 0;
};

}  // namespace tovrin
