// tovrin_icon: writes the game's icon as <folder>/<size>x<size>/apps/tovrin.png for each size
// given, the layout of the hicolor icon theme; the build runs it for the install.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "frontend/AppIcon.h"
#include "frontend/Screenshot.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: tovrin_icon FOLDER SIZE...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::string side = std::to_string(size);
        const std::filesystem::path file = folder / (side + "x" + side) / "apps" / "tovrin.png";
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (size <= 0 || !tovrin::frontend::SaveRgbaPng(file, size, size, tovrin::frontend::AppIcon::Draw(size))) {
            std::cerr << "tovrin_icon: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
