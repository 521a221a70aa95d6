#include "game/hud/BreakScore.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace tovrin {

engine::Ref<BreakScore> BreakScore::instance;

void BreakScore::Awake() { instance = this; }

void BreakScore::RemapReferences(const engine::CloneMap& map) { map.MapAll(label); }

void BreakScore::Show(engine::GameObject* target, int points) {
    if (!target) return;
    // Without a camera there is no behind; the pop-up is shown.
    if (const engine::Camera* camera = engine::Camera::main()) {
        if (camera->WorldToViewportPoint(target->transform()->position()).z <= 0) return;
    }
    lastText_ = "+" + std::to_string(points);
    ++shownCount_;
    if (engine::Text* text = label.get()) text->text(lastText_);
}

}  // namespace tovrin
