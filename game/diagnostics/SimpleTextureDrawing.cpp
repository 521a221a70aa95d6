/*
 * Registers with the GUI while enabled and draws the first two named textures against the right
 * edge at each pass; with fewer than two it warns once and draws neither.
 */
#include "game/diagnostics/SimpleTextureDrawing.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace tovrin {
namespace {

struct DrawingTuning {
    float side = 300;      // pixels
    float firstTop = -2;   // the first square's top, a hair above the screen's edge
    float secondTop = 302;
};
constexpr DrawingTuning kTuning{};

}  // namespace

void SimpleTextureDrawing::OnEnable() { engine::GUI::AddDrawer(this); }
void SimpleTextureDrawing::OnDisable() { engine::GUI::RemoveDrawer(this); }

void SimpleTextureDrawing::OnGUI() {
    if (textures.size() < 2) {
        if (fewTexturesLog.First()) engine::Debug::WarnFor(*this, "needs two textures; draws none");
        return;
    }
    // Taken anew at each pass, so a resized window keeps the squares at its edge: a width of 1920
    // gives 1620. The first square ends at 298, which leaves 4 pixels before the second.
    const float left = static_cast<float>(engine::Input::screenWidth()) - kTuning.side;
    engine::GUI::DrawTexture({left, kTuning.firstTop, kTuning.side, kTuning.side}, textures[0], material.get());
    engine::GUI::DrawTexture({left, kTuning.secondTop, kTuning.side, kTuning.side}, textures[1], material.get());
}

}  // namespace tovrin
