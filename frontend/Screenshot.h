#pragma once
// Saving what the window shows, or a picture the game drew itself, as a PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tovrin::frontend {

// Rows of `height` rows of `rowBytes` each, reversed in place: GL reads bottom up, PNG
// rows go top down.
void FlipRows(std::vector<uint8_t>& pixels, int rowBytes, int height);

// Reads the bound framebuffer's colour (width x height, lower-left origin) and writes
// it as an RGB PNG; false, logged, when the file cannot be written.
bool SaveFramebufferPng(const std::filesystem::path& file, int width, int height);

// Writes RGBA pixels (top row first) as a PNG; false, logged, when the file cannot be written.
bool SaveRgbaPng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace tovrin::frontend
