#pragma once
// The game's missions as data: mission sets read from a JSON file (data/missions.json unless
// --missions names another). The file is outside input: a file it cannot use leaves the game
// with no missions, a bad entry is passed over, each with one log line.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class MissionSet;

class MissionLibrary {
public:
    struct Sets {
        std::vector<std::shared_ptr<MissionSet>> all;
        std::shared_ptr<MissionSet> current;  // never empty: a set with no missions when the file gives none
    };

    static Sets Read(const std::filesystem::path& file);
    // `source` names the text in the log lines.
    static Sets Parse(std::string_view text, const std::string& source);

    // The file the game reads from now on, in place of the default.
    static void UseFile(const std::filesystem::path& file);
    // The game's sets: read at the first call of the launch and shared by every scene after,
    // so a bad file is reported once.
    static const Sets& Game();
};

}  // namespace tovrin
