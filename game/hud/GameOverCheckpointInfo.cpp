/*
 * Each enabling looks up the current checkpoint afresh and fills the widgets from it, then turns
 * on the button and its hint if the checkpoint is done. An unset icon or hint, or a missing
 * button, is skipped without stopping the rest.
 */
#include "game/hud/GameOverCheckpointInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/hud/CheckpointProgress.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"

namespace tovrin {

void GameOverCheckpointInfo::OnEnable() {
    checkpoint = CurrentCheckPoint();
    CheckPoint* shown = checkpoint.get();
    // Leaving here touches no widget, so the screen keeps what the scene or an earlier opening put
    // there.
    if (!shown) {
        if (noCheckpointLog.First()) engine::Debug::WarnFor(*this, "no checkpoint being played; its progress is not shown");
        return;
    }
    if (engine::Image* icon = checkpointIcon.get()) icon->sprite(shown->GetIcon());
    // Taken once, so the figures shown and the choice to enable the button rest on the same
    // reading.
    const CheckpointProgress progress = ProgressOf(*shown);
    ShowProgress(progress, progressText.get(), targetText.get(), progressSlider.get());
    if (!progress.done) return;
    // Below 100 % the button is left as the scene or an earlier opening set it.
    if (auto* button = GetComponent<engine::Button>()) button->interactable(true);
    if (ScaffoldingAnimationManager* hint = hintAnimator.get()) hint->PlayBobbingSmallAndColorChange();
}

void GameOverCheckpointInfo::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(checkpointIcon, progressText, targetText, progressSlider, hintAnimator, checkpoint);
}

}  // namespace tovrin
