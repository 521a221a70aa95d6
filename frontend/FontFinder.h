#pragma once
// Font files found by family name through fontconfig, so texts draw on any distribution
// wherever it keeps its fonts. A family fontconfig lacks gets one warning and the closest
// sans font it offers.
#include <filesystem>
#include <string>
#include <vector>

namespace tovrin::frontend {

class FontFinder {
public:
    // One file a family, in the families' order, with a file named twice kept once; empty
    // (with a warning) when fontconfig offers no font at all.
    static std::vector<std::filesystem::path> FilesFor(const std::vector<std::string>& families);
};

}  // namespace tovrin::frontend
