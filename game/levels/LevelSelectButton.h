#pragma once
// One campaign level's tile on the level select: locked or open, and how much of the level
// is done. It reads the saved progress every time it is shown, so it never goes stale.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace tovrin {

class VideoPlayerManager;

class LevelSelectButton : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The tile's video button.
    void playVideo();

    // Scene values.
    int mLevelIndex = 0;  // 0 for level 1
    std::string mVideoName;

    // References the scene sets.
    engine::Ref<engine::Slider> mProgressSlider;  // range 0 to 100
    engine::Ref<engine::Text> mProgressText;
    engine::Ref<VideoPlayerManager> mVideoPlayerManager;
    engine::Ref<engine::GameObject> mUnlockedView;
    engine::Ref<engine::GameObject> mLockedView;

    // State: the lock found when last shown.
    bool mIsLocked = false;
};

}  // namespace tovrin
