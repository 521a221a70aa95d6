#pragma once
// A save a test can check on disk at once: the settings writer thread has finished it.
#include "engine/settings/PlayerPrefs.h"

namespace tovrin_test {

// False when the write failed, as a save on the frame's thread used to say.
inline bool SaveAndFlush() {
    engine::PlayerPrefs::Save();
    return engine::PlayerPrefs::Flush();
}

}  // namespace tovrin_test
