#pragma once
// Draws the canvases over the scene, in the order UiTree gives: images (tinted, filled,
// or showing a render texture their sprite names), texts, and the parts of sliders and
// toggles that show their values. A control held down by the mouse or unable to take
// presses shows it in its image's colour, as Unity's default colour tint does.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frontend/GlApi.h"
#include "frontend/GlShader.h"

namespace engine {
class GameObject;
}

namespace tovrin::frontend {

class RenderTexturePool;
class TextRenderer;
class UiPointer;

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init();
    // The view is width x height pixels from (viewX, viewY), the window's lower left corner at 0.
    void Render(int width, int height, int viewX, int viewY, const UiPointer& pointer, TextRenderer& text,
                const RenderTexturePool& textures);
    // The card a movie shows in place of its picture (MovieCard), its indicator `filled` (0..1) full.
    void RenderMovieCard(int width, int height, TextRenderer& text, const std::string& title, float filled);

private:
    struct Vertex {
        float x, y, u, v;
    };
    void DrawObject(engine::GameObject& object, float scale, const UiPointer& pointer, TextRenderer& text,
                    const RenderTexturePool& textures);
    // A fan of points in canvas units; UVs run 0..1 across `box`.
    void Fan(const std::vector<engine::Vector2>& points, const engine::Rect& box, const engine::Color& color,
             GLuint texture, bool flipV = false);
    void Box(const engine::Rect& box, const engine::Color& color);

    GlShader shader_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::vector<Vertex> scratch_;
};

}  // namespace tovrin::frontend
