#pragma once
// A prize box on the track. Running into it pays nothing at once: the run counts it, and the
// chest after the run holds one prize per box. Pooled; it goes back by being deactivated.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class Level1GameManager;

class PrizeBox : public engine::Component {
public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<Level1GameManager> mGameManager;
};

}  // namespace tovrin
