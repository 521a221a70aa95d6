/*
 * Turns strings into white GL textures and caches them by text, pixel size, wrap width and
 * alignment. Open collects the usable fonts; Render then wraps the text, draws its glyph runs onto
 * one SDL surface and uploads that, unless the cache already has the block. Each Render marks its
 * block as used, and EndFrame deletes unmarked blocks and clears the other marks, so it belongs
 * after all of a frame's text is drawn.
 */
#include "frontend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "frontend/GlyphRuns.h"
#include "frontend/TextLayout.h"

namespace tovrin::frontend {
namespace {

struct TextLimits {
    int minPixelSize = 4;    // font sizes are held inside these
    int maxPixelSize = 256;
};
constexpr TextLimits kLimits{};

}  // namespace

// The GL context must still be current here. Fonts are closed before TTF_Quit, which ends the
// library they belong to.
TextRenderer::~TextRenderer() {
    for (auto& [key, b] : blocks_) glDeleteTextures(1, &b.texture);
    for (Font& f : fonts_) {
        for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
    }
    if (ttfStarted_) TTF_Quit();
}

bool TextRenderer::Open(const std::vector<std::filesystem::path>& fontFiles) {
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            engine::Debug::LogWarning(std::string("Window: fonts cannot be used (") + TTF_GetError() +
                                      "); texts are not drawn");
            return false;
        }
        ttfStarted_ = true;
    }
    for (const auto& file : fontFiles) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            engine::Debug::LogWarning("Window: font " + file.string() + " is missing; its glyphs are not drawn");
            continue;
        }
        Font f;
        f.file = file;
        fonts_.push_back(std::move(f));
        // A trial opening at size 16 weeds out files that exist but are no usable font. On success
        // that size stays cached.
        if (!FontAt(fonts_.size() - 1, 16)) fonts_.pop_back();
    }
    if (fonts_.empty()) engine::Debug::LogWarning("Window: no font can be opened; texts are not drawn");
    return usable();
}

// Opens a font once per pixel size. The returned pointer belongs to the font's size map and is
// closed by the destructor.
TTF_Font* TextRenderer::FontAt(std::size_t font, int pixelSize) {
    Font& f = fonts_[font];
    auto it = f.sizes.find(pixelSize);
    if (it != f.sizes.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(f.file.c_str(), pixelSize);
    if (!opened) {
        engine::Debug::LogWarning("Window: font " + f.file.string() + " cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    f.sizes.emplace(pixelSize, opened);
    return opened;
}

const TextRenderer::Block* TextRenderer::Render(const std::string& text, int pixelSize, int wrapWidth, int align) {
    if (text.empty() || fonts_.empty()) return nullptr;
    // Clamped before the key is built, so sizes 1 and 4 share one block. Negative wrap widths
    // likewise become 0.
    pixelSize = std::clamp(pixelSize, kLimits.minPixelSize, kLimits.maxPixelSize);
    auto key = std::make_tuple(text, pixelSize, std::max(wrapWidth, 0), align);
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        it->second.usedThisFrame = true;
        return &it->second;
    }

    std::vector<TTF_Font*> fonts;
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        TTF_Font* f = FontAt(i, pixelSize);
        // Runs name their font by its index in this list, so a gap would shift the later ones; the
        // whole block is given up instead.
        if (!f) return nullptr;
        fonts.push_back(f);
    }
    auto provides = [&](int font, char32_t cp) {
        return TTF_GlyphIsProvided32(fonts[static_cast<std::size_t>(font)], cp) != 0;
    };
    const int fontCount = static_cast<int>(fonts.size());
    auto measure = [&](std::string_view piece) {
        int total = 0;
        // Widths are summed over the same run split that the drawing below uses, so wrapping and
        // alignment agree with what is drawn.
        for (const GlyphRun& run : SplitGlyphRuns(piece, fontCount, provides)) {
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(fonts[static_cast<std::size_t>(run.font)], run.text.c_str(), &w, &h) == 0) total += w;
        }
        return static_cast<float>(total);
    };

    std::vector<std::string> lines = WrapLines(text, static_cast<float>(wrapWidth), measure);
    // The largest line skip and ascent of all fonts apply to every line, whichever fonts it uses,
    // so line spacing stays even.
    int lineSkip = 0;
    int ascent = 0;
    for (TTF_Font* f : fonts) {
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(f));
        ascent = std::max(ascent, TTF_FontAscent(f));
    }
    std::vector<int> widths;
    // At least one pixel each way, so a text without visible width still gets a valid surface and
    // texture.
    int width = 1;
    for (const std::string& line : lines) {
        widths.push_back(static_cast<int>(measure(line)));
        width = std::max(width, widths.back());
    }
    int height = std::max(1, lineSkip * static_cast<int>(lines.size()));

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        int x = align == 1 ? (width - widths[l]) / 2 : align == 2 ? width - widths[l] : 0;
        for (const GlyphRun& run : SplitGlyphRuns(lines[l], fontCount, provides)) {
            TTF_Font* f = fonts[static_cast<std::size_t>(run.font)];
            SDL_Surface* piece = TTF_RenderUTF8_Blended(f, run.text.c_str(), white);
            if (!piece) continue;
            // Puts runs of different fonts on one baseline: with a common ascent of 19, a font
            // whose ascent is 15 is drawn 4 pixels lower.
            SDL_Rect at{x, static_cast<int>(l) * lineSkip + ascent - TTF_FontAscent(f), piece->w, piece->h};
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(piece, nullptr, block, &at);
            x += piece->w;
            SDL_FreeSurface(piece);
        }
    }
    // Coverage lives in alpha alone: blending over the transparent block darkened the
    // edges' colour, and the UI tints white glyphs anyway.
    SDL_LockSurface(block);
    // RGBA32 means red, green, blue, alpha in byte order on every platform, so bytes 0 to 2 are
    // colour and byte 3 is left alone. Rows are stepped by pitch, which may exceed width * 4.
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(block->pixels) + static_cast<std::ptrdiff_t>(y) * block->pitch;
        for (int x = 0; x < width; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
    }

    Block b;
    b.width = width;
    b.height = height;
    b.usedThisFrame = true;
    glGenTextures(1, &b.texture);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, not bytes, and lets GL skip padding at row ends. It is context
    // state, so it is reset after the upload for later ones.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, block->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, block->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_UnlockSurface(block);
    SDL_FreeSurface(block);
    // The pointer leads to the map's own entry, which stays put while others are added, and is
    // valid until EndFrame drops the block.
    return &blocks_.emplace(key, b).first->second;
}

// A block drawn in frame 1 is unmarked at that frame's end; if frame 2 doesn't draw it, the end of
// frame 2 deletes it.
void TextRenderer::EndFrame() {
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (!it->second.usedThisFrame) {
            glDeleteTextures(1, &it->second.texture);
            it = blocks_.erase(it);
        } else {
            it->second.usedThisFrame = false;
            ++it;
        }
    }
}

}  // namespace tovrin::frontend
