/*
 * Fills a progress text and a target text each time the tile is enabled. The escape branch pairs
 * the saved distance with the level's escapeDistance, and the other pairs a checkpoint's current
 * count with its target. If a source is missing, neither text is written.
 */
#include "game/levels/CheckPointStausOnLevelSelect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/levels/Level.h"

namespace tovrin {
namespace {

// An unset text is skipped, so a tile may carry just one of the two.
void Write(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

void CheckPointStausOnLevelSelect::OnEnable() {
    if (mShowEscape) {
        const PersistentManager* saved = PersistentManager::GetInstance();
        const Level* level = mLevel.get();
        if (!saved || !level) {
            // OnEnable runs at every showing, so the warning goes through missingLog to keep from
            // repeating.
            if (missingLog.First()) engine::Debug::WarnFor(*this, "no saved progress or no level; the escape tile stays blank");
            return;
        }
        Write(mProgressText.get(), std::to_string(saved->GetDistanceRunOnEscape()));
        // The distances run into thousands, so the target is grouped as the culture writes it.
        Write(mTargetText.get(), engine::FormatN0(level->escapeDistance));
        return;
    }
    // Only this branch needs mCheckPoint; an escape tile has returned by now and may leave it
    // unset.
    CheckPoint* checkPoint = mCheckPoint.get();
    if (!checkPoint) {
        if (missingLog.First()) engine::Debug::WarnFor(*this, "no checkpoint; the tile stays blank");
        return;
    }
    Write(mTargetText.get(), std::to_string(checkPoint->targetCount));
    Write(mProgressText.get(), std::to_string(checkPoint->CurrentCount()));
}

void CheckPointStausOnLevelSelect::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mProgressText, mTargetText, mCheckPoint, mLevel);
}

}  // namespace tovrin
