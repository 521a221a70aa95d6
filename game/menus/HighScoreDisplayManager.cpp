/*
 * Rewrites its label each time the object is enabled, so a score that changed while it was hidden
 * shows at the next opening.
 */
#include "game/menus/HighScoreDisplayManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine//ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {

void HighScoreDisplayManager::OnEnable() {
    engine::Text* t = text.get();
    if (!t) return;
    const PersistentManager* saved = PersistentManager::GetInstance();
    // Without a saved-progress instance the stored preference is read instead, so the label still
    // gets a number.
    t->text(std::to_string(saved ? saved->GetHighScore() : SharedPreferences::GetHighScore()));
}

void HighScoreDisplayManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(text); }

void HighScoreDisplayManager::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, text, "no text: the high score is not shown");
}

}  // namespace tovrin
