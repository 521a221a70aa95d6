/*
 * Adds up the finished checkpoints of the three levels whenever the object is enabled and shows
 * them as a percentage, rounded up, on the text and the slider. Either widget may be unset.
 */
#include "game/levels/CampaignProgress.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {
namespace {

// Has to equal the highest sum the three counts reach together, or a finished campaign would not
// show 100.
constexpr float kCampaignCheckPoints = 9.0f;

}  // namespace

void CampaignProgress::OnEnable() {
    // The menu may show before the saved-progress model exists; the stored totals still count.
    int done = 0;
    if (const PersistentManager* saved = PersistentManager::GetInstance()) {
        done = saved->GetLevel1CheckPoint() + saved->GetLevel2CheckPoint() + saved->GetLevel3CheckPoint();
    } else {
        done = SharedPreferences::GetLevel_1CurrCheckPoint() + SharedPreferences::GetLeve2_1CurrCheckPoint() +
               SharedPreferences::GetLeve3_1CurrCheckPoint();
    }
    mCheckPointsDone = static_cast<float>(done);
    // Four checkpoints done give 4 / 9 * 100, about 44.4, which is shown as 45.
    mPercent = mCheckPointsDone / kCampaignCheckPoints * 100.0f;
    const float shown = std::ceil(mPercent);
    // The cast to an integer keeps std::to_string from printing decimals such as 45.000000.
    if (engine::Text* text = mPercentText.get()) text->text(std::to_string(static_cast<long long>(shown)) + "%");
    if (engine::Slider* slider = mProgressSlider.get()) slider->value(shown);
}

void CampaignProgress::RemapReferences(const engine::CloneMap& map) { map.MapAll(mPercentText, mProgressSlider); }

}  // namespace tovrin
