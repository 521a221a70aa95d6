#pragma once
// The first launch: analytics consent, the display language, the runner's gender (which may be
// skipped), then the game's intro; when the intro is over it stores that the first launch is
// done and removes itself. A launch ended before that starts again at the consent panel.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace tovrin {

class VideoPlayerManager;

class FirstGameOpeningManager : public engine::Component {
public:
    static constexpr const char* kIntroMovie = "tovrinGameIntro.m4v";

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // The panels' controls.
    void ConsentAnalytics(bool consent);
    void SelectLanguage();
    void SelectGender();
    void SkipGenderSelection();
    // The intro has ended.
    void OnVideoFinished();

    // References the scene sets.
    engine::Ref<engine::GameObject> mConsentPanel;
    engine::Ref<engine::GameObject> mLanguagePanel;
    engine::Ref<engine::GameObject> mGenderPanel;
    engine::Ref<engine::Toggle> mFemaleToggle;
    engine::Ref<VideoPlayerManager> videoPlayerManager;

private:
    // Past the consent step the spent panels are gone by design.
    bool begun_ = false;
    void PlayGameIntro();
    void ShowGenderStep();
};

}  // namespace tovrin
