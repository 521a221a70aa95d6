#pragma once
// The few building blocks every screen builder of the game scene lays its panels out with.
#include <string_view>

#include "scenes/FullGameValues.h"

namespace engine {
class Button;
class Color;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace tovrin::scenes {

// An object over the whole box of its parent.
engine::GameObject* Panel(std::string_view name, engine::GameObject* parent);
// A box from the lower-left corner of its parent's box.
engine::GameObject* Boxed(std::string_view name, engine::GameObject* parent, const ScreenBox& box);
// The same box on an object already made; its rectangle.
engine::RectTransform* Box(engine::GameObject* g, const ScreenBox& box);
// A flat colour over the object; takesPresses makes it catch the presses that land on it.
engine::Image* Backing(engine::GameObject* g, const engine::Color& color, bool takesPresses);
// Centred text in the language's font; texts never take presses, so a tap on a caption
// reaches its button.
engine::Text* Label(engine::GameObject* g, std::string_view text, int size, const engine::Color& color);
// A button of one colour with a caption over its whole box.
engine::Button* TextButton(std::string_view name, engine::GameObject* parent, const ScreenBox& box,
                           std::string_view text, int size, const engine::Color& color, const engine::Color& ink);
// A bar of percent done, 0 to 100, that shows progress and takes no drags; wholeNumbers
// rounds it to whole percents.
engine::Slider* PercentBar(std::string_view name, engine::GameObject* parent, const ScreenBox& box,
                           bool wholeNumbers);

}  // namespace tovrin::scenes
