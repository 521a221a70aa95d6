#pragma once
// The home screen's two counters, the Kolo balance and the high score, from the saved progress:
// plain digits when made, grouped ("n0") each time the menu shows, so the grouped look wins.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tovrin {

class MainMenu : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    engine::Ref<engine::Text> mKoloText;
    engine::Ref<engine::Text> mHighScoreText;

private:
    void Show(bool grouped);
};

}  // namespace tovrin
