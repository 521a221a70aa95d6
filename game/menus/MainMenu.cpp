/*
 * Awake and OnEnable both go through Show, which reads the two values from PersistentManager and
 * writes them to the labels that are set. There is no fallback to the preferences: without that
 * instance a warning is logged and the labels keep their text.
 */
#include "game/menus/MainMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine//core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"

namespace tovrin {

void MainMenu::Awake() { Show(false); }

void MainMenu::OnEnable() { Show(true); }

void MainMenu::Show(bool grouped) {
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        engine::Debug::WarnFor(*this, "no saved progress yet; the counters stay as they are");
        return;
    }
    auto write = [grouped](const engine::Ref<engine::Text>& text, long long value) {
        // An unset label is skipped, so one counter can work without the other. A value of 12500
        // is written as 12500 when not grouped.
        if (engine::Text* t = text.get()) t->text(grouped ? engine::FormatN0(value) : std::to_string(value));
    };
    write(mKoloText, saved->GetTotalKolos());
    write(mHighScoreText, saved->GetHighScore());
}

void MainMenu::RemapReferences(const engine::CloneMap& map) { map.MapAll(mKoloText, mHighScoreText); }

void MainMenu::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, mKoloText, "no Kolo text: the home screen shows no Kolo balance");
    engine::ReportUnset(out, mHighScoreText, "no high-score text: the home screen shows no high score");
}

}  // namespace tovrin
