#pragma once
// Names the pigeon of the look in place; the power-up drops take it at run start.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class PigeonAnimationManager;

class PigeonController : public engine::Component {
public:
    void SetPigeon(PigeonAnimationManager* pigeon);
    // Null until a look is applied.
    PigeonAnimationManager* GetPigeon() const;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Ref<PigeonAnimationManager> currentPigeon;
};

}  // namespace tovrin
