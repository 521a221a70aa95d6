#pragma once
// Runs the game executable headless on a data folder, as a player's launch would, for the
// command-line tests; only for test targets that define TOVRIN_EXECUTABLE.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/SharedPreferences.h"
#include "platform/InstallStores.h"
#include "platform/SecretKeysFile.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin_test {

// The last line the game printed (its summary when asked for one); empty when it printed none.
inline std::string LastLineOfGame(const std::filesystem::path& dataDir, const std::string& options) {
    const std::filesystem::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    // The keys come from the data folder, as on a player's machine.
    const std::string command = "env -u " + std::string(tovrin::platform::SecretKeysFile::kEnvironmentVariable) +
                                " " + TOVRIN_EXECUTABLE + " --headless --data-dir " + dataDir.string() + " " +
                                options + " >" + out.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = ::engine::test::ReadBytes(out);
    std::filesystem::remove(out);
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    const auto first = start == std::string::npos ? 0 : start + 1;
    return text.substr(first, end + 1 - first);
}

// Saved progress written by the game's own settings code, in a child so the stores it opens
// are closed again before the game starts on the folder.
inline void SaveProgress(const std::filesystem::path& dataDir, const std::function<void()>& write) {
    const pid_t child = fork();
    if (child == 0) {
        ::engine::Debug::SetStderrEnabled(false);
        if (!tovrin::platform::InstallStores(dataDir)) _exit(1);
        write();
        ::tovrin_test::SaveAndFlush();
        tovrin::platform::CloseStores();
        _exit(0);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    EXPECT_TRUE(child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the progress was not saved";
}

// A folder whose player has done the first-run course, for tests about something else.
inline void StoreTutorialDone(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    SaveProgress(dataDir, [] {
        tovrin::SharedPreferences::SetGameOpeningFirstTime(true);
        tovrin::SharedPreferences::SetTrainingFinished();
    });
}

}  // namespace tovrin_test
