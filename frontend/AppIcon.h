#pragma once
// The game's picture for the desktop: the runner's silhouette in mid-stride on the game's sky.
// Drawn by code at any size, so the window's icon and the installed PNGs are one picture.
#include <cstdint>
#include <vector>

namespace tovrin::frontend {

class AppIcon {
public:
    // size x size RGBA pixels, top row first; empty for a size of 0 or less.
    static std::vector<uint8_t> Draw(int size);
};

}  // namespace tovrin::frontend
