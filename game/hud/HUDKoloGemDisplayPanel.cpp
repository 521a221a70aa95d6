/*
 * Reads the saved gem total at each enabling and formats it into a buffer the panel keeps; with no
 * text set it returns before reading anything.
 */
#include "game/hud/HUDKoloGemDisplayPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"

namespace tovrin {

void HUDKoloGemDisplayPanel::OnEnable() {
    engine::Text* text = gemBalanceText.get();
    if (!text) return;
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        engine::Debug::WarnFor(*this, "no saved progress; the gem balance shows 0");
    }
    // Without saved progress a 0 is still written, so no earlier number stays on the panel.
    engine::FormatN0Into(numberBuffer, saved ? saved->GetTotalGems() : 0);
    text->text(numberBuffer);
}

void HUDKoloGemDisplayPanel::RemapReferences(const engine::CloneMap& map) { map.MapAll(gemBalanceText); }

}  // namespace tovrin
