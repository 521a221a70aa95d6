/*
 * Checks the prize chest from its presentation to the credit of the last prize. Taps drive it from
 * READY to OPENED to SPED_UP, and a further tap collects the prize, provided its animator has
 * reached PrizeEmerged; then the next queued prize follows or the chest closes and gives the main
 * camera and HUD back. Taps come by direct OnTap calls, through the run manager, or as a finger
 * released over the chest. The fixture builds the screen with small animator controllers and
 * records the listener's calls, so tests can compare states, sounds, stored totals and the order
 * of events.
 */
#include "game/shop/OpenPrize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/TextNumberCountAnimator.h"
#include "game/online/AnalyticsUtils.h"
#include "game/shop/PrizeManager.h"
#include "platform/Localization.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin_test {
namespace {

using tovrin::IOpenPrizeListener;
using tovrin::OpenPrize;
using tovrin::SharedPreferences;
using State = OpenPrize::ChestState;

// The prize rises for one second after its release, then stands out.
std::shared_ptr<engine::AnimatorController> PrizeController() {
    // The state and parameter names are the contract with the chest: it sets "Release Prize" and
    // waits for "PrizeEmerged". Speed is declared but tied to no state here, so Rising keeps its
    // one second after a speed-up, and the tests wait 1.1 seconds.
    auto c = std::make_shared<engine::AnimatorController>("Prize");
    c->AddBool("Release Prize");
    c->AddFloat("Speed", 1);
    c->AddState("Inside", 1, true);
    c->AddState("Rising", 1);
    c->AddState("PrizeEmerged", 1, true);
    c->AddTransition("Inside", "Rising").If("Release Prize");
    c->AddTransition("Rising", "PrizeEmerged").ExitTime(1);
    return c;
}

// A single looping state is enough, because the tests read back the parameters and never ask which
// state the chest is in.
std::shared_ptr<engine::AnimatorController> ChestController() {
    auto c = std::make_shared<engine::AnimatorController>("Chest");
    c->AddBool("Launch");
    c->AddBool("Open Chest");
    c->AddFloat("Speed", 1);
    c->AddState("Closed", 1, true);
    return c;
}

// With no transition to consume it, FadeAway stays set and can be checked after the tap that
// triggers it.
std::shared_ptr<engine::AnimatorController> HintController() {
    auto c = std::make_shared<engine::AnimatorController>("Hint");
    c->AddTrigger("FadeAway");
    c->AddState("Shown", 1, true);
    return c;
}

// Keeps the calls in the order they arrive, so a test can check the sequence as well as the number
// of calls.
struct Heard : IOpenPrizeListener {
    void OnChestOpened() override { said.push_back("opened"); }
    void OnOpeningSpedUp() override { said.push_back("sped up"); }
    void OnAllPrizesCollected() override { said.push_back("all collected"); }
    std::vector<std::string> said;
};

class OpenPrizeTest : public SceneFixture {
protected:
    OpenPrizeTest() {
        // The amount is filled in first and the result goes into the outer phrase: 20 gems becomes
        // "20 gems" and then "You won 20 gems!". The temporary stream closes with this statement,
        // before the folder is used.
        std::ofstream(phrases.Path() / "English.json")
            << R"({"phrases": {"RewardReceived": "You won {0}!", "{0}Kolos": "{0} Kolo", "{0}Gems": "{0} gems"}})";
        tovrin::platform::Localization::SetPhraseFolder(phrases.Path());
        // The input system is shared by the whole process and keeps this source until the
        // destructor removes it.
        engine::InputSystem::Get().AddSource(input);

        // The services, the main camera and the HUD are built first, so they exist when the prize
        // screen is built on top of them.
        BeginBuild();
        Make("Persistent")->AddComponent<tovrin::PersistentManager>();
        runManager = Make("GameController")->AddComponent<TestRunManager>();
        sources = AddAudioRig();
        audio = Make("Audio")->AddComponent<tovrin::WorldAudioManager>();
        engine::GameObject* mainView = Make("Main Camera");
        mainView->tag(tovrin::tags::kMainCamera);
        mainCamera = mainView->AddComponent<engine::Camera>();
        hud = Make("Hud");
        EndBuild();

        BeginBuild();
        engine::GameObject* screen = Make("PrizeScreen");
        prizes = screen->AddComponent<tovrin::PrizeManager>();
        engine::GameObject* display = engine::GameObject::CreateTemplate("KoloPrize");
        // Scaled to 2 so that the chest's prize scale of 1.5 must multiply it: the shown prize has
        // to come out at 3, not at 1.5.
        display->transform()->localScale({2, 2, 2});
        prizes->mFirstPrizeObject = display;
        chest = screen->AddComponent<OpenPrize>();
        chest->mPrizeScale = 1.5f;
        engine::GameObject* chestObject = Make("Chest", screen);
        // Ten units straight ahead of the chest camera below, with a box reaching two units to
        // each side. A ray through the middle of the screen therefore hits it, and one near the
        // corner passes by.
        chestObject->transform()->position({0, -100, 10});
        chestObject->AddComponent<engine::BoxCollider>(engine::Vector3{4, 4, 4});
        chestAnimator = chestObject->AddComponent<engine::Animator>(ChestController());
        chest->mChest = chestObject;
        chest->mOpenParticles = Make("Sparks", screen)->AddComponent<engine::ParticleSystem>();
        engine::GameObject* view = Make("ChestCamera", screen);
        view->transform()->position({0, -100, 0});
        chest->mChestCamera = view->AddComponent<engine::Camera>();
        // Starts disabled, so finding it enabled later shows that an opening did it.
        chest->mChestCamera->enabled(false);
        engine::GameObject* holder = Make("PrizeHolder", screen);
        prizeAnimator = holder->AddComponent<engine::Animator>(PrizeController());
        chest->mPrizeHolder = holder;
        engine::GameObject* reward = Make("Reward", screen);
        rewardText = reward->AddComponent<engine::Text>();
        // Shares the object with the Text, which is where the tests read the line it writes.
        chest->mRewardText = reward->AddComponent<tovrin::TextNumberCountAnimator>();
        reward->SetActive(false);
        engine::GameObject* hint = Make("TapHint", screen);
        hint->AddComponent<engine::Text>();
        hintAnimator = hint->AddComponent<engine::Animator>(HintController());
        hint->SetActive(false);
        chest->mTapHint = hint;
        chest->mReturnPanel = Make("ReturnPanel");
        chest->mReturnPanel->SetActive(false);
        chest->mHiddenWhileOpen = hud;
        EndBuild();
        Step();
        heard = std::make_shared<Heard>();
        // The event list is static, so events of earlier tests would otherwise be counted with the
        // ones checked here.
        tovrin::AnalyticsUtils::Clear();
        // A fixed seed makes the random prizes the same on each run of a test.
        engine::Random::InitState(7);
    }
    // Undoes the two process-wide registrations of the constructor, so the next test starts
    // without this input source and these phrases.
    ~OpenPrizeTest() override {
        engine::InputSystem::Get().RemoveSource(input.get());
        tovrin::platform::Localization::Reset();
    }

    // The listener has to be set before the prizes are asked for: with a count of 0,
    // OpenRandomPrizes reports "all collected" before it returns.
    void Open(int count, bool showReturnPanel = false) {
        chest->Init(showReturnPanel);
        chest->SetListener(heard);
        chest->OpenRandomPrizes(count);
    }
    // Opens, speeds up, lets the prize stand out, and collects it.
    void TakePrize() {
        // Counts on a chest in READY. From a later state the taps would mean other steps, and the
        // last might fall before the prize has emerged. The wait of 1.1 seconds covers the
        // one-second rise.
        chest->OnTap(1);
        chest->OnTap(1);
        StepSeconds(1.1);
        chest->OnTap(1);
    }
    // A finger down and up at this screen point, the release in the last frame stepped.
    void PressAndRelease(engine::Vector2 at) {
        // Press and release get a frame each, so the input system sees a finger that was down and
        // then let go.
        input->PressTouch(0, at);
        Step();
        input->ReleaseTouch(0);
        Step();
    }
    static engine::Vector2 ScreenCentre() {
        return {0.5f * static_cast<float>(engine::Input::screenWidth()),
                0.5f * static_cast<float>(engine::Input::screenHeight())};
    }
    // The chest's sources, on the run manager's object in the audio manager's order.
    bool Playing(tovrin::WorldAudioManager::ControllerSource which) const {
        // The enumerator is used directly as an index, so its order must match that of the rig's
        // controller sources.
        return sources.controller[static_cast<std::size_t>(which)]->isPlaying();
    }

    engine::test::TempFolder phrases;
    tovrin::test::StoreSandbox sandbox;
    // Created by its initialiser, so it already exists when the constructor body registers it.
    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    TestRunManager* runManager = nullptr;
    tovrin::WorldAudioManager* audio = nullptr;
    AudioRig sources;
    engine::Camera* mainCamera = nullptr;
    engine::GameObject* hud = nullptr;
    tovrin::PrizeManager* prizes = nullptr;
    OpenPrize* chest = nullptr;
    engine::Animator* chestAnimator = nullptr;
    engine::Animator* prizeAnimator = nullptr;
    engine::Animator* hintAnimator = nullptr;
    engine::Text* rewardText = nullptr;
    std::shared_ptr<Heard> heard;
};

TEST_F(OpenPrizeTest, PresentingLaunchesTheChestThenTheHintAndTheRevealSoundFollow) {
    Open(1);
    EXPECT_TRUE(chestAnimator->GetBool("Launch"));
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(chest->mChestCamera->enabled());
    EXPECT_FALSE(mainCamera->enabled());
    ASSERT_NE(chest->ShownPrize(), nullptr);
    EXPECT_EQ(chest->ShownPrize()->transform()->parent(), chest->mPrizeHolder->transform());
    // The template's 2 times the prize scale of 1.5.
    EXPECT_FLOAT_EQ(chest->ShownPrize()->transform()->localScale().x, 3.0f);

    // The waits add up: the hint is still off at 0.45 s and up at 0.55 s, and the reveal sound is
    // silent at 0.55 s and playing at 1.0 s. The margins leave room for the length of a frame.
    StepSeconds(0.45);
    EXPECT_FALSE(chest->mTapHint->activeSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(chest->mTapHint->activeSelf());
    EXPECT_FALSE(Playing(tovrin::WorldAudioManager::kPrizeEmerge));
    StepSeconds(0.45);
    EXPECT_TRUE(Playing(tovrin::WorldAudioManager::kPrizeEmerge));
}

TEST_F(OpenPrizeTest, EachTapMovesTheChestOnAndTheThirdCollectsOnlyOnceThePrizeStandsOut) {
    Open(1);
    const int before = SharedPreferences::GetTotalKolos();
    // Past the moment the hint appears, so that the first tap has a visible hint to fade away.
    StepSeconds(0.6);

    chest->OnTap(1);
    EXPECT_EQ(chest->GetState(), State::OPENED);
    EXPECT_TRUE(chestAnimator->GetBool("Open Chest"));
    EXPECT_TRUE(prizeAnimator->GetBool("Release Prize"));
    EXPECT_TRUE(chest->mOpenParticles->isPlaying());
    EXPECT_TRUE(Playing(tovrin::WorldAudioManager::kChestOpen));
    EXPECT_TRUE(Playing(tovrin::WorldAudioManager::kPrizeRelease));
    EXPECT_FALSE(chest->mTapHint->activeSelf());
    EXPECT_TRUE(hintAnimator->IsTriggerSet("FadeAway"));
    EXPECT_TRUE(chest->mRewardText->gameObject()->activeSelf());
    // A few frames for the counter to write its line. The amount is random and may still be
    // counting up, so only the words around it are checked.
    Step(12);
    const std::string line = rewardText->text();
    EXPECT_EQ(line.rfind("You won ", 0), 0u) << line;
    EXPECT_NE(line.find(" Kolo!"), std::string::npos) << line;

    chest->OnTap(1);
    EXPECT_EQ(chest->GetState(), State::SPED_UP);
    EXPECT_FLOAT_EQ(chestAnimator->GetFloat("Speed"), 2.0f);
    EXPECT_FLOAT_EQ(prizeAnimator->GetFloat("Speed"), 4.0f);
    EXPECT_TRUE(log.Contains("Opening sped up"));

    // Makes sure that the next tap really is too early; with the prize already out, it would
    // collect it.
    ASSERT_NE(prizeAnimator->GetCurrentStateName(), "PrizeEmerged");
    chest->OnTap(1);  // too early: nothing happens
    EXPECT_EQ(chest->GetState(), State::SPED_UP);
    EXPECT_EQ(SharedPreferences::GetTotalKolos(), before);

    StepSeconds(1.1);
    ASSERT_EQ(prizeAnimator->GetCurrentStateName(), "PrizeEmerged");
    // A Ref turns null once its object is destroyed, which a raw pointer could not show. The Step
    // after the tap lets the destruction take effect.
    const engine::Ref<engine::GameObject> shown = chest->ShownPrize();
    chest->OnTap(1);
    Step();
    EXPECT_EQ(shown.get(), nullptr);
    // Collecting puts the animators back to their starting values, so that a following prize can
    // be opened and released afresh.
    EXPECT_FALSE(chestAnimator->GetBool("Open Chest"));
    EXPECT_FALSE(prizeAnimator->GetBool("Release Prize"));
    EXPECT_FLOAT_EQ(prizeAnimator->GetFloat("Speed"), 1.0f);
    EXPECT_GT(SharedPreferences::GetTotalKolos(), before);
    EXPECT_EQ(rewardText->text(), "");
    EXPECT_FALSE(chest->mRewardText->gameObject()->activeSelf());
    EXPECT_EQ(heard->said, (std::vector<std::string>{"opened", "sped up", "all collected"}));
}

// The loop checks before each prize that the chest is still up and the main camera still off, so
// neither comes back between prizes.
TEST_F(OpenPrizeTest, ThreePrizesComeInTurnAndTheMainViewReturnsAfterTheLast) {
    const int before = SharedPreferences::GetTotalKolos();
    Open(3);
    int credited = 0;
    for (int prize = 0; prize < 3; ++prize) {
        EXPECT_EQ(chest->PrizesLeft(), 3 - prize);
        EXPECT_TRUE(chest->IsOpen());
        EXPECT_FALSE(mainCamera->enabled());
        TakePrize();
        // Overwritten each round, so after the loop it holds the total of all three prizes.
        credited = SharedPreferences::GetTotalKolos() - before;
    }
    EXPECT_EQ(tovrin::AnalyticsUtils::ResourceEvents().size(), 3u);
    float reported = 0;
    // The amounts are random, so the reports are compared with what was really credited: one event
    // per prize, with the same sum.
    for (const auto& e : tovrin::AnalyticsUtils::ResourceEvents()) reported += e.amount;
    EXPECT_FLOAT_EQ(reported, static_cast<float>(credited));
    EXPECT_EQ(std::count(heard->said.begin(), heard->said.end(), "all collected"), 1);
    EXPECT_EQ(heard->said.back(), "all collected");
    EXPECT_FALSE(chest->IsOpen());
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_FALSE(chest->mChestCamera->enabled());
    EXPECT_TRUE(hud->activeSelf());
    chest->OnTap(1);  // the tap listener is gone and a closed chest ignores taps
    EXPECT_EQ(SharedPreferences::GetTotalKolos() - before, credited);
}

TEST_F(OpenPrizeTest, OnlyAChestOpenedForItShowsTheReturnPanel) {
    // The round without the panel comes first and the panel is hidden before both, so its state
    // reflects just the latest opening.
    for (const bool showReturnPanel : {false, true}) {
        chest->mReturnPanel->SetActive(false);
        Open(1, showReturnPanel);
        TakePrize();
        EXPECT_EQ(chest->mReturnPanel->activeSelf(), showReturnPanel) << showReturnPanel;
    }
}

TEST_F(OpenPrizeTest, GivenAmountsAreCreditedExactly) {
    const int kolo = SharedPreferences::GetTotalKolos();
    const int gems = SharedPreferences::GetTotalGems();
    chest->Init(true);
    // The first call pays in Kolo and the second in gems. The first prize is collected before the
    // second is opened, so the chest closes and opens again in between.
    chest->OpenPrizeOfKind(500);
    TakePrize();
    chest->Init(false);
    chest->OpenGivenPrize(20);
    TakePrize();
    EXPECT_EQ(SharedPreferences::GetTotalKolos(), kolo + 500);
    EXPECT_EQ(SharedPreferences::GetTotalGems(), gems + 20);
}

TEST_F(OpenPrizeTest, ARunManagerTapAndAReleaseOverTheChestInOneFrameAdvanceTwoSteps) {
    Open(1);
    // The touch goes down a frame earlier, so its release falls in the same frame as the run
    // manager's tap. Both routes count: one moves READY to OPENED and the other OPENED to SPED_UP.
    input->PressTouch(0, ScreenCentre());
    Step();
    input->ReleaseTouch(0);
    runManager->NotifyTap(1);
    Step();
    EXPECT_EQ(chest->GetState(), State::SPED_UP);
}

TEST_F(OpenPrizeTest, AReleaseBesideTheChestDoesNothing) {
    Open(1);
    // Two pixels from the corner of the screen, where the ray misses the chest's box. The same
    // gesture in the centre then works, which shows that the place made the difference.
    PressAndRelease({2, 2});
    EXPECT_EQ(chest->GetState(), State::READY);
    PressAndRelease(ScreenCentre());
    EXPECT_EQ(chest->GetState(), State::OPENED);
}

TEST_F(OpenPrizeTest, NoPrizesShowNothingAndTellTheListenerAtOnce) {
    Open(0);
    EXPECT_EQ(heard->said, std::vector<std::string>{"all collected"});
    EXPECT_FALSE(chest->IsOpen());
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_TRUE(hud->activeSelf());
    // The chest was never presented, so the tap is ignored and the state stays READY.
    chest->OnTap(1);
    EXPECT_EQ(chest->GetState(), State::READY);
}

// A second opening while the chest is up only queues its prizes.
TEST_F(OpenPrizeTest, OpeningAgainWhileOpenAppendsWithoutRegisteringOrRetakingTheCamera) {
    Open(1);
    const engine::Ref<engine::GameObject> shown = chest->ShownPrize();
    // Init on an open chest must not disturb it: the prize on show stays the same object and the
    // new one waits behind it, giving two left.
    chest->Init(false);
    chest->OpenPrizeOfKind(1000);
    EXPECT_EQ(chest->PrizesLeft(), 2);
    EXPECT_EQ(chest->ShownPrize(), shown.get());

    runManager->NotifyTap(1);  // registered once: one step, not two
    EXPECT_EQ(chest->GetState(), State::OPENED);
    // Completes the first prize by hand, as its first step was already taken through the run
    // manager. The queued prize then goes through a full TakePrize from READY.
    chest->OnTap(1);
    StepSeconds(1.1);
    chest->OnTap(1);
    EXPECT_EQ(chest->PrizesLeft(), 1);
    TakePrize();
    EXPECT_FALSE(chest->IsOpen());
    EXPECT_TRUE(mainCamera->enabled());  // the remembered camera is the main one, not the chest's
    EXPECT_FALSE(chest->mChestCamera->enabled());
}

TEST_F(OpenPrizeTest, ADestroyedMainCameraIsPassedOver) {
    Open(1);
    // Destruction takes effect with the next frame, hence the Step. When the chest closes it finds
    // its remembered camera gone, and still has to close and switch off its own.
    engine::Destroy(mainCamera->gameObject());
    Step();
    TakePrize();
    EXPECT_FALSE(chest->IsOpen());
    EXPECT_FALSE(chest->mChestCamera->enabled());
}

// The credit and its once-only mark wait for the collection: dying with the chest up keeps neither.
TEST_F(OpenPrizeTest, AProcessKilledWithTheChestUpKeepsNeitherCreditNorMark) {
    const int gems = SharedPreferences::GetTotalGems();
    chest->Init(false);
    chest->OpenGivenPrize(20, {tovrin::PrizeManager::OnceOnly::Mark::FACEBOOK_LOGIN});
    // Two taps bring the chest to SPED_UP, one collection short of the credit, so the relaunch
    // falls at the latest point before anything is stored.
    chest->OnTap(1);
    chest->OnTap(1);
    sandbox.Relaunch();
    EXPECT_EQ(SharedPreferences::GetTotalGems(), gems);
    EXPECT_FALSE(SharedPreferences::GetRewardFacebookLogin());
}

}  // namespace
}  // namespace tovrin_test
