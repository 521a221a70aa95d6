#include "game/levels/LevelSelectButton.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/media/VideoPlayerManager.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

constexpr float kCheckPointsPerLevel = 3.0f;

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
    switch (mLevelIndex) {
        case 0: mIsLocked = !saved->IsLevel1Unlocked(); break;
        case 1: mIsLocked = !saved->ReloadLevel2Unlocked(); break;
        case 2: mIsLocked = !saved->ReloadLevel3Unlocked(); break;
        default: break;
    }
    Show(mLockedView.get(), mIsLocked);
    Show(mUnlockedView.get(), !mIsLocked);
    if (mIsLocked) return;

    int progress = 0;
    switch (mLevelIndex) {
        case 0: progress = saved->GetLevel1CheckPoint(); break;
        case 1: progress = saved->GetLevel2CheckPoint(); break;
        case 2: progress = saved->GetLevel3CheckPoint(); break;
        default: break;
    }
    const float percent = static_cast<float>(progress) / kCheckPointsPerLevel * 100.0f;
    if (engine::Slider* slider = mProgressSlider.get()) slider->value(percent);
    if (engine::Text* text = mProgressText.get()) {
        text->text(std::to_string(static_cast<long long>(std::ceil(percent))) +
                   platform::Localization::GetTranslation("Complete"));
        text->font(platform::Localization::GetTranslatedObject("ScaffoldingObject"));
    }
}

void LevelSelectButton::playVideo() {
    // Filled in with the movie player's full-screen playback.
}

void LevelSelectButton::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mProgressSlider, mProgressText, mVideoPlayerManager, mUnlockedView, mLockedView);
}

}  // namespace tovrin
