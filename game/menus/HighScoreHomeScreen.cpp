/*
 * Writes the stored high score into its label each time the object is enabled.
 */
#include "game/menus/HighScoreHomeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {

void HighScoreHomeScreen::OnEnable() {
    // A text found here serves later enables too; if none is found, nothing is written.
    if (!text) text = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* t = text.get()) t->text(engine::FormatN0(static_cast<long long>(SharedPreferences::GetHighScore())));
}

void HighScoreHomeScreen::RemapReferences(const engine::CloneMap& map) { map.MapAll(text); }

}  // namespace tovrin
