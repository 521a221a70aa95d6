/*
 * Builds a small tunnel scene, steps it frame by frame and checks what a transition shows and
 * which curvature values the warp writes. The fixture runs one frame after the build, since the
 * controller and warp make their instances from the templates then. Transition tests call
 * EnterTunnel, advance the clock and read cameras, scenery and flash trigger. Warp tests switch
 * isWarping by hand and sample the shader globals after every frame. Shader globals and the random
 * generator are shared state, so the fixture clears the first and tests that depend on drawn
 * targets seed the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/Tags.h"
#include "game/world/TunnelController.h"
#include "game/world/TunnelWarp.h"
#include "game/world/UndergroundPlane.h"
#include "game/world/WorldCurvature.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Shader;
using engine::Vector3;
using tovrin::TunnelController;
using tovrin::TunnelWarp;

float Global(const char* name) { return Shader::GetGlobalFloat(name); }

// The tunnel as the game scene has it: controller and warp on one object, the tunnel camera
// (off) on a child, a drawn tunnel face off, the tunnel piece and the marker made from
// templates under the root, the underground scenery, and the main camera.
class TunnelTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        // Values left by an earlier test would make the HasGlobal checks further down fail.
        Shader::ClearGlobals();
        BeginBuild();
        mainCamera = Make("Main Camera")->AddComponent<engine::Camera>();
        mainCamera->gameObject()->tag(tovrin::tags::kMainCamera);
        GameObject* root = Make("TunnelRoot");
        root->transform()->position({0, 0, 500});
        auto* piece = engine::GameObject::CreateTemplate("TunnelPiece");
        // Only the trigger, so a flash stays set until the test reads it.
        auto states = std::make_shared<engine::AnimatorController>("Tunnel");
        states->AddTrigger("TriggerFlashLight");
        states->AddState("Dark", 1.0f, true);
        piece->AddComponent<engine::Animator>(states);
        auto* marker = engine::GameObject::CreateTemplate("WarpMarker");
        marker->transform()->localPosition({1, 2, 3});
        scenery = Make("UndergroundScenery");

        GameObject* tunnel = Make("Tunnel");
        controller = tunnel->AddComponent<TunnelController>();
        controller->tunnelTemplate = piece;
        controller->undergroundScenery = scenery;
        warp = tunnel->AddComponent<TunnelWarp>();
        warp->tunnelRoot = root;
        warp->warpMarkerTemplate = marker;
        tunnelCamera = Make("TunnelCamera", tunnel)->AddComponent<engine::Camera>();
        tunnelCamera->enabled(false);
        face = Make("TunnelFace", tunnel)->AddComponent<engine::MeshRenderer>();
        face->enabled(false);
        EndBuild();
        Step();
        // Can be read only after the step above, because the piece that carries the animator is
        // made in the first frame.
        animator = controller->tunnelAnimator.get();
    }
    using GameObject = engine::GameObject;

    // Reading a flash also clears it, so a later true means a new flash since the last look.
    // Without an animator the answer is false.
    bool Flashed() {
        const bool set = animator && animator->IsTriggerSet(TunnelController::kFlashLight);
        if (animator) animator->ResetTrigger(TunnelController::kFlashLight);
        return set;
    }
    bool TunnelView() const { return tunnelCamera->enabled() && !mainCamera->enabled(); }
    // Dereferences the marker, so it may be called only once the first frame has made it.
    bool Idle() const {
        return mainCamera->enabled() && !tunnelCamera->enabled() && !warp->isWarping &&
               !warp->warpMarker.get()->activeSelf();
    }

    engine::Camera* mainCamera = nullptr;
    engine::Camera* tunnelCamera = nullptr;
    engine::MeshRenderer* face = nullptr;
    engine::GameObject* scenery = nullptr;
    engine::Animator* animator = nullptr;
    TunnelController* controller = nullptr;
    // NewWarp points this at another warp; the controller's own reference is not changed with it.
    TunnelWarp* warp = nullptr;
};

TEST_F(TunnelTest, TheFirstFrameMakesThePieceAndTheHiddenMarkerUnderTheRootAndHidesTheScenery) {
    ASSERT_NE(controller->tunnelInstance.get(), nullptr);
    EXPECT_EQ(controller->tunnelInstance.get()->parent(), warp->tunnelRoot.get());
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(warp->warpMarker.get(), nullptr);
    EXPECT_FALSE(warp->warpMarker.get()->activeSelf());
    // The base is a world position: the root at z 500 plus the template's local (1, 2, 3) gives
    // (1, 2, 503).
    EXPECT_EQ(warp->warpMarkerBase, (Vector3{1, 2, 503}));
    EXPECT_FALSE(scenery->activeSelf());
    // The fixture never assigns this camera, so the controller has to find it by itself.
    EXPECT_EQ(controller->tunnelCamera.get(), tunnelCamera);
    EXPECT_EQ(TunnelController::Instance(), controller);
    EXPECT_TRUE(Idle());
}

// With frames of 0.05 s: what the transition shows at each moment after the call.
TEST_F(TunnelTest, ATransitionOfTwoSecondsFlashesAtZeroAndTwoAndShowsTheTunnelFromHalfToTwoAndAHalf) {
    SetFrameLength(0.05);
    controller->EnterTunnel(2);
    // No frame has run since the call, so the first flash must be set inside EnterTunnel itself.
    EXPECT_TRUE(Flashed());
    EXPECT_TRUE(warp->isWarping) << "the bending starts at once";
    EXPECT_TRUE(face->enabled());
    // Looks are taken one frame either side of each switch: 0.45 and 0.55 s around the half
    // second, 1.95 and 2.05 s around the second flash, 2.45 and 2.55 s around the end.
    StepSeconds(0.45);
    EXPECT_FALSE(TunnelView());
    StepSeconds(0.1);
    EXPECT_TRUE(TunnelView());
    EXPECT_TRUE(warp->warpMarker.get()->activeSelf());
    EXPECT_LT(0.55, TunnelController::switchDelay) << "the runner moves while the tunnel shows";

    // A pause holds the transition where it stands.
    engine::Time::timeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(TunnelView());
    engine::Time::timeScale(1);

    // The paused five seconds do not count: 0.55 + 1.4 = 1.95 s.
    StepSeconds(1.4);  // 1.95 s
    EXPECT_FALSE(Flashed());
    StepSeconds(0.1);
    EXPECT_TRUE(Flashed());
    StepSeconds(0.4);  // 2.45 s
    EXPECT_TRUE(TunnelView());
    EXPECT_FALSE(scenery->activeSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(scenery->activeSelf()) << "the entry leaves the underground shown";
    EXPECT_TRUE(face->enabled()) << "the tunnel stays drawn";

    // The same call serves for entry and exit; the scenery is flipped at the end, so a second run
    // brings it back to hidden.
    controller->EnterTunnel(2);
    StepSeconds(2.6);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(scenery->activeSelf()) << "the exit hides it again";
}

// The exit transition starts at 0 s and the runner surfaces at 1 s; an egg taken at 2 s
// starts the next entry while the exit still shows the tunnel.
TEST_F(TunnelTest, AnEggTakenASecondAfterSurfacingEndsWithTheMainCameraOnAndTheSceneryBelow) {
    SetFrameLength(0.05);
    scenery->SetActive(true);  // the runner is underground
    controller->EnterTunnel(2);
    // The first transition runs from 0 to 2.5 s and the second from 2.0 to 4.5 s, so they overlap
    // for half a second.
    StepSeconds(2.0);
    controller->EnterTunnel(2);
    // At 2.6 s the first has ended and the second is 0.6 s old, past its own half second, so the
    // tunnel view must survive the first one's end.
    StepSeconds(0.6);
    EXPECT_TRUE(TunnelView()) << "the first end leaves the second's tunnel view";
    EXPECT_TRUE(warp->isWarping);
    EXPECT_FALSE(scenery->activeSelf()) << "the exit's flip";
    StepSeconds(2.0);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(scenery->activeSelf()) << "the entry's flip: the runner is below again";
}

TEST_F(TunnelTest, ATransitionWithoutCamerasOrWarpStillRunsAndFlipsTheScenery) {
    // Cleared after the first frame, when the controller already had both, so the transition has
    // to cope with references that went away later.
    controller->tunnelWarp.reset();
    controller->tunnelCamera.reset();
    mainCamera->gameObject()->SetActive(false);
    controller->EnterTunnel(2);
    StepSeconds(3);
    EXPECT_FALSE(controller->IsInTunnel());
    // The first frame hid the scenery, so seeing it active proves that the flip took place.
    EXPECT_TRUE(scenery->activeSelf());
}

TEST_F(TunnelTest, TheFirstControllerHoldsTheInstanceUntilItsObjectIsGone) {
    BeginBuild();
    GameObject* sceneryB = Make("SceneryB");
    auto* second = Make("SecondTunnel")->AddComponent<TunnelController>();
    second->undergroundScenery = sceneryB;
    EndBuild();
    Step();
    EXPECT_EQ(TunnelController::Instance(), controller);
    EXPECT_TRUE(sceneryB->activeSelf()) << "a second controller leaves its scenery as the scene has it";

    engine::Destroy(controller->gameObject());
    Step();
    EXPECT_EQ(TunnelController::Instance(), nullptr);
    BeginBuild();
    auto* reloaded = Make("ReloadedTunnel")->AddComponent<TunnelController>();
    EndBuild();
    // No frame is stepped after EndBuild here, so the place must be claimed as the object comes to
    // life, not in its first frame.
    EXPECT_EQ(TunnelController::Instance(), reloaded) << "the next scene's controller takes the place";
}

// ---- the warp ----

class TunnelWarpTest : public TunnelTest {
protected:
    // A second warp with fresh queues in place of the scene's.
    void NewWarp() {
        BeginBuild();
        TunnelWarp* fresh = Make("FreshWarp")->AddComponent<TunnelWarp>();
        fresh->tunnelRoot = warp->tunnelRoot;
        fresh->warpMarkerTemplate = warp->warpMarkerTemplate;
        EndBuild();
        // Two running warps would write the same shader globals and both draw from the random
        // generator, so the old one stops before the next frame.
        warp->isWarping = false;
        warp = fresh;
        // Makes the fresh warp's marker, which Pump reads.
        Step();
    }

    // x2 and y2 are the newest values, x and y the delayed ones, all sampled after the same frame.
    struct Frame {
        float x2, x, y2, y;
        Vector3 marker;
    };
    std::vector<Frame> Pump(int frames) {
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back({Global("_XCurvatureT2"), Global("_XCurvatureT"), Global("_YCurvatureT2"),
                           Global("_YCurvatureT"), warp->warpMarker.get()->transform()->position()});
        }
        return out;
    }
};

TEST_F(TunnelWarpTest, TheDelayedValuesLagTheNewestByHalfARampAndTheMarkerMovesAgainstThem) {
    engine::Random::InitState(5);
    warp->isWarping = true;
    const std::vector<Frame> f = Pump(1000);
    EXPECT_EQ(f[0].x2, 0);
    EXPECT_EQ(f[0].y2, 0);
    float lo = 0, hi = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // The delay queue holds 100 values, so frame 100 shows what x2 was in frame 0. Exact
        // equality is right because the same float is handed on, not computed again.
        EXPECT_EQ(f[i].x, i < 100 ? 0.0f : f[i - 100].x2) << "frame " << i;
        EXPECT_EQ(f[i].y, i < 150 ? 0.0f : f[i - 150].y2) << "frame " << i;
        // With x = 2 and y = 1 the marker stands at (1 - 10, 2 - 15, 503) = (-9, -13, 503).
        EXPECT_EQ(f[i].marker, warp->warpMarkerBase + Vector3(-5 * f[i].x, -15 * f[i].y, 0)) << "frame " << i;
        lo = std::min({lo, f[i].x2, f[i].y2});
        hi = std::max({hi, f[i].x2, f[i].y2});
        if (i > 0) {
            // The smooth step is steepest in its middle, at 1.5 times the average slope. The
            // widest swing, from -30 to 29, over 200 frames therefore moves at most 59 * 1.5 / 200
            // = 0.4425 a frame; the rest allows for rounding.
            EXPECT_LT(std::abs(f[i].x2 - f[i - 1].x2), 59 * 1.5f / 200 + 1e-3f) << "no jump at frame " << i;
        }
    }
    EXPECT_GE(lo, -30);
    EXPECT_LT(hi, 29);
    // Guards against a warp that stays at zero, which would pass the comparisons above.
    EXPECT_NE(lo, hi);
    EXPECT_EQ(warp->xDelay.size(), 100u);
    EXPECT_EQ(warp->yDelay.size(), 150u);
}

TEST_F(TunnelWarpTest, TargetsAreWholeNumbersDrawnXFirst) {
    engine::Random::InitState(9);
    // Draws the two numbers in advance; seeding again with 9 then hands the same pair to the warp,
    // in the same order.
    const int xTarget = engine::Random::Range(-30, 30);
    const int yTarget = engine::Random::Range(-30, 30);
    engine::Random::InitState(9);
    warp->isWarping = true;
    Pump(1);
    // The ramps' values after the one shown lead to the drawn targets by the smooth step.
    const float t = 1.0f / 200;
    // The frame shown was the ramp's start, 0, so the next value is the first step of 200. For a
    // target of 10 that is 10 * 0.00007475 = 0.0007475.
    EXPECT_FLOAT_EQ(warp->xSource[0], xTarget * (3 * t * t - 2 * t * t * t));
    const float u = 1.0f / 300;
    EXPECT_FLOAT_EQ(warp->ySource[0], yTarget * (3 * u * u - 2 * u * u * u));
    // The whole ramp of 200 values is queued at once, and one has been shown.
    EXPECT_EQ(warp->xSource.size(), 199u);
}

TEST_F(TunnelWarpTest, StoppingMidRampAndGoingOnLaterResumesWithoutAJump) {
    engine::Random::InitState(21);
    warp->isWarping = true;
    const std::vector<Frame> straight = Pump(400);

    NewWarp();
    // Seeded after NewWarp, so nothing its frame does can shift the draws away from those of the
    // straight run.
    engine::Random::InitState(21);
    warp->isWarping = true;
    // 170 frames stop inside both first ramps, of 200 and 300 frames, yet past both delays, of 100
    // and 150.
    std::vector<Frame> broken = Pump(170);
    warp->isWarping = false;
    Pump(50);
    EXPECT_EQ(Global("_XCurvatureT2"), broken.back().x2) << "the values keep what they were last set to";
    warp->isWarping = true;
    // 170 + 230 makes the 400 frames of the straight run; the 50 stopped frames are left out of
    // the comparison.
    for (const Frame& fr : Pump(230)) broken.push_back(fr);
    ASSERT_EQ(broken.size(), straight.size());
    for (std::size_t i = 0; i < straight.size(); ++i) {
        EXPECT_EQ(broken[i].x2, straight[i].x2) << "frame " << i;
        EXPECT_EQ(broken[i].y, straight[i].y) << "frame " << i;
    }
}

TEST_F(TunnelWarpTest, ASceneWithoutAWarpNeverWritesTheTunnelValuesAndTheWorldBendIsWrittenAsGiven) {
    tovrin::WorldCurvature::SetXCurvature(0.25f);
    tovrin::WorldCurvature::SetYCurvature(-0.5f);
    // The scene's warp exists but was not switched on, so its globals must stay absent, not merely
    // zero.
    Pump(300);
    for (const char* name : {"_XCurvatureT2", "_XCurvatureT", "_YCurvatureT2", "_YCurvatureT"}) {
        EXPECT_FALSE(Shader::HasGlobal(name)) << name;
    }
    EXPECT_EQ(Global("_XCurvature"), 0.25f);
    EXPECT_EQ(Global("_YCurvature"), -0.5f);
}

TEST_F(TunnelWarpTest, ARampShorterThanOneCountsAsOneAndHoldsThatAxisAtZero) {
    warp->isWarping = false;
    BeginBuild();
    TunnelWarp* shortRamps = Make("ShortRamps")->AddComponent<TunnelWarp>();
    shortRamps->xRampFrames = 0;
    shortRamps->yRampFrames = -4;
    EndBuild();
    Step();
    shortRamps->isWarping = true;
    // Pump takes the marker from the scene's stopped warp, as shortRamps was given no marker
    // template; the curvature globals come from shortRamps.
    Pump(20);
    // A ramp's first value is its start, so a ramp of one value never leaves zero.
    EXPECT_EQ(Global("_XCurvatureT2"), 0);
    EXPECT_EQ(Global("_YCurvatureT"), 0);
    EXPECT_LE(shortRamps->xSource.size(), 1u);
    // Half of a one-frame ramp is zero in whole numbers, so nothing is held back.
    EXPECT_TRUE(shortRamps->xDelay.empty());
}

}  // namespace
