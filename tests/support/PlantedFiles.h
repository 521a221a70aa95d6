#pragma once
// What someone may leave at a name the game opens: a FIFO (an open that waits for a writer for
// good), a link elsewhere or to nowhere, a folder, a file far too large. Tests plant each in turn.
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/engine/settings/TempFolder.h"

namespace tovrin_test {

struct PlantedFile {
    const char* name;
    // outside: a file outside the folder that a link points at, never to be written.
    void (*plant)(const std::filesystem::path& at, const std::filesystem::path& outside);
};

inline void PrintTo(const PlantedFile& p, std::ostream* out) { *out << p.name; }

inline void PlantFifo(const std::filesystem::path& at, const std::filesystem::path&) { ::mkfifo(at.c_str(), 0600); }
inline void PlantLinkElsewhere(const std::filesystem::path& at, const std::filesystem::path& outside) {
    std::filesystem::create_symlink(outside, at);
}
inline void PlantDanglingLink(const std::filesystem::path& at, const std::filesystem::path&) {
    std::filesystem::create_symlink("/nowhere/at/all", at);
}
inline void PlantFolder(const std::filesystem::path& at, const std::filesystem::path&) {
    std::filesystem::create_directory(at);
}
inline void PlantTwoMegabytes(const std::filesystem::path& at, const std::filesystem::path&) {
    engine::test::WriteBytes(at, std::string(2 << 20, '{'));
}

// Everything that is not a regular file.
inline constexpr PlantedFile kNotRegularFiles[] = {
    {"Fifo", PlantFifo}, {"LinkElsewhere", PlantLinkElsewhere}, {"DanglingLink", PlantDanglingLink},
    {"Folder", PlantFolder}};

}  // namespace tovrin_test
