/*
 * Builds UI pieces by composition: an object is created under its parent, given a rectangle, then
 * has a graphic or control added to it. Backing and Label decorate an object that already exists,
 * while TextButton and PercentBar chain the smaller helpers and return the control for the caller
 * to wire up. No state is kept between calls.
 */
#include "scenes/ScreenParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Localization.h"

namespace tovrin::scenes {

using engine::GameObject;

GameObject* Panel(std::string_view name, GameObject* parent) {
    GameObject* g = GameObject::Create(std::string(name), parent);
    auto* rt = g->AddComponent<engine::RectTransform>();
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
    // zero fits it exactly and follows its resizing.
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    return g;
}

engine::RectTransform* Box(GameObject* g, const ScreenBox& box) {
    // Panel and Boxed have already added a RectTransform to the objects they return.
    auto* rt = g->AddComponent<engine::RectTransform>();
    // Anchors and pivot share the lower-left corner, so a box at x 10, y 20, 300 wide and 50 high
    // spans 10 to 310 across and 20 to 70 up.
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0, 0});
    rt->anchoredPosition({box.x, box.y});
    rt->sizeDelta({box.width, box.height});
    return rt;
}

GameObject* Boxed(std::string_view name, GameObject* parent, const ScreenBox& box) {
    GameObject* g = GameObject::Create(std::string(name), parent);
    Box(g, box);
    return g;
}

engine::Image* Backing(GameObject* g, const engine::Color& color, bool takesPresses) {
    auto* image = g->AddComponent<engine::Image>();
    image->color(color);
    image->raycastTarget(takesPresses);
    return image;
}

engine::Text* Label(GameObject* g, std::string_view text, int size, const engine::Color& color) {
    auto* label = g->AddComponent<engine::Text>();
    label->text(text);
    label->fontSize(size);
    label->color(color);
    label->alignment(engine::TextAnchor::MiddleCenter);
    label->font(platform::Localization::GetTranslatedObject("ScaffoldingObject"));
    label->raycastTarget(false);
    return label;
}

engine::Button* TextButton(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text,
                           int size, const engine::Color& color, const engine::Color& ink) {
    GameObject* g = Boxed(name, parent, box);
    // The backing must take presses because the caption over it lets them through.
    Backing(g, color, true);
    Label(Panel("Caption", g), text, size, ink);
    return g->AddComponent<engine::Button>();
}

engine::Slider* PercentBar(std::string_view name, GameObject* parent, const ScreenBox& box, bool wholeNumbers) {
    auto* bar = Boxed(name, parent, box)->AddComponent<engine::Slider>();
    // Only the upper end is set, and no graphic is attached here.
    bar->maxValue(100);
    bar->wholeNumbers(wholeNumbers);
    bar->interactable(false);
    return bar;
}

}  // namespace tovrin::scenes
