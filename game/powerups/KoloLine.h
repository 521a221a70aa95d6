#pragma once
// A line of coins handed out by the pools as one object, each coin a Kolo of its own.
// Handed out again, it shows every coin in its place; once the last coin is collected
// or passed, the line goes back to its pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace tovrin {

class Kolo;

class KoloLine : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene value: the line's coins, children of its object.
    std::vector<engine::Ref<Kolo>> coins;

private:
    // Each coin's place in the line, as built; an attracted coin leaves it.
    std::vector<engine::Vector3> slots;
};

}  // namespace tovrin
