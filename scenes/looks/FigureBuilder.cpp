/*
 * Turns a table of part looks into a tree of primitive objects, and makes the shadow disc that
 * goes under a figure. BuildFigure makes the materials first, then the poser, then the parts in
 * table order, since later parts hang from earlier ones. The parts listed first are handed to the
 * poser and the rest simply move with their parents.
 */
#include "scenes/looks/FigureBuilder.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Tags.h"
#include "game/looks/BlobShadow.h"
#include "game/looks/FigurePoser.h"

namespace tovrin::scenes {

Figure BuildFigure(engine::GameObject* owner, const FigureLook& look, const FigurePoseTable& poses,
                   engine::Animator* animator) {
    Figure out;
    std::vector<std::shared_ptr<engine::Material>> paints;
    paints.reserve(look.paints.size());
    for (std::size_t i = 0; i < look.paints.size(); ++i) {
        auto m = engine::Material::Create(owner->name() + "Paint" + std::to_string(i));
        m->color(look.paints[i]);
        paints.push_back(std::move(m));
    }
    out.poser = owner->AddComponent<FigurePoser>();
    out.poser->animator = animator;
    // The poser keeps the address of the table, so the table must outlive the figure.
    out.poser->poses = &poses;
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        const FigurePartLook& part = look.parts[i];
        // A parent must already be built, so its index has to be below i. A part naming itself or
        // a later one hangs from the owner with a warning; a negative index does so silently.
        const bool known = part.parent >= 0 && static_cast<std::size_t>(part.parent) < i;
        if (part.parent >= 0 && !known) {
            engine::Debug::LogWarning("figure part " + std::string(part.name) + " names a later parent; it hangs from " +
                                      owner->name());
        }
        engine::GameObject* parent = known ? out.parts[static_cast<std::size_t>(part.parent)] : owner;
        engine::GameObject* g = engine::GameObject::Create(std::string(part.name), parent);
        engine::Renderer* r = nullptr;
        if (i == 0 && look.skinnedRoot) {
            r = g->AddComponent<engine::SkinnedMeshRenderer>();
        } else {
            r = g->AddComponent<engine::MeshRenderer>();
        }
        r->shape(part.shape);
        r->size(part.size);
        // Paint numbers wrap around: with four paints, 5 picks number 1. An empty list leaves the
        // material unset.
        if (!paints.empty()) r->sharedMaterial(paints[static_cast<std::size_t>(part.paint) % paints.size()]);
        const engine::Quaternion turn = engine::Quaternion::Euler(part.degrees);
        g->transform()->localRotation(turn);
        // The object's origin is the part's middle, but it turns about its joint. Rotating the
        // centre offset along with the part keeps the joint in place.
        g->transform()->localPosition(part.joint + turn * part.centre);
        // Parts are added in table order, which has to match the pose table. The farmer's hat and
        // stick come after his 15 posed parts and keep their built turn.
        if (static_cast<int>(i) < look.posedParts) out.poser->AddPart(g->transform(), part.joint, part.centre);
        out.parts.push_back(g);
    }
    return out;
}

BlobShadow* BuildBlobShadow(engine::GameObject* holder, engine::Transform* caster, float diameter) {
    const BlobShadowValues& v = kBlobShadows;
    engine::GameObject* disc = engine::GameObject::Create(std::string(objects::kBlobShadow), holder);
    auto* r = disc->AddComponent<engine::MeshRenderer>();
    r->shape(engine::PrimitiveType::Cylinder);
    r->size({diameter, 0.02f, diameter});
    // Each shadow has its own material, so a colour change on one does not reach another.
    auto m = engine::Material::Create("BlobShadow");
    m->color(v.color);
    r->sharedMaterial(std::move(m));
    auto* shadow = disc->AddComponent<BlobShadow>();
    shadow->caster = caster;
    shadow->fadeHeight = v.fadeHeight;
    shadow->smallest = v.smallest;
    shadow->alpha = v.color.a;
    return shadow;
}

}  // namespace tovrin::scenes
