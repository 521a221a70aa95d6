#include "platform/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace tovrin::platform {
namespace {

struct DataFolderLayout {
    const char* variable = "TOVRIN_DATA_DIR";
    const char* beside = "../share/tovrin";            // from the executable's folder, as GNUInstallDirs lays it out
    const char* marker = "phrases/English.json";       // the one file every game text needs
    const char* selfLink = "/proc/self/exe";
};
constexpr DataFolderLayout kLayout{};

std::filesystem::path Executable() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink(kLayout.selfLink, error);
    return error ? std::filesystem::path() : exe;
}

bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path f = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    const std::filesystem::path d = std::filesystem::weakly_canonical(folder, error);
    if (error || d.empty()) return false;
    return std::mismatch(d.begin(), d.end(), f.begin(), f.end()).first == d.end();
}

}  // namespace

std::vector<std::filesystem::path> DataFolder::Candidates() {
    if (const char* dir = std::getenv(kLayout.variable); dir && *dir) return {std::filesystem::path(dir)};
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path exe = Executable();
    if (!exe.empty()) folders.push_back((exe.parent_path() / kLayout.beside).lexically_normal());
    // An installed copy must not quietly read the source tree it was built from.
    if (exe.empty() || Inside(exe, TOVRIN_BUILD_DIR)) folders.emplace_back(TOVRIN_SOURCE_DATA_DIR);
    return folders;
}

// Anything at the name counts: a damaged or hostile file there is the phrase reader's to refuse
// with its own line, and the game plays on in plain English.
bool DataFolder::Holds(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(folder / kLayout.marker, error));
}

std::filesystem::path DataFolder::Path() {
    const std::vector<std::filesystem::path> folders = Candidates();
    for (const auto& folder : folders) {
        if (Holds(folder)) return folder;
    }
    return folders.front();
}

bool DataFolder::Found() { return Holds(Path()); }

std::string DataFolder::NotFoundLine() {
    std::string line = std::string("no game data found: none of these folders holds ") + kLayout.marker + ": ";
    const std::vector<std::filesystem::path> folders = Candidates();
    for (std::size_t i = 0; i < folders.size(); ++i) line += (i ? ", " : "") + folders[i].string();
    return line + " (set " + kLayout.variable + " to the folder that does)";
}

}  // namespace tovrin::platform
