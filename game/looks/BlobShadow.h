#pragma once
// A soft dark disc on the ground under a caster: the figures carry no real shadows, and this
// keeps them on the ground to the eye. It shrinks and fades as the caster rises.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace tovrin {

class BlobShadow : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // The disc's scale and see-through share for a caster this high above the ground.
    float ScaleAt(float height) const;
    float AlphaAt(float height) const;

    engine::Ref<engine::Transform> caster;
    float groundY = 0;
    float lift = 0.05f;       // above the ground, so the ground never covers it
    float fadeHeight = 40;    // gone by this height
    float smallest = 0.35f;   // of its size, at the fade height
    float alpha = 0.45f;      // on the ground

private:
    engine::Ref<engine::Renderer> disc_;
};

}  // namespace tovrin
