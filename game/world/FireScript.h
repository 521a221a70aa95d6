#pragma once
// Holds the fire particles of a burning piece of scenery for others to reach; it does
// nothing itself.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace tovrin {

class FireScript : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& p : fireParticles) p = map.Map(p);
    }

    // Scene value.
    std::vector<engine::Ref<engine::ParticleSystem>> fireParticles;
};

}  // namespace tovrin
