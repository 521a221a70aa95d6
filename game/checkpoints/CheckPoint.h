#pragma once
// Base of the checkpoint runs: a goal count and the count reached so far. The level asks
// its current one; the Kolo meter only looks at which kind it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class PowerUp;

class CheckPoint : public engine::Component {
public:
    static constexpr int kDefaultTargetCount = 25;

    // The stored total of the checkpoint's kind, also kept in currentCount.
    virtual int CurrentCount() = 0;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values. The power-up the checkpoint is about: a full Kolo meter drops a copy.
    int targetCount = kDefaultTargetCount;
    engine::Ref<PowerUp> powerUpTemplate;

    // State.
    int currentCount = 0;
};

}  // namespace tovrin
