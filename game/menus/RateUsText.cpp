/*
 * Carries the rate prompt from opening to answer. OpenRateUsPanel shows the object and fills in
 * the question; the click handlers record the answer in PersistentManager, when there is one, and
 * close through HidePrompt. An offline press on the rate button is the exception, as it returns
 * early and leaves the prompt unanswered. When a screen manager is set, opening goes through it
 * and closing pops its back-button stack.
 */
#include "game/menus/RateUsText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/hud/GUIManager.h"
#include "game/online/MobileUtils.h"
#include "game/online/ProductSettings.h"
#include "game/online/WebLauncher.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

struct RateUsTuning {
    const char* ratingQuestion = "WouldYouLikeToGiveUsARating";
    const char* feedbackQuestion = "WouldYouLikeToGiveUsAFeedback";
    int daysAfterLater = 1;  // the count of days starts again
};
constexpr RateUsTuning kTuning{};

}  // namespace

void RateUsText::Awake() {
    // Only the rate button is hidden; the other two answers stay usable.
    if (engine::Button* rate = mRateButton.get(); rate && ProductSettings::Game().storePage.empty()) {
        rate->gameObject()->SetActive(false);
    }
}

void RateUsText::OpenRateUsPanel(int kind) {
    if (GUIManager* gui = guiManager.get()) {
        gui->OpenPanel(gameObject(), mLaterButton.get());
    } else {
        gameObject()->SetActive(true);
    }
    if (engine::Text* question = mRateQuestionText.get()) {
        using platform::Localization;
        question->text(Localization::GetTranslation(kind == kKindRating ? kTuning.ratingQuestion : kTuning.feedbackQuestion));
        question->font(Localization::GetTranslatedObject(kTuning.feedbackQuestion));
    }
}

void RateUsText::OnRateClicked() {
    // Checked before anything is stored, so an offline press does not mark the user as having
    // rated and can be repeated later.
    if (!MobileUtils::IsInternetReachable()) {
        if (GUIManager* gui = guiManager.get()) {
            gui->OpenPanel(mOfflinePanel.get());
        } else if (engine::GameObject* offline = mOfflinePanel.get()) {
            offline->SetActive(true);
        }
        return;
    }
    // Set on the press itself, before the page opens; nothing here learns whether a rating was
    // really given.
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetUserHasRated(true);
    WebLauncher::OpenUrl(ProductSettings::Game().storePage);
    HidePrompt();
}

void RateUsText::OnNeverClicked() {
    // Sets the same flag as a rating, so the saved progress does not tell the two answers apart.
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetUserHasRated(true);
    HidePrompt();
}

void RateUsText::OnLaterClicked() {
    // The rated flag is left untouched; only the day count changes.
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetDaysAppWasOpened(kTuning.daysAfterLater);
    HidePrompt();
}

void RateUsText::HidePrompt() {
    engine::GameObject* panel = mRatePanel.get();
    // Guards the pop below: if the panel is already hidden, a second answer must not take another
    // entry off the back-button stack.
    if (!panel || !panel->activeSelf()) return;
    panel->SetActive(false);
    if (GUIManager* gui = guiManager.get()) gui->popBackButtonsStack(true);
}

void RateUsText::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mRateQuestionText, mRatePanel, mOfflinePanel, mRateButton, guiManager, mLaterButton);
}

void RateUsText::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, mRateQuestionText, "no question text: the rate prompt asks nothing");
    engine::ReportUnset(out, mRatePanel, "no rate panel: the answers leave the prompt up");
    engine::ReportUnset(out, mOfflinePanel, "no offline panel: rating offline says nothing");
    engine::ReportUnset(out, guiManager, "no screen manager: the back key does not answer the rate prompt");
    engine::ReportUnset(out, mLaterButton, "no Later button: the back key does not answer the rate prompt");
}

}  // namespace tovrin
