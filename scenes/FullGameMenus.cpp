/*
 * Fills the home screen with its counters, version text and privacy link, and gives the existing
 * rate prompt its content. BuildHomeMenus first makes the main menu panel under home, then one
 * no-network panel on the canvas, which it hands to both the privacy link and the rate prompt. The
 * components that do the work sit on the objects they serve, and button presses are bound to their
 * methods. gui supplies the panels and is also passed on to the components that need it.
 */
#include "scenes/FullGameMenus.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/menus/HighScoreDisplayManager.h"
#include "game/menus/HighScoreHomeScreen.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PrivacyPolicyLauncher.h"
#include "game/menus/RateUsText.h"
#include "game/menus/VersionInformationText.h"
#include "game/online/NetworkNotAvailablePanel.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

// Fills in the screen's button and text colours and leaves the rest to the shared helper. That
// helper has the same name, so the scenes:: prefix is what selects it.
engine::Button* TextButton(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text,
                           int fontSize, const FullGameValues::Screen& screen) {
    return scenes::TextButton(name, parent, box, text, fontSize, screen.buttonColor, screen.textColor);
}

// A modal card over a tint that takes every press, so nothing beneath is pressed through it.
GameObject* ModalPanel(std::string_view name, GameObject* canvas, const FullGameValues::Menus& values,
                       const FullGameValues::Screen& screen) {
    GameObject* panel = Panel(name, canvas);
    Backing(panel, screen.panelTint, true);
    Backing(Boxed("Card", panel, values.card), screen.cardColor, false);
    return panel;
}

// Parented to the canvas and not to the home panel, so it does not depend on home being active. It
// is returned hidden, for its users to show.
GameObject* BuildNoNetworkPanel(const FullGameValues::Menus& values, const FullGameValues::Screen& screen,
                                GameObject* canvas, GUIManager* gui) {
    GameObject* panel = ModalPanel(objects::kNetworkNotAvailablePanel, canvas, values, screen);
    Label(Boxed("Message", panel, values.noNetworkText), Localization::GetTranslation("NoNetwork"),
          values.questionFontSize, screen.textColor);
    engine::Button* ok = TextButton(objects::kNetworkNotAvailableButton, panel, values.noNetworkButton,
                                    Localization::GetTranslation("OK"), screen.buttonFontSize, screen);
    // This component goes on the OK button's object, beside the Button, and not on the panel.
    auto* backKey = ok->gameObject()->AddComponent<NetworkNotAvailablePanel>();
    backKey->guiManager = gui;
    const engine::Ref<GameObject> shown = panel;
    ok->onClick().AddListener([shown, s = engine::Ref<GUIManager>(gui)] {
        // The back stack is popped only if the panel was really showing. A second press finds it
        // inactive and leaves the stack alone, so one closing never removes two entries. If the
        // GUI manager is gone the panel still hides.
        if (GameObject* p = shown.get(); p && p->activeSelf()) {
            p->SetActive(false);
            if (GUIManager* m = s.get()) m->popBackButtonsStack(true);
        }
    });
    panel->SetActive(false);
    return panel;
}

// The prompt object already exists in gui, so ModalPanel, which creates its own, cannot be used;
// the same tint and card are added here. Whether the prompt is active is left unchanged.
void FillRatePrompt(const FullGameValues::Menus& values, const FullGameValues::Screen& screen, GameObject* prompt,
                    GameObject* offline, GUIManager* gui) {
    Backing(prompt, screen.panelTint, true);
    Backing(Boxed("Card", prompt, values.card), screen.cardColor, false);
    auto* rate = prompt->AddComponent<RateUsText>();
    rate->mRatePanel = prompt;
    rate->mOfflinePanel = offline;
    rate->guiManager = gui;
    rate->mRateQuestionText = Label(Boxed(objects::kRateUsQuestion, prompt, values.question),
                                    Localization::GetTranslation("WouldYouLikeToGiveUsARating"),
                                    values.questionFontSize, screen.textColor);
    engine::Button* yes = TextButton(objects::kRateButton, prompt, values.rateButton, Localization::GetTranslation("Rate"),
                                     screen.buttonFontSize, screen);
    yes->onClick().AddListener(rate, &RateUsText::OnRateClicked);
    rate->mRateButton = yes;
    engine::Button* later = TextButton(objects::kRateLaterButton, prompt, values.laterButton,
                                       Localization::GetTranslation("Later"), screen.buttonFontSize, screen);
    later->onClick().AddListener(rate, &RateUsText::OnLaterClicked);
    rate->mLaterButton = later;
    // gui's close button for this prompt is the Later button itself, so both names lead to
    // OnLaterClicked.
    gui->rateUsPanelCloseButton = later;
    // RateUsText keeps references to the Rate and Later buttons, but Never needs only its
    // listener.
    TextButton(objects::kRateNeverButton, prompt, values.neverButton, Localization::GetTranslation("Never"),
               screen.buttonFontSize, screen)
        ->onClick()
        .AddListener(rate, &RateUsText::OnNeverClicked);
}

}  // namespace

// gui must hold a home panel that sits directly under the canvas, because the canvas is taken as
// that panel's parent.
void BuildHomeMenus(const FullGameValues::Menus& values, const FullGameValues::Screen& screen, GUIManager* gui) {
    GameObject* home = gui->homePanel.get();
    GameObject* canvas = home->parent();
    const engine::Color& ink = screen.textColor;

    GameObject* menu = Panel(objects::kMainMenu, home);
    auto* counters = menu->AddComponent<MainMenu>();
    counters->mKoloText = Label(Boxed(objects::kHomeKoloText, menu, values.koloText), "0", screen.counterFontSize,
                                screen.koloColor);
    GameObject* best = Boxed(objects::kHomeHighScoreText, menu, values.highScoreText);
    counters->mHighScoreText = Label(best, "0", screen.counterFontSize, ink);
    // The stored value, which reads 0 when its check fails, has the last word at home.
    best->AddComponent<HighScoreHomeScreen>();
    GameObject* display = Boxed(objects::kHighScoreDisplay, menu, values.highScoreDisplay);
    // An assignment evaluates its right side first, so the Text is on the object before
    // HighScoreDisplayManager is added to it.
    display->AddComponent<HighScoreDisplayManager>()->text = Label(display, "0", screen.labelFontSize, ink);

    GameObject* version = Boxed(objects::kVersionInformationText, menu, values.versionText);
    // The text starts empty and is added before the VersionInformationText that shares its object.
    Label(version, "", values.versionFontSize, ink);
    version->AddComponent<VersionInformationText>();

    // Must come before the privacy link and the rate prompt, which both keep a reference to this
    // one panel.
    GameObject* offline = BuildNoNetworkPanel(values, screen, canvas, gui);
    engine::Button* privacy = TextButton(objects::kPrivacyPolicyButton, menu, values.privacyButton,
                                         Localization::GetTranslation("PrivacyPolicy"), values.privacyFontSize, screen);
    auto* privacyLink = privacy->gameObject()->AddComponent<PrivacyPolicyLauncher>();
    privacyLink->mOfflinePanel = offline;
    privacyLink->guiManager = gui;
    privacy->onClick().AddListener(privacyLink, &PrivacyPolicyLauncher::LaunchPrivacyPolicyWebsite);

    // The rate prompt is optional. Without it the no-network panel still serves the privacy link.
    if (GameObject* prompt = gui->rateUsPanel.get()) FillRatePrompt(values, screen, prompt, offline, gui);
}

}  // namespace tovrin::scenes
