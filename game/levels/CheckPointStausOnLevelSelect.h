#pragma once
// A status tile on the level select: what has been done of one checkpoint, or of a level's
// escape run, against what is to be reached. Read again every time the tile is shown.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace tovrin {

class CheckPoint;
class Level;

class CheckPointStausOnLevelSelect : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values: the tile of a level's escape run, or of one checkpoint.
    bool mShowEscape = false;

    // References the scene sets.
    engine::Ref<engine::Text> mProgressText;
    engine::Ref<engine::Text> mTargetText;
    engine::Ref<CheckPoint> mCheckPoint;  // shown when mShowEscape is false
    engine::Ref<Level> mLevel;            // whose escape is shown when mShowEscape is true

private:
    engine::LogOnce missingLog;
};

}  // namespace tovrin
