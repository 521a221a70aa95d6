// The small widgets of the menus: the spinner, the location switch, the version text and the
// rate prompt's answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/LaunchRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/menus/DisableInLocation.h"
#include "game/menus/KoloLoadingBar.h"
#include "game/menus/RateUsText.h"
#include "game/menus/VersionInformationText.h"
#include "game/online/ProductSettings.h"
#include "platform/Localization.h"
#include "platform/ProtectedPrefs.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using engine::NetworkReachability;

// The fixture of the widget tests. The overrides a test sets are undone in the destructor, which
// also runs after a test that ended early on a failed ASSERT.
class MenuWidgetsTest : public SceneFixture {
protected:
    ~MenuWidgetsTest() override {
        // Reachability and the product file are set through static calls, so they belong to the
        // process and not to the fixture. Left in place, an offline test would turn the tests
        // after it offline too.
        engine::Application::ClearReachabilityOverride();
        // The destructor body runs before the members are destroyed, so the settings let go of the
        // file while the sandbox that holds it still exists.
        tovrin::ProductSettings::UseFile({});
    }
    tovrin::test::StoreSandbox sandbox;
};

// The z turn of a rectangle, in degrees, as the spinner leaves it: 0, -30, ... folded to (-180, 180].
float ZTurn(const engine::GameObject* g) {
    // Loops rather than one correction, so an angle several turns away folds as well: 330 becomes
    // -30, 180 stays, and -180 becomes 180.
    float z = g->transform()->localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z <= -180) z += 360;
    return z;
}

TEST_F(MenuWidgetsTest, TheSpinnerJumpsOneSegmentClockwiseEveryTwentyFramesAndTurnsFullyIn240) {
    BeginBuild();
    engine::GameObject* g = Make("Spinner");
    g->AddComponent<tovrin::KoloLoadingBar>();
    EndBuild();
    std::vector<int> jumps;
    float last = ZTurn(g);
    // Counting from 1 makes the frame number equal to the steps taken, so the jumps are expected
    // at 20, 40 and so on up to 240: twelve jumps of 30 degrees, one full turn.
    for (int frame = 1; frame <= 240; ++frame) {
        Step();
        const float now = ZTurn(g);
        // The tolerance keeps rounding in the angle conversion from being counted as a jump.
        if (std::abs(now - last) > 1e-3f) {
            jumps.push_back(frame);
            float step = now - last;
            // A jump across the fold reads as a large positive step: from -150 to 180 is 330, and
            // less 360 it is the -30 that was really turned.
            if (step > 180) step -= 360;
            EXPECT_NEAR(step, -30, 1e-2) << "frame " << frame;
        }
        last = now;
    }
    ASSERT_EQ(jumps.size(), 12u);
    for (std::size_t i = 0; i < jumps.size(); ++i) EXPECT_EQ(jumps[i], 20 * static_cast<int>(i + 1));
    EXPECT_NEAR(ZTurn(g), 0, 1e-2) << "a full turn";
}

TEST_F(MenuWidgetsTest, DisableInLocationHidesUnlessTheStoredLocationIsEthiopia) {
    struct Case {
        bool flag;
        bool inEthiopia;
        bool shown;
    };
    // With the flag set the object shows only when the stored location is Ethiopia. With it
    // cleared the object shows even outside, which the third case pins.
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        // Stored before the scene is built, because the result is checked right after EndBuild
        // with no frame stepped between.
        tovrin::platform::ProtectedPrefs::SetInt("LocationEthiopia", c.inEthiopia ? 1 : 0);
        BeginBuild();
        engine::GameObject* g = Make("Offer");
        g->AddComponent<tovrin::DisableInLocation>()->mDisableOutsideEthiopia = c.flag;
        EndBuild();
        EXPECT_EQ(g->activeSelf(), c.shown) << "flag " << c.flag << ", in Ethiopia " << c.inEthiopia;
    }
}

TEST_F(MenuWidgetsTest, TheVersionTextShowsTheVersionThenTheTwoAddresses) {
    BeginBuild();
    engine::GameObject* g = Make("Version");
    auto* text = g->AddComponent<engine::Text>();
    auto* version = g->AddComponent<tovrin::VersionInformationText>();
    // Addresses set on the component itself are the ones shown. The next test leaves both unset
    // and gets those of the product settings.
    version->mContactAddress = "hello@game.example";
    version->mSocialPage = "https://social.example/game";
    EndBuild();
    EXPECT_EQ(text->text(), engine::Application::version() + "\n\nhello@game.example\nhttps://social.example/game");
}

TEST_F(MenuWidgetsTest, AProductFileCutInHalfCostsOneLineAndTheVersionTextStillShows) {
    const std::string whole = R"({"contactAddress": "hello@game.example", "socialPage": "https://social.example/g"})";
    const auto file = sandbox.Dir() / "product.json";
    // The text has 82 characters, and the first 41 end just after the contact address and its
    // comma. One address is thus readable in the broken file, yet both must come from the
    // defaults.
    engine::test::WriteBytes(file, whole.substr(0, whole.size() / 2));
    tovrin::ProductSettings::UseFile(file);
    BeginBuild();
    engine::GameObject* g = Make("Version");
    auto* text = g->AddComponent<engine::Text>();
    g->AddComponent<tovrin::VersionInformationText>();
    EndBuild();
    // One warning for the whole build, however many values are asked of the broken file.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    const auto defaults = tovrin::ProductSettings::Defaults();
    EXPECT_EQ(text->text(), engine::Application::version() + "\n\n" + defaults.contactAddress + "\n" + defaults.socialPage);
}

class RatePromptTest : public MenuWidgetsTest {
protected:
    void SetUp() override {
        BeginBuild();
        saved = Make("Persistent")->AddComponent<tovrin::PersistentManager>();
        prompt = Make("RatePanel");
        offline = Make("Offline");
        rate = prompt->AddComponent<tovrin::RateUsText>();
        // The panel is the very object that carries the component, so hiding the prompt also
        // deactivates the component's own object. The tests call the handlers directly, which
        // works either way.
        rate->mRatePanel = prompt;
        rate->mOfflinePanel = offline;
        rate->mRateQuestionText = Make("Question", prompt)->AddComponent<engine::Text>();
        // Hidden at the start, so an active offline panel can only be the result of a click.
        offline->SetActive(false);
        EndBuild();
    }

    tovrin::PersistentManager* saved = nullptr;
    engine::GameObject* prompt = nullptr;
    engine::GameObject* offline = nullptr;
    tovrin::RateUsText* rate = nullptr;
    // Lets a test see what would be launched. Each launch is a list whose last element is the
    // address, as the online test reads it.
    engine::LaunchRecorder launches;
};

TEST_F(RatePromptTest, RatingOfflineShowsOnlyTheNoNetworkPanelAndStoresNothing) {
    engine::Application::internetReachability(NetworkReachability::NotReachable);
    rate->OnRateClicked();
    EXPECT_TRUE(offline->activeSelf());
    EXPECT_TRUE(prompt->activeSelf()) << "the prompt stays open";
    EXPECT_FALSE(tovrin::SharedPreferences::GetUserHasRated());
    EXPECT_TRUE(launches.launches().empty());
}

TEST_F(RatePromptTest, RatingOnlineStoresTheRatingOpensTheStorePageAndHidesThePrompt) {
    // Carrier data is chosen to show that a mobile connection counts as online, not only a local
    // network.
    engine::Application::internetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    rate->OnRateClicked();
    EXPECT_TRUE(tovrin::SharedPreferences::GetUserHasRated());
    // ASSERT and not EXPECT, since the next line indexes the first launch and would read past the
    // end of an empty list.
    ASSERT_EQ(launches.launches().size(), 1u);
    EXPECT_EQ(launches.launches()[0].back(), tovrin::ProductSettings::Game().storePage);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(offline->activeSelf());
}

TEST_F(RatePromptTest, NeverStoresTheRatingAndLaterStartsTheDayCountAgain) {
    rate->OnNeverClicked();
    EXPECT_TRUE(tovrin::SharedPreferences::GetUserHasRated());
    EXPECT_FALSE(prompt->activeSelf());

    // The first click hid the prompt, so it is shown again. Otherwise the last check on it would
    // pass even if the second click did nothing.
    prompt->SetActive(true);
    // Any count other than 1 would do; it shows that the 1 below comes from the click. The count
    // starts again at 1, not at 0.
    saved->SetDaysAppWasOpened(9);
    rate->OnLaterClicked();
    EXPECT_EQ(tovrin::SharedPreferences::GetDaysAppWasOpened(), 1);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_TRUE(launches.launches().empty());
}

TEST_F(RatePromptTest, OnlyKindOneAsksForARating) {
    const std::pair<int, const char*> kinds[] = {{1, "WouldYouLikeToGiveUsARating"},
                                                 {0, "WouldYouLikeToGiveUsAFeedback"},
                                                 {2, "WouldYouLikeToGiveUsAFeedback"}};
    for (auto [kind, phrase] : kinds) {
        // Closed before each pass, so the panel found open was opened by this call and not by the
        // one before.
        prompt->SetActive(false);
        rate->OpenRateUsPanel(kind);
        EXPECT_TRUE(prompt->activeSelf());
        // Compared with the translation of the phrase rather than with fixed words, so the test
        // does not depend on the language in use.
        EXPECT_EQ(rate->mRateQuestionText->text(), tovrin::platform::Localization::GetTranslation(phrase)) << kind;
    }
}

}  // namespace
}  // namespace tovrin_test
