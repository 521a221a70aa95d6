#pragma once
// The start screen's controller: one secondary panel that the back key closes, the back key
// quitting on a phone when no panel is open, and the start control showing a loading screen
// with the next of its pictures before the game scene loads.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace tovrin {

class StarterGUIManager : public engine::Component {
public:
    // The game scene by build order: the splash is scene 0.
    static constexpr int kGameSceneIndex = 1;

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void OpenPanel();
    void ClosePanel();
    void StartGame();
    // Waits this much game time, then loads the scene of that build index in place of this one.
    engine::Routine LoadLevelAfterDelay(float seconds, int scene);

    engine::Ref<engine::GameObject> mLoadingScreen;
    std::vector<std::shared_ptr<engine::Sprite>> mLoadingPictures;
    engine::Ref<engine::Image> mLoadingImage;
    engine::Ref<engine::GameObject> mPanel;

    // Run time.
    bool mPanelOpen = false;
    int mPictureIndex = 0;
};

}  // namespace tovrin
