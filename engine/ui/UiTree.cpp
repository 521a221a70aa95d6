#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    // Index loop: a visit may add children (a button's listener building a panel).
    for (std::size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], visit);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    Engine* e = Engine::TryCurrent();
    if (!e) return roots;
    for (Canvas* c : e->FindObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled() || c->renderMode() == RenderMode::WorldSpace) continue;
        GameObject* parent = c->gameObject()->parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots;
}

void ForEachInDrawOrder(Canvas& canvas, const std::function<void(GameObject&)>& visit) {
    if (GameObject* root = canvas.gameObject()) Walk(*root, visit);
}

Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screen) {
    return screen / canvas.scaleFactor();
}

}  // namespace engine
