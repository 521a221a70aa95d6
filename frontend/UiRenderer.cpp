/*
 * Draws the 2D layer over the window: canvases in draw order, then the immediate GUI's textures,
 * or a full-screen card with a title, hint and progress bar. Render and RenderMovieCard each set
 * up the GL state, and everything they draw ends in Fan, which uploads one polygon and draws it
 * with a colour and an optional texture. DrawObject turns an object's components into such
 * polygons in canvas units, y up. Init must have succeeded first, and both entry points finish the
 * text renderer's frame, so just one of them should run per frame.
 */
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/FillShape.h"
#include "frontend/MovieCard.h"
#include "frontend/RenderTexturePool.h"
#include "frontend/TextRenderer.h"
#include "frontend/UiPointer.h"
#include "frontend/UiTree.h"

namespace tovrin::frontend {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Unity's default colour block for controls, and the plain look of the parts the
// engine's sliders and toggles have no graphics for.
struct UiLook {
    Color pressedTint;
    Color disabledTint;
    Color buttonPlate;  // a button with no graphic of its own
    Color sliderTrack;
    Color sliderFill;
    Color sliderHandle;
    float sliderTrackHeight;  // of the slider's box
    Color toggleBox;
    Color toggleCheck;
    float toggleCheckInset;  // of the box's side
};
constexpr UiLook kLook{
    .pressedTint = {0.78f, 0.78f, 0.78f, 1},
    .disabledTint = {0.78f, 0.78f, 0.78f, 0.5f},
    .buttonPlate = {0.9f, 0.9f, 0.9f, 1},
    .sliderTrack = {0.25f, 0.25f, 0.25f, 1},
    .sliderFill = {0.85f, 0.85f, 0.85f, 1},
    .sliderHandle = {1, 1, 1, 1},
    .sliderTrackHeight = 0.3f,
    .toggleBox = {1, 1, 1, 1},
    .toggleCheck = {0.2f, 0.2f, 0.2f, 1},
    .toggleCheckInset = 0.2f,
};

// Maps canvas units with a lower-left origin to clip space: on a canvas 800 wide, x = 200 becomes
// 200 / 800 * 2 - 1 = -0.5.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uCanvasSize;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uHasTexture;
out vec4 fragColor;
void main() {
    fragColor = uHasTexture == 1 ? uColor * texture(uTexture, vUv) : uColor;
}
)";

// Goes round the box from the lower left; Fan needs neighbouring corners in sequence, or its
// triangles would cross.
std::vector<Vector2> Corners(const Rect& b) {
    return {{b.xMin(), b.yMin()}, {b.xMax(), b.yMin()}, {b.xMax(), b.yMax()}, {b.xMin(), b.yMax()}};
}

// Unity multiplies a control's graphic by the colour of its state.
Color Tint(const engine::GameObject& object, const UiPointer& pointer) {
    const auto* s = object.GetComponent<engine::Selectable>();
    if (!s) return Color::white();
    // Tested before the press, so a disabled control keeps its disabled look even while held.
    if (!s->IsInteractable()) return kLook.disabledTint;
    if (pointer.ShowsPressed(&object)) return kLook.pressedTint;
    return Color::white();
}

// Where a text block of w x h pixels sits in its box, by the text's anchor.
Vector2 Place(const Rect& box, float w, float h, engine::TextAnchor anchor) {
    // Relies on the anchors being numbered row by row from the upper left: 5 gives column 2 and
    // row 1, the middle right. With y up, the upper row hangs from yMax.
    int a = static_cast<int>(anchor);
    int col = a % 3;
    int row = a / 3;  // 0 upper, 1 middle, 2 lower
    float x = col == 0 ? box.xMin() : col == 1 ? box.center().x - w / 2 : box.xMax() - w;
    float y = row == 0 ? box.yMax() - h : row == 1 ? box.center().y - h / 2 : box.yMin();
    return {x, y};
}

}  // namespace

UiRenderer::~UiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::Init() {
    // Built first, so a failure leaves no GL objects behind.
    if (!shader_.Build("UI", kVertexShader, kFragmentShader)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment along with the layout: position
    // first, then the texture coordinates two floats in.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void UiRenderer::Fan(const std::vector<Vector2>& points, const Rect& box, const Color& color, GLuint texture,
                     bool flipV) {
    // Fewer than three points make no triangle, an empty box would divide by zero below, and full
    // transparency would show nothing.
    if (points.size() < 3 || box.width <= 0 || box.height <= 0 || color.a <= 0) return;
    scratch_.clear();
    auto vertex = [&](Vector2 p) {
        // Coordinates are relative to the whole box, not the polygon, so a partly filled image
        // shows part of its picture instead of squeezing it: a polygon covering the left 40 of 100
        // units spans u from 0 to 0.4.
        float u = (p.x - box.xMin()) / box.width;
        float v = (p.y - box.yMin()) / box.height;
        // Text blocks are uploaded top row first, which GL places at v = 0, so they need flipping
        // to stand upright.
        scratch_.push_back({p.x, p.y, u, flipV ? 1 - v : v});
    };
    // Each triangle shares the first point, so the four corners of a box give (0, 1, 2) and (0, 2,
    // 3). The outline must be convex, or at least wholly visible from that first point.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        vertex(points[0]);
        vertex(points[i]);
        vertex(points[i + 1]);
    }
    glUniform4f(shader_.Uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(shader_.Uniform("uHasTexture"), texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Writes to whichever array buffer is bound, so callers must have bound vbo_ and vao_ and
    // activated the shader.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Vertex)), scratch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size()));
}

void UiRenderer::Box(const Rect& box, const Color& color) { Fan(Corners(box), box, color, 0); }

void UiRenderer::Render(int width, int height, int viewX, int viewY, const UiPointer& pointer, TextRenderer& text,
                        const RenderTexturePool& textures) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewX, viewY, width, height);
    // Without a depth test, later draws cover earlier ones, so the order of the calls is the
    // stacking order.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that translucent UI doesn't thin the target: alpha 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glUniform1i(shader_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Binding the vertex array doesn't restore the array buffer binding that Fan uploads through,
    // so it is bound separately.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (engine::Canvas* canvas : CanvasesInDrawOrder()) {
        Vector2 size = canvas->size();
        glUniform2f(shader_.Uniform("uCanvasSize"), size.x, size.y);
        ForEachInDrawOrder(
            *canvas, [&](engine::GameObject& g) { DrawObject(g, canvas->scaleFactor(), pointer, text, textures); });
    }
    // The GUI pass draws over the canvases, in pixels from the top left.
    engine::GUI::RunPass();
    glUniform2f(shader_.Uniform("uCanvasSize"), static_cast<float>(width), static_cast<float>(height));
    for (const engine::GUI::TextureDraw& d : engine::GUI::draws()) {
        // Turns y from top-down to bottom-up: in a window 600 high, a rect at y 10 with height 50
        // gets its lower edge at 540.
        const Rect box(d.rect.x, static_cast<float>(height) - d.rect.y - d.rect.height, d.rect.width, d.rect.height);
        Fan(Corners(box), box, d.color, d.texture.empty() ? 0 : textures.Texture(d.texture));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    text.EndFrame();
}

// Fills the whole window, clearing it first. Canvas text isn't drawn here, so its cached blocks go
// at the closing EndFrame unless the card uses them too.
void UiRenderer::RenderMovieCard(int width, int height, TextRenderer& text, const std::string& title, float filled) {
    const MovieCard& card = kMovieCard;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(card.background.r, card.background.g, card.background.b, card.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glUniform1i(shader_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    glUniform2f(shader_.Uniform("uCanvasSize"), w, h);

    // The card's measures are fractions of the window, so the layout scales with its size.
    const Rect track(card.barLeft * w, card.barBottom * h, (card.barRight - card.barLeft) * w, card.barHeight * h);
    Box(track, card.barTrack);
    // An out-of-range progress can't leave the track, and at 0 the bar has no width, so Fan skips
    // it.
    Box(Rect(track.x, track.y, track.width * std::clamp(filled, 0.0f, 1.0f), track.height), card.barFill);
    auto line = [&](const std::string& words, float middle, float size, const Color& ink) {
        // The size is a fraction of the window's height, kept to at least 1 pixel. Lines wrap at
        // the window's width and are centred within the block.
        const TextRenderer::Block* block = text.Render(words, std::max(1, static_cast<int>(std::lround(size * h))), width, 1);
        if (!block) return;
        const float bw = static_cast<float>(block->width);
        const float bh = static_cast<float>(block->height);
        // Whole-pixel corners keep the glyph texture aligned with the screen's pixels, which
        // avoids blur.
        const Rect area(std::round((w - bw) / 2), std::round(middle * h - bh / 2), bw, bh);
        Fan(Corners(area), area, ink, block->texture, true);
    };
    line(title, card.titleMiddle, card.titleSize, card.title);
    line(card.hintText, card.hintMiddle, card.hintSize, card.hint);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    text.EndFrame();
}

void UiRenderer::DrawObject(engine::GameObject& object, float scale, const UiPointer& pointer, TextRenderer& text,
                            const RenderTexturePool& textures) {
    auto* rt = object.GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Everything below is placed from this box in canvas units; only text goes through pixels, by
    // way of scale.
    Rect box = rt->CanvasRect();
    Color tint = Tint(object, pointer);
    bool drewGraphic = false;

    for (engine::Image* image : object.GetComponents<engine::Image>()) {
        if (!image->isActiveAndEnabled()) continue;
        drewGraphic = true;
        GLuint texture = 0;
        if (const auto& sprite = image->sprite()) texture = textures.Texture(sprite->texture());
        // The polygon holds just the filled part, while the full box is passed along to fix the
        // texture coordinates.
        Fan(FilledImagePolygon(box, *image), box, image->color() * tint, texture);
    }
    auto* button = object.GetComponent<engine::Button>();
    // Disabled images don't count as a graphic, so such a button still gets its plate. A text on
    // the same object rules the plate out.
    if (button && button->isActiveAndEnabled() && !drewGraphic && !object.GetComponent<engine::Text>()) {
        Box(box, kLook.buttonPlate * tint);
    }
    if (auto* slider = object.GetComponent<engine::Slider>(); slider && slider->isActiveAndEnabled()) {
        // A slider box 40 high gets a track 12 high, centred vertically.
        float trackHeight = box.height * kLook.sliderTrackHeight;
        Rect track(box.x, box.center().y - trackHeight / 2, box.width, trackHeight);
        float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
        Box(track, kLook.sliderTrack * tint);
        Box(Rect(track.x, track.y, track.width * t, track.height), kLook.sliderFill * tint);
        float handle = box.height;
        // The square handle is centred on the value, so it sticks out by half its side at the
        // ends: in a box 200 wide and 20 high, a full slider's handle runs from 190 to 210.
        Box(Rect(box.x + box.width * t - handle / 2, box.y, handle, handle), kLook.sliderHandle * tint);
    }
    if (auto* toggle = object.GetComponent<engine::Toggle>(); toggle && toggle->isActiveAndEnabled()) {
        // The largest square that fits, at the box's left edge and centred vertically.
        float side = std::min(box.height, box.width);
        Rect square(box.x, box.center().y - side / 2, side, side);
        Box(square, kLook.toggleBox * tint);
        if (toggle->isOn()) {
            // A box of side 20 has an inset of 4 all round, leaving a mark of 12.
            float inset = side * kLook.toggleCheckInset;
            Box(Rect(square.x + inset, square.y + inset, side - 2 * inset, side - 2 * inset), kLook.toggleCheck * tint);
        }
    }

    for (engine::Text* t : object.GetComponents<engine::Text>()) {
        if (!t->isActiveAndEnabled() || t->text().empty()) continue;
        int col = static_cast<int>(t->alignment()) % 3;
        // A text's object scale grows its glyphs, as a pop-up's does, and its material's colour tints it.
        const float grown = std::max(0.0f, object.transform()->localScale().x);
        // Glyphs are rendered at their final screen size rather than stretched: font size 20 at
        // canvas scale 2 and object scale 1.5 gives 60 pixels. An object scale of zero or less
        // gives 0 and skips the text.
        const int pixels = static_cast<int>(std::lround(static_cast<float>(t->fontSize()) * scale * grown));
        if (pixels <= 0) continue;
        const TextRenderer::Block* block =
            text.Render(t->text(), pixels, static_cast<int>(std::floor(box.width * scale * std::max(1.0f, grown))), col);
        if (!block) continue;
        // Back from pixels to canvas units: 300 pixels at scale 2 are 150 units. A scale of 0
        // can't get here, since it makes the pixel size 0 above.
        float w = static_cast<float>(block->width) / scale;
        float h = static_cast<float>(block->height) / scale;
        Vector2 at = Place(box, w, h, t->alignment());
        // Snapped to whole pixels, so glyphs stay sharp.
        at = Vector2(std::round(at.x * scale), std::round(at.y * scale)) / scale;
        Rect area(at.x, at.y, w, h);
        Color ink = t->color();
        if (const engine::Material* m = t->material(); m && m->HasProperty("_Color")) ink = ink * m->color();
        Fan(Corners(area), area, ink, block->texture, true);
    }
}

}  // namespace tovrin::frontend
