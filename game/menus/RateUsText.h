#pragma once
// The content of the rate-the-app prompt: its question and its three answers. Rating needs
// the internet; without it only the no-network panel shows and nothing is stored.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace tovrin {

class GUIManager;

class RateUsText : public engine::Component {
public:
    static constexpr int kKindRating = 1;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Kind 1 asks for a rating, any other for feedback.
    void OpenRateUsPanel(int kind);
    void OnRateClicked();
    void OnNeverClicked();
    void OnLaterClicked();

    engine::Ref<engine::Text> mRateQuestionText;
    engine::Ref<engine::GameObject> mRatePanel;
    engine::Ref<engine::GameObject> mOfflinePanel;
    // Hidden when the product has no usable store page.
    engine::Ref<engine::Button> mRateButton;
    // Shows the panels on top; the back key answers "Later" while the prompt is up.
    engine::Ref<GUIManager> guiManager;
    engine::Ref<engine::Button> mLaterButton;

private:
    void HidePrompt();
};

}  // namespace tovrin
