/*
 * Collects the screen's root canvases in sorting order and walks the active objects under each,
 * parent before children.
 */
#include "frontend/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace tovrin::frontend {
namespace {

// An inactive object ends the walk for its whole subtree, whatever its children's own state.
void Walk(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    // Index loop: a visit may add children (a button's listener building a panel).
    for (std::size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], visit);
}

}  // namespace

std::vector<engine::Canvas*> CanvasesInDrawOrder() {
    std::vector<engine::Canvas*> roots;
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e) return roots;
    for (engine::Canvas* c : e->FindObjectsOfType<engine::Canvas>()) {
        if (!c->isActiveAndEnabled() || c->renderMode() == engine::RenderMode::WorldSpace) continue;
        engine::GameObject* parent = c->gameObject()->parent();
        // A nested canvas is reached by the walk from its root; listing it too would visit its
        // objects twice.
        if (parent && parent->GetComponentInParent<engine::Canvas>()) continue;
        roots.push_back(c);
    }
    // Stable, so canvases with equal sorting orders keep the order in which the engine found them.
    std::stable_sort(roots.begin(), roots.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots;
}

void ForEachInDrawOrder(engine::Canvas& canvas, const std::function<void(engine::GameObject&)>& visit) {
    if (engine::GameObject* root = canvas.gameObject()) Walk(*root, visit);
}

// At a scale factor of 2, pixel (300, 100) becomes canvas point (150, 50).
engine::Vector2 ScreenToCanvas(const engine::Canvas& canvas, engine::Vector2 screen) {
    return screen / canvas.scaleFactor();
}

}  // namespace tovrin::frontend
