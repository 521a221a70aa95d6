#pragma once
// Text drawn with SDL2_ttf into GL textures: lines wrapped to a width, each line made
// of glyph runs in the first font that has their glyphs (DejaVu Sans, then Noto Sans
// Ethiopic for Amharic and Tigrigna). Glyphs come out white; the UI tints them with
// the text's colour. Blocks are kept while they are drawn every frame, so a still
// text costs one texture, and a changing score a new one per change.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/GlApi.h"

typedef struct _TTF_Font TTF_Font;

namespace tovrin::frontend {

class TextRenderer {
public:
    struct Block {
        GLuint texture = 0;
        int width = 0;  // pixels
        int height = 0;
        bool usedThisFrame = false;
    };

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The fonts to use, in order of preference. Missing files are logged once; with no
    // usable font at all texts are skipped, never a crash.
    bool Open(const std::vector<std::filesystem::path>& fontFiles);
    bool usable() const { return !fonts_.empty(); }

    // Lines wider than wrapWidth pixels wrap (0: only at '\n'); each line is placed in
    // the block by `align` (0 left, 1 centre, 2 right). Null for empty text or without fonts.
    const Block* Render(const std::string& text, int pixelSize, int wrapWidth, int align);
    // Drops the blocks not drawn since the last call.
    void EndFrame();

private:
    struct Font {
        std::filesystem::path file;
        std::map<int, TTF_Font*> sizes;
    };
    TTF_Font* FontAt(std::size_t font, int pixelSize);

    std::vector<Font> fonts_;
    std::map<std::tuple<std::string, int, int, int>, Block> blocks_;
    bool ttfStarted_ = false;
};

}  // namespace tovrin::frontend
