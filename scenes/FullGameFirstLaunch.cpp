/*
 * Builds the first-launch steps as panels under gui's opening panel, with one
 * FirstGameOpeningManager on that panel to receive the answers. Each step builder makes its panel,
 * wires its buttons to a method of that manager and stores the panel in it. The consent step is
 * left active while the language and gender steps are switched off, so consent is the step showing
 * when the panel opens. Listeners hold engine::Ref handles and test them on each press, so a press
 * whose target is gone does nothing.
 */
#include "scenes/FullGameFirstLaunch.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/menus/FirstGameOpeningManager.h"
#include "game/menus/GenderSelector.h"
#include "game/menus/LanguageSelector.h"
#include "game/online/AnalyticsConsentManager.h"
#include "game/online/AnalyticsUtils.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

// Each language by its own name, so a player who reads none of the others finds theirs.
constexpr std::array<std::string_view, 4> kOwnNames = {"English", "\u12A0\u121B\u122D\u129B", "Afaan Oromoo",
                                                       "\u1275\u130D\u122D\u129B"};

// The button component shares its object with the backing, and the caption is a child panel over
// it. The component is returned so that the caller can chain its own onClick listener.
engine::Button* Button(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text,
                       const FullGameValues::Screen& screen) {
    GameObject* g = Boxed(name, parent, box);
    Backing(g, screen.buttonColor, true);
    Label(Panel("Caption", g), text, screen.buttonFontSize, screen.textColor);
    return g->AddComponent<engine::Button>();
}

// A toggle square with its caption beside it; the whole row takes the press.
engine::Toggle* ToggleRow(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text,
                          int fontSize, const FullGameValues::FirstLaunch& values, const FullGameValues::Screen& screen) {
    GameObject* row = Boxed(name, parent, box);
    // The zero alpha keeps the backing invisible, yet it still gives the whole row a surface to be
    // pressed on.
    Backing(row, {0, 0, 0, 0}, true);
    // The square is as wide as the row is high, and the caption gets what is left after the gap. A
    // row of 300 by 40 with a gap of 10 has a 40 by 40 square and a caption starting at 50 that is
    // 250 wide. The row must therefore be wider than its height plus the gap.
    auto* toggle = Boxed("Square", row, {0, 0, box.height, box.height})->AddComponent<engine::Toggle>();
    const float captionX = box.height + values.toggleGap;
    engine::Text* caption =
        Label(Boxed("Caption", row, {captionX, 0, box.width - captionX, box.height}), text, fontSize, screen.textColor);
    caption->alignment(engine::TextAnchor::MiddleLeft);
    // A press anywhere on the row flips the square.
    row->AddComponent<engine::Button>()->onClick().AddListener([t = engine::Ref<engine::Toggle>(toggle)] {
        // The flip goes through isOn and not SetIsOnWithoutNotify, so onValueChanged listeners
        // hear it. The language step does all its switching in such a listener.
        if (engine::Toggle* square = t.get()) square->isOn(!square->isOn());
    });
    return toggle;
}

// Returns the step still active; a builder whose step must wait for its turn switches it off
// itself.
GameObject* Step(std::string_view name, GameObject* parent, std::string_view title,
                 const FullGameValues::FirstLaunch& values, const FullGameValues::Screen& screen) {
    GameObject* step = Panel(name, parent);
    Label(Boxed("Title", step, values.title), title, screen.labelFontSize, screen.textColor);
    return step;
}

// Both answers reach the same method, told apart by its argument. This step is not deactivated at
// the end, unlike the two after it.
void BuildConsentStep(GameObject* panel, FirstGameOpeningManager* sequence, const FullGameValues::FirstLaunch& values,
                      const FullGameValues::Screen& screen) {
    GameObject* step = Step(objects::kConsentPanel, panel, Localization::GetTranslation("ConsentQuestion"), values, screen);
    const engine::Ref<FirstGameOpeningManager> owner = sequence;
    Button(objects::kConsentYesButton, step, values.yes, Localization::GetTranslation("Yes"), screen)
        ->onClick()
        .AddListener([owner] {
            if (FirstGameOpeningManager* m = owner.get()) m->ConsentAnalytics(true);
        });
    Button(objects::kConsentNoButton, step, values.no, Localization::GetTranslation("No"), screen)
        ->onClick()
        .AddListener([owner] {
            if (FirstGameOpeningManager* m = owner.get()) m->ConsentAnalytics(false);
        });
    sequence->mConsentPanel = step;
}

// One language on at a time: turning one on turns the others off, and the one on stays on.
void BuildLanguageStep(GameObject* panel, FirstGameOpeningManager* sequence, const FullGameValues::FirstLaunch& values,
                       const FullGameValues::Screen& screen) {
    GameObject* step = Step(objects::kLanguagePanel, panel, Localization::GetTranslation("ChooseLanguage"), values, screen);
    auto* selector = step->AddComponent<LanguageSelector>();
    // These slots, the handlers below, kOwnNames and objects::kLanguageToggles are all read with
    // the same index, so their order must agree: English, Amharic, Oromiffa, Tigrigna. A language
    // added to one must be added to all, at the same place.
    engine::Ref<engine::Toggle>* slots[] = {&selector->mEnglishToggle, &selector->mAmharicToggle,
                                            &selector->mOromiffaToggle, &selector->mTigrignaToggle};
    void (LanguageSelector::*handlers[])() = {&LanguageSelector::onEnglishLanguageSelected,
                                              &LanguageSelector::onAmharicLanguageSelected,
                                              &LanguageSelector::onOromiffaLanguageSelected,
                                              &LanguageSelector::onTigrignaLanguageSelected};
    std::array<engine::Toggle*, 4> toggles{};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        ScreenBox box = values.firstLanguage;
        // Rows run downwards from the first. With a first y of 100 and a step of 60 they stand at
        // 100, 40, -20 and -80.
        box.y -= static_cast<float>(i) * values.languageStep;
        toggles[i] = ToggleRow(objects::kLanguageToggles[i], step, box, kOwnNames[i], values.labelFontSize, values, screen);
        *slots[i] = toggles[i];
    }
    // A second loop is needed because each listener captures handles to all four toggles, which
    // exist only once the first loop is done.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        std::array<engine::Ref<engine::Toggle>, 4> all{toggles[0], toggles[1], toggles[2], toggles[3]};
        toggles[i]->onValueChanged().AddListener(
            [all, i, s = engine::Ref<LanguageSelector>(selector), handler = handlers[i]](bool on) {
                engine::Toggle* self = all[i].get();
                if (!self) return;
                // The player pressed the language that is already on. It is put back silently,
                // since a notifying change would run this listener again with on set and call the
                // handler a second time.
                if (!on) {
                    self->SetIsOnWithoutNotify(true);
                    return;
                }
                // The others must go off silently too: notified with on false, each would take the
                // branch above and turn itself back on. Pressing the second row, for example,
                // clears rows 0, 2 and 3 and then calls onAmharicLanguageSelected.
                for (std::size_t j = 0; j < all.size(); ++j) {
                    if (j != i && all[j]) all[j]->SetIsOnWithoutNotify(false);
                }
                if (LanguageSelector* m = s.get()) (m->*handler)();
            });
    }
    const engine::Ref<FirstGameOpeningManager> owner = sequence;
    Button(objects::kLanguageContinueButton, step, values.next, Localization::GetTranslation("Continue"), screen)
        ->onClick()
        .AddListener([owner] {
            if (FirstGameOpeningManager* m = owner.get()) m->SelectLanguage();
        });
    step->SetActive(false);
    sequence->mLanguagePanel = step;
}

// The single toggle has no extra listener here; the manager just gets a reference to it. Continue
// and Skip call separate methods, so skipping never passes through SelectGender.
void BuildGenderStep(GameObject* panel, FirstGameOpeningManager* sequence, const FullGameValues::FirstLaunch& values,
                     const FullGameValues::Screen& screen) {
    GameObject* step = Step(objects::kGenderPanel, panel, Localization::GetTranslation("ChooseGender"), values, screen);
    sequence->mFemaleToggle = ToggleRow(objects::kFemaleToggle, step, values.female,
                                        Localization::GetTranslation("Female"), values.labelFontSize, values, screen);
    const engine::Ref<FirstGameOpeningManager> owner = sequence;
    Button(objects::kGenderContinueButton, step, values.next, Localization::GetTranslation("Continue"), screen)
        ->onClick()
        .AddListener([owner] {
            if (FirstGameOpeningManager* m = owner.get()) m->SelectGender();
        });
    Button(objects::kGenderSkipButton, step, values.skip, Localization::GetTranslation("Skip"), screen)
        ->onClick()
        .AddListener([owner] {
            if (FirstGameOpeningManager* m = owner.get()) m->SkipGenderSelection();
        });
    step->SetActive(false);
    sequence->mGenderPanel = step;
}

}  // namespace

// gui must already hold its opening panel and home panel, because the steps go into the first and
// the consent toggle into the second.
void BuildFirstLaunch(const FullGameValues::FirstLaunch& values, const FullGameValues::Screen& screen, GUIManager* gui) {
    GameObject::Create("AnalyticsUtils")->AddComponent<AnalyticsUtils>();

    GameObject* panel = gui->firstOpeningPanel.get();
    Backing(panel, values.backing, true);
    auto* sequence = panel->AddComponent<FirstGameOpeningManager>();
    panel->AddComponent<GenderSelector>();
    // Taken from gui once, so gui's own videoPlayerManager has to be set before this runs.
    sequence->videoPlayerManager = gui->videoPlayerManager;
    BuildConsentStep(panel, sequence, values, screen);
    BuildLanguageStep(panel, sequence, values, screen);
    BuildGenderStep(panel, sequence, values, screen);

    engine::Toggle* consent = ToggleRow(objects::kAnalyticsConsentToggle, gui->homePanel.get(), values.consentToggle,
                                        Localization::GetTranslation("ShareAnalytics"), values.consentFontSize,
                                        values, screen);
    // ToggleRow returns the toggle on its Square child, so the consent manager lands beside the
    // toggle itself and not on the row.
    consent->gameObject()->AddComponent<AnalyticsConsentManager>();
}

}  // namespace tovrin::scenes
