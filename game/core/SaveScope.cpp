/*
 * Counts nested scopes and remembers whether a save was asked for meanwhile, so the outermost
 * destructor writes once, or not at all if none was.
 */
#include "game/core/SaveScope.h"

#include "engine/settings/PlayerPrefs.h"

namespace tovrin {

int SaveScope::depth = 0;
bool SaveScope::pending = false;

SaveScope::SaveScope() { ++depth; }

SaveScope::~SaveScope() {
    if (--depth > 0 || !pending) return;
    pending = false;
    engine::PlayerPrefs::Save();
}

bool SaveScope::Holding() { return depth > 0; }

void SaveScope::SaveOrHold() {
    if (Holding()) {
        pending = true;
    } else {
        engine::PlayerPrefs::Save();
    }
}

}  // namespace tovrin
