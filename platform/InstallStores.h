#pragma once
// The start-up of everything the game stores: call once, before the first scene is built.
#include <filesystem>

namespace tovrin::platform {

struct StoresStatus {
    enum class Folder {
        Locked,    // this process owns the data folder
        Busy,      // another process has it: nothing was opened, read or written
        ReadOnly,  // it cannot be written and holds no lock: its progress is read and shown, nothing is stored
        Unusable,  // it cannot be created or locked: the session runs with nothing stored
    };
    Folder folder = Folder::Unusable;
    bool protectedWritable = false;  // a secret key is installed
    // The settings were signed with another key than the one installed: their protected values
    // are read as stored and signed again with the installed key.
    bool keyChanged = false;

    // True when protected settings can be checked and written.
    operator bool() const { return folder == Folder::Locked && protectedWritable; }
};

// Takes the data folder's lock, then opens the engine's stored settings at dataDir, installs the
// protected store's secret (see SecretKeysFile) and opens the credential store. Nothing is read
// before the lock is held, except in a read-only folder without a lock file, which is read as
// found (settings and keys) and never written. Whatever keeps progress from being stored is reported to
// engine::UnsavedProgress and logged; nothing stored is lost.
StoresStatus InstallStores(const std::filesystem::path& dataDir);
// Saves the stored settings and closes the stores; for the end of the program. The folder's
// lock stays until the process ends.
void CloseStores();

}  // namespace tovrin::platform
