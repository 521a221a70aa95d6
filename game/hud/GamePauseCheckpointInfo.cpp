/*
 * Fills the pause screen from the checkpoint being played, looked up again at each enabling. Title
 * and description go through ShowTranslated, which sets words and font together; the numbers and
 * the bar go through the same ShowProgress as on the game-over screen.
 */
#include "game/hud/GamePauseCheckpointInfo.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/hud/CheckpointProgress.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

// The translated object of this phrase is the font of the current language.
constexpr std::string_view kFontPhrase = "ScaffoldingObject";

// The font is fetched with every text, not once, so after a change of language the next opening
// uses the right one.
void ShowTranslated(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->text(value);
    text->font(platform::Localization::GetTranslatedObject(kFontPhrase));
}

}  // namespace

void GamePauseCheckpointInfo::OnEnable() {
    checkpoint = CurrentCheckPoint();
    CheckPoint* shown = checkpoint.get();
    // The early return comes before any write, so texts from an earlier opening stay as they were.
    if (!shown) {
        if (noCheckpointLog.First()) engine::Debug::WarnFor(*this, "no checkpoint being played; its progress is not shown");
        return;
    }
    if (engine::Image* icon = checkpointIcon.get()) icon->sprite(shown->GetIcon());
    ShowTranslated(titleText.get(), shown->GetTitle());
    ShowProgress(ProgressOf(*shown), progressText.get(), targetText.get(), progressSlider.get());
    ShowTranslated(descriptionText.get(), shown->GetDescription());
}

void GamePauseCheckpointInfo::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(checkpointIcon, titleText, progressText, targetText, progressSlider, descriptionText, checkpoint);
}

}  // namespace tovrin
