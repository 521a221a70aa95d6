/*
 * Fills a level's tile from the saved progress each time it is enabled. The lock is settled first
 * and decides which of the two views shows; the checkpoints are read and drawn only for an open
 * tile. The video button works apart from this and gives the player a listener that does nothing.
 */
#include "game/levels/LevelSelectButton.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/media/IVideoFinishedListener.h"
#include "game/media/VideoPlayerManager.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

constexpr float kCheckPointsPerLevel = 3.0f;

// Watching a level's video from its tile leads nowhere when it ends.
class IgnoreVideoEnd : public IVideoFinishedListener {
public:
    void OnVideoFinished() override {}
};

// A view the scene left unset is skipped.
void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void LevelSelectButton::OnEnable() {
    PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        // Without the saved progress nothing is known; the tile keeps its look.
        engine::Debug::WarnFor(*this, "no saved progress; the tile is left as it is");
        return;
    }
    // An index outside 0 to 2 keeps the mIsLocked it had, which is false by default, so such a
    // tile shows as open with a progress of 0.
    switch (mLevelIndex) {
        case 0: mIsLocked = !saved->IsLevel1Unlocked(); break;
        case 1: mIsLocked = !saved->ReloadLevel2Unlocked(); break;
        case 2: mIsLocked = !saved->ReloadLevel3Unlocked(); break;
        default: break;
    }
    Show(mLockedView.get(), mIsLocked);
    Show(mUnlockedView.get(), !mIsLocked);
    // A locked tile leaves its slider and text as they were.
    if (mIsLocked) return;

    int progress = 0;
    switch (mLevelIndex) {
        case 0: progress = saved->GetLevel1CheckPoint(); break;
        case 1: progress = saved->GetLevel2CheckPoint(); break;
        case 2: progress = saved->GetLevel3CheckPoint(); break;
        default: break;
    }
    // One checkpoint of three gives 33.33: the slider takes it as it is, the text rounds it up to
    // 34. Two read 67 and three 100.
    const float percent = static_cast<float>(progress) / kCheckPointsPerLevel * 100.0f;
    if (engine::Slider* slider = mProgressSlider.get()) slider->value(percent);
    if (engine::Text* text = mProgressText.get()) {
        text->text(std::to_string(static_cast<long long>(std::ceil(percent))) +
                   platform::Localization::GetTranslation("Complete"));
        text->font(platform::Localization::GetTranslatedObject("ScaffoldingObject"));
    }
}

void LevelSelectButton::playVideo() {
    VideoPlayerManager* player = mVideoPlayerManager.get();
    if (!player) {
        engine::Debug::WarnFor(*this, "no movie player; the video is not shown");
        return;
    }
    player->PlayFullScreenMovie(mVideoName, std::make_shared<IgnoreVideoEnd>());
}

void LevelSelectButton::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mProgressSlider, mProgressText, mVideoPlayerManager, mUnlockedView, mLockedView);
}

}  // namespace tovrin
