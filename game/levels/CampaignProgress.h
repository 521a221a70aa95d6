#pragma once
// The campaign's share done, over the nine checkpoints of the three levels, as a whole
// percent and a slider. Read again every time it is shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace tovrin {

class CampaignProgress : public engine::Component {
public:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // References the scene sets.
    engine::Ref<engine::Text> mPercentText;
    engine::Ref<engine::Slider> mProgressSlider;  // range 0 to 100

    // State of the last showing.
    float mCheckPointsDone = 0;
    float mPercent = 0;
};

}  // namespace tovrin
