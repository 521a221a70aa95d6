#pragma once
// Where the game's own read-only files are (phrases, the movie list, and any later data file),
// so an installed game, a build run from any folder and a packager's layout all find them alike.
#include <filesystem>
#include <string>
#include <vector>

namespace tovrin::platform {

class DataFolder {
public:
    // The folders tried, in order: $TOVRIN_DATA_DIR alone when it is set; else
    // <executable's folder>/../share/tovrin, then, for a build that is not installed (the
    // executable lies inside the build tree), the source tree's data/.
    static std::vector<std::filesystem::path> Candidates();
    // The first candidate that holds the English phrase file; the first candidate when none does.
    static std::filesystem::path Path();
    // Whether Path() holds the English phrase file; without it every text of the game is blank.
    static bool Found();
    // One line naming every folder tried, for a game that cannot start without its texts.
    static std::string NotFoundLine();
    // Whether a folder holds the English phrase file.
    static bool Holds(const std::filesystem::path& folder);
};

}  // namespace tovrin::platform
