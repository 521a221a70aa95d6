/*
 * Leads the player through consent, language, gender and the intro movie, one panel at a time. The
 * panels' handlers each remove their own panel and open the next step. Choosing a different
 * language reloads the scene, and a flag in PersistentManager tells the new instance's Start to
 * resume at the gender step. Both ways out of that step play the intro, whose end stores that the
 * opening is done and destroys this object.
 */
#include "game/menus/FirstGameOpeningManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Toggle.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/media/IVideoFinishedListener.h"
#include "game/media/VideoPlayerManager.h"
#include "game/menus/GenderSelector.h"
#include "game/menus/LanguageSelector.h"
#include "game/online/AnalyticsUtils.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

// The player's end reaches the sequence weakly: a scene that went away is told nothing.
class IntroEnd : public IVideoFinishedListener {
public:
    explicit IntroEnd(FirstGameOpeningManager* owner) : owner_(owner) {}
    void OnVideoFinished() override {
        if (FirstGameOpeningManager* owner = owner_.get()) owner->OnVideoFinished();
    }

private:
    engine::Ref<FirstGameOpeningManager> owner_;
};

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.get()) g->SetActive(on);
}

void Remove(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* g = object.get()) engine::Destroy(g);
}

}  // namespace

// A scene built again for a newly chosen language comes back at the gender step.
void FirstGameOpeningManager::Start() {
    PersistentManager* saved = PersistentManager::GetInstance();
    if (saved && saved->firstLaunchAtGender) {
        // Cleared as soon as it is used, so a later build of the scene does not jump to the gender
        // step as well.
        saved->firstLaunchAtGender = false;
        begun_ = true;
        Remove(mConsentPanel);
        Remove(mLanguagePanel);
        ShowGenderStep();
    }
}

void FirstGameOpeningManager::ConsentAnalytics(bool consent) {
    // From here on the sequence removes its own panels, and ReportConfiguration must stop calling
    // them unset.
    begun_ = true;
    // A refusal makes no call at all, so whatever consent state was there before stays as it is.
    if (consent) AnalyticsUtils::SetConsent(true);
    Remove(mConsentPanel);
    Show(mLanguagePanel, true);
}

// The scene's texts are made in the language current when it is built: a new choice builds it
// again in that language, and the sequence goes on there.
void FirstGameOpeningManager::SelectLanguage() {
    const std::string_view chosen = LanguageSelector::LanguageName(SharedPreferences::GetLanguageSelection());
    // An empty name means the stored selection has no language to switch to. Then, or when the
    // language is already current, the sequence goes on without a reload.
    if (!chosen.empty() && chosen != platform::Localization::CurrentLanguage()) {
        // Without the manager nothing could carry the step across a reload and the new scene would
        // start over at consent, so the sequence continues in the present language instead.
        if (PersistentManager* saved = PersistentManager::GetInstance()) {
            // Set before the load, because the next instance's Start reads it.
            saved->firstLaunchAtGender = true;
            LanguageSelector::ApplyLanguage(SharedPreferences::GetLanguageSelection());
            engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
            return;
        }
    }
    Remove(mLanguagePanel);
    ShowGenderStep();
}

void FirstGameOpeningManager::ShowGenderStep() { Show(mGenderPanel, true); }

void FirstGameOpeningManager::SelectGender() {
    auto* gender = GetComponent<GenderSelector>();
    const engine::Toggle* female = mFemaleToggle.get();
    // A missing toggle counts as not female, so the male branch runs.
    if (female && female->isOn()) {
        if (gender) gender->onFemaleSelected();
        AnalyticsUtils::SetGender(AnalyticsUtils::Gender::Female);
    } else {
        if (gender) gender->onMaleSelected();
        AnalyticsUtils::SetGender(AnalyticsUtils::Gender::Male);
    }
    PlayGameIntro();
    Show(mGenderPanel, false);
    Remove(mGenderPanel);
}

// Same way on as SelectGender, but no gender is stored or sent to analytics.
void FirstGameOpeningManager::SkipGenderSelection() {
    PlayGameIntro();
    Show(mGenderPanel, false);
    Remove(mGenderPanel);
}

void FirstGameOpeningManager::PlayGameIntro() {
    if (VideoPlayerManager* player = videoPlayerManager.get()) {
        // The player shares ownership of this small listener, which can therefore outlive the
        // sequence; its weak reference is checked when the movie ends.
        player->PlayFullScreenMovie(kIntroMovie, std::make_shared<IntroEnd>(this));
    } else {
        // Without a player the intro cannot be shown; the first launch still ends.
        engine::Debug::WarnFor(*this, "no video player; the intro is skipped");
        OnVideoFinished();
    }
}

void FirstGameOpeningManager::OnVideoFinished() {
    // This class sets the mark nowhere else, so leaving during an earlier step does not set it.
    SharedPreferences::SetGameOpeningFirstTime(true);
    engine::Destroy(gameObject());
}

void FirstGameOpeningManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mConsentPanel, mLanguagePanel, mGenderPanel, mFemaleToggle, videoPlayerManager);
}

void FirstGameOpeningManager::ReportConfiguration(std::vector<std::string>& out) const {
    // Once the sequence has begun, an empty panel reference may just be a step already done. The
    // player and the gender selector are not removed along the way, so they are checked at any
    // time.
    if (!begun_) {
        engine::ReportUnset(out, mConsentPanel, "no consent panel: the first launch asks no consent");
        engine::ReportUnset(out, mLanguagePanel, "no language panel: the first launch offers no language");
        engine::ReportUnset(out, mGenderPanel, "no gender panel: the first launch cannot go on to the intro");
        engine::ReportUnset(out, mFemaleToggle, "no female toggle: every gender is stored as male");
    }
    engine::ReportUnset(out, videoPlayerManager, "no video player: the intro is skipped");
    if (!GetComponent<GenderSelector>()) out.emplace_back("no gender selector beside it: no gender is stored");
}

}  // namespace tovrin
