#pragma once
// The start-up of everything the game stores: call once, before the first scene is built.
#include <filesystem>

namespace tovrin::platform {

// Opens the engine's stored settings at dataDir, installs the protected store's secret (see
// SecretKeysFile) and opens the credential store. True when protected settings can be checked
// and written; false (logged) when the secret is missing, in which case nothing protected is
// written this session and nothing stored is lost.
bool InstallStores(const std::filesystem::path& dataDir);
// Saves the stored settings and closes the stores; for the end of the program.
void CloseStores();

}  // namespace tovrin::platform
