/*
 * Turns pixels into PNG files, logging and returning false when it can't. The framebuffer path
 * reads RGB from GL, flips the rows and encodes them, while the RGBA path encodes the caller's
 * pixels in the order given.
 */
#include "frontend/Screenshot.h"

#include <algorithm>
#include <string>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "frontend/GlApi.h"

namespace tovrin::frontend {

void FlipRows(std::vector<uint8_t>& pixels, int rowBytes, int height) {
    auto row = static_cast<std::size_t>(rowBytes);
    // The two indices close in from both ends: with 5 rows it swaps 0 with 4 and 1 with 3, and row
    // 2 stays. Heights of 0 or 1 swap nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
    }
}

bool SaveFramebufferPng(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::Debug::LogError("Window: nothing to save in a screenshot of " + std::to_string(width) + "x" +
                                std::to_string(height));
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // GL pads rows to 4 bytes by default: at width 5 a 15-byte row would take 16, running past the
    // tightly sized buffer and skewing the picture.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    FlipRows(pixels, width * 3, height);
    if (!stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3)) {
        engine::Debug::LogError("Window: the screenshot cannot be written to " + file.string());
        return false;
    }
    engine::Debug::Log("Window: screenshot saved to " + file.string());
    return true;
}

bool SaveRgbaPng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // The encoder is given no buffer length, so the size must match exactly before it reads.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 ||
        !stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        engine::Debug::LogError("Window: the picture cannot be written to " + file.string());
        return false;
    }
    return true;
}

}  // namespace tovrin::frontend
