#pragma once
// Scenery of the bent world that carries settings for the shaders and the level designers
// and no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/Plane.h"

namespace tovrin {

// A ground tile on a curve; it recycles as any tile does.
class CurvedPlane : public Plane {
public:
    enum class CurveDirection { LEFT = 0, RIGHT = 1 };

    // Scene value, read by no code: which way the tile's road bends.
    CurveDirection curveDirection = CurveDirection::LEFT;
};

// Keeps the bend controller of its object and four bend settings for the level designers.
class CurvedWorldDynamic : public engine::Component {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(curvedWorldController); }

    // The first other component on this object, standing for the shader package's controller.
    engine::Ref<engine::Component> curvedWorldController;
    // Scene values, read by no code.
    float bendX = 0;
    float bendY = 0;
    float bendPivotZ = 0;
    float bendSize = 0;
};

}  // namespace tovrin
