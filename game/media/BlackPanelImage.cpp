/*
 * Switches the image on its own object between opaque and fully transparent black; on an object
 * without an image both calls change nothing.
 */
#include "game/media/BlackPanelImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace tovrin {
namespace {

void Colour(engine::GameObject* object, float alpha) {
    if (auto* image = object->GetComponent<engine::Image>()) image->color(engine::Color(0, 0, 0, alpha));
}

}  // namespace

void BlackPanelImage::ShowBlack() { Colour(gameObject(), 1); }

void BlackPanelImage::SetBlackAlpha() { Colour(gameObject(), 0); }

}  // namespace tovrin
