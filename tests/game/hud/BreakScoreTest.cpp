#include "game/hud/BreakScore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

using engine::Vector3;

// A camera at the origin looking down the track (+z), a HUD canvas, and the pop-up with a
// text template (scale = t, no rise unless a test asks) and a short, non-looping burst.
class BreakScoreTest : public tovrin_test::SceneFixture {
protected:
    static constexpr float kFarClip = 200;

    BreakScoreTest() {
        engine::Shader::ClearGlobals();
        BeginBuild();
        engine::GameObject* cameraObject = Make(std::string(objects::kMainCamera));
        cameraObject->tag(tags::kMainCamera);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->farClipPlane(kFarClip);
        canvas = Make("HudCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();

        engine::GameObject* text = engine::GameObject::CreateTemplate("PopUpText");
        text->AddComponent<engine::RectTransform>();
        auto* label = text->AddComponent<engine::Text>();
        templateMaterial = engine::Material::Create("PopUpText", "UI/Default");
        templateMaterial->color({1, 0.8f, 0.2f, 1});
        label->material(templateMaterial);
        engine::GameObject* burst = engine::GameObject::CreateTemplate("PopUpBurst");
        auto* system = Make("Sparks", burst)->AddComponent<engine::ParticleSystem>();
        system->loop(false);
        system->playOnAwake(false);
        system->duration(0.2f);
        system->main().startLifetime(0.3f);

        popUp = Make("BreakScore")->AddComponent<BreakScore>();
        popUp->hudCanvas = canvas->GetComponent<engine::Canvas>();
        popUp->textTemplate = text;
        popUp->particleTemplate = burst;
        popUp->riseCurve = engine::AnimationCurve::Constant(0);
        popUp->alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
        popUp->scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        EndBuild();
        Step();
    }
    ~BreakScoreTest() override { engine::Shader::ClearGlobals(); }

    engine::GameObject* Obstacle(const Vector3& at) {
        engine::GameObject* o = Make("Obstacle");
        o->transform()->position(at);
        return o;
    }

    // The text copies on the canvas now, in order.
    std::vector<engine::GameObject*> Texts() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : canvas->children()) {
            if (!child->destroyPending()) out.push_back(child);
        }
        return out;
    }
    engine::GameObject* Text() const {
        auto texts = Texts();
        return texts.empty() ? nullptr : texts.back();
    }
    std::size_t Objects() const { return engineInstance->objectCount(); }
    int Steps() const { return log.Count(" at frame "); }

    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    std::shared_ptr<engine::Material> templateMaterial;
    BreakScore* popUp = nullptr;
};

// Behind means the obstacle's own position makes a negative dot product with the camera's
// forward direction; exactly beside the camera counts as in front.
TEST_F(BreakScoreTest, ShowsOnlyForObstaclesNotBehindTheCamera) {
    struct Case {
        Vector3 at;
        bool shown;
    };
    for (const Case& c : {Case{{0, 0, 30}, true}, Case{{4, 0, 0}, true}, Case{{0, 0, -0.01f}, false},
                          Case{{-3, 1, -20}, false}}) {
        const std::size_t before = Objects();
        const int shownBefore = popUp->shownCount();
        popUp->Show(Obstacle(c.at), 25);
        // The obstacle, then the text and the burst with its one child.
        EXPECT_EQ(Objects() - before, c.shown ? 4u : 1u) << c.at.z;
        EXPECT_EQ(popUp->shownCount() - shownBefore, c.shown ? 1 : 0) << c.at.z;
    }
    EXPECT_EQ(Steps(), 2);  // each shown pop-up has had its first step
}

TEST_F(BreakScoreTest, TheTextIsAPlusAndThePointsAtTheScreenPointAboveTheObstacle) {
    for (int points : {25, 100, 1500, 123456}) {
        const Vector3 at(1.5f, 0.5f, 40);
        popUp->Show(Obstacle(at), points);
        engine::GameObject* text = Text();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "+" + std::to_string(points));
        EXPECT_EQ(popUp->lastText(), "+" + std::to_string(points));
        EXPECT_TRUE(text->activeSelf());
        EXPECT_EQ(text->parent(), canvas);
        // No bend set: the text stays at the projected point (here, with no rise).
        const Vector3 screen = camera->WorldToScreenPoint(at + Vector3(0, 0.7f, 0));
        EXPECT_NEAR(text->transform()->position().x, screen.x, 1e-3f);
        EXPECT_NEAR(text->transform()->position().y, screen.y, 1e-3f);
        EXPECT_NEAR(text->transform()->position().z, screen.z, 1e-3f);
        EXPECT_EQ(text->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(screen.x, screen.y));
    }
}

// The frame count is duration x 20, truncated; the steps run from frame 0 to it, the first in
// the frame of Show, one per displayed frame, paused game or not.
TEST_F(BreakScoreTest, RunsFrameCountPlusOneStepsOnConsecutiveFrames) {
    struct Case {
        float duration;
        int steps;
        float lastScale;  // the scale curve reads t
    };
    for (const Case& c : {Case{2, 41, 1}, Case{2.04f, 41, 1}, Case{0.05f, 2, 1}, Case{0.02f, 1, 1},
                          Case{-0.05f, 0, 1}}) {
        popUp->duration = c.duration;
        log.Clear();
        engine::Time::timeScale(c.steps % 2 ? 0.0f : 1.0f);
        popUp->Show(Obstacle({0, 0, 20}), 10);
        EXPECT_EQ(Steps(), c.steps > 0 ? 1 : 0) << c.duration;
        engine::GameObject* text = Text();
        // A negative frame count ends the routine right after its set-up.
        ASSERT_EQ(text != nullptr, c.steps > 0) << c.duration;
        if (c.duration == 0.05f) {
            EXPECT_EQ(text->transform()->localScale().x, 0) << "t = 0 first";
        }
        for (int frame = 1; frame < c.steps; ++frame) {
            Step();
            EXPECT_EQ(Steps(), frame + 1) << c.duration;
        }
        if (c.steps > 0) {
            EXPECT_EQ(text->transform()->localScale().x, c.lastScale) << c.duration;
        }
        EXPECT_EQ(log.Count("PopUpText(Clone) (GameObject) at frame 0"), c.steps > 0 ? 1 : 0);
        Step();
        EXPECT_EQ(Steps(), c.steps) << c.duration;
        EXPECT_TRUE(Texts().empty()) << c.duration;
        engine::Time::timeScale(1);
    }
}

TEST_F(BreakScoreTest, TwoBreaksInOneFrameRunTwoPopUps) {
    popUp->duration = 0.5f;  // 10 frames
    popUp->Show(Obstacle({-2, 0, 20}), 10);
    popUp->Show(Obstacle({2, 0, 30}), 20);
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0]->GetComponent<engine::Text>()->text(), "+10");
    EXPECT_EQ(Texts()[1]->GetComponent<engine::Text>()->text(), "+20");
    Step(10);
    EXPECT_EQ(Steps(), 22);
    Step();
    EXPECT_TRUE(Texts().empty());
}

// The sideways bend moves the text left by ratio^2 x |bend| x 2000 px; the up-and-down bend
// goes to the depth.
TEST_F(BreakScoreTest, TheBendOfTheWorldShiftsTheText) {
    struct Case {
        float x, y;
        float dx, dz;
    };
    for (const Case& c : {Case{0.001f, 0, -2, 0}, Case{-0.001f, 0, -2, 0}, Case{0, 0.001f, 0, -2},
                          Case{0, -0.0005f, 0, -1}}) {
        engine::Shader::SetGlobalFloat("_XCurvature", c.x);
        engine::Shader::SetGlobalFloat("_YCurvature", c.y);
        const Vector3 at(0, 0, kFarClip);
        popUp->Show(Obstacle(at), 10);
        const Vector3 screen = camera->WorldToScreenPoint(at + Vector3(0, 0.7f, 0));
        const Vector3 shown = Text()->transform()->position();
        EXPECT_NEAR(shown.x - screen.x, c.dx, 1e-3f) << c.x << " " << c.y;
        EXPECT_NEAR(shown.y - screen.y, 0, 1e-3f) << c.x << " " << c.y;
        EXPECT_NEAR(shown.z - screen.z, c.dz, 1e-3f) << c.x << " " << c.y;
    }
}

TEST_F(BreakScoreTest, RisesFadesAndScalesByItsCurves) {
    popUp->duration = 0.1f;  // frames 0, 1, 2 at t = 0, 0.5, 1
    popUp->rise = 2;
    popUp->riseCurve = engine::AnimationCurve::Constant(3);
    popUp->Show(Obstacle({0, 0, 50}), 10);
    engine::GameObject* text = Text();
    const float startY = text->transform()->position().y;
    const auto* label = text->GetComponent<engine::Text>();
    ASSERT_NE(label->material(), nullptr);
    EXPECT_NE(label->material(), templateMaterial.get());
    EXPECT_FLOAT_EQ(label->material()->color().a, 1);
    Step();
    EXPECT_FLOAT_EQ(text->transform()->position().y, startY + 6);
    EXPECT_FLOAT_EQ(text->transform()->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(label->material()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(label->material()->color().g, 0.8f);
    // The template's own material is never touched.
    EXPECT_FLOAT_EQ(templateMaterial->color().a, 1);
    Step();
    EXPECT_FLOAT_EQ(text->transform()->position().y, startY + 12);
    EXPECT_FLOAT_EQ(label->material()->color().a, 0);
}

TEST_F(BreakScoreTest, TheBurstPlaysAtThePointAndIsScaledByTheDistanceOnce) {
    popUp->Show(Obstacle({0, 0, 50}), 10);
    engine::GameObject* burst = nullptr;
    for (engine::GameObject* root : engineInstance->activeScene().GetRootGameObjects()) {
        if (root->name() == "PopUpBurst(Clone)" && !root->destroyPending()) burst = root;
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform()->position(), Vector3(0, 0.7f, 50));
    EXPECT_FLOAT_EQ(burst->transform()->localScale().x, 5);
    EXPECT_TRUE(burst->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
    camera->transform()->position({0, 0, 40});
    Step(5);
    EXPECT_FLOAT_EQ(burst->transform()->localScale().x, 5);
}

// As written every broken obstacle would leave two objects and a material behind.
TEST_F(BreakScoreTest, AFinishedPopUpLeavesNothingBehind) {
    engine::GameObject* obstacle = Obstacle({0, 0, 30});
    const std::size_t before = Objects();
    popUp->Show(obstacle, 10);
    std::weak_ptr<engine::Material> material = Text()->GetComponent<engine::Text>()->sharedMaterial();
    ASSERT_FALSE(material.expired());
    Step(60);  // the text's 41 frames and the burst's 0.5 s
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(material.expired());
    EXPECT_EQ(templateMaterial.use_count(), 2);  // the fixture's and the template text's
}

// A copy removed by anything else ends its routine quietly; its burst still goes in time.
TEST_F(BreakScoreTest, ATextRemovedEarlyEndsThePopUp) {
    const std::size_t before = Objects();
    engine::GameObject* obstacle = Obstacle({0, 0, 30});
    popUp->Show(obstacle, 10);
    // Removal takes effect at the end of the frame, so the next frame's step is the last.
    engine::Destroy(Text());
    Step(3);
    EXPECT_EQ(Steps(), 2);
    Step(60);
    EXPECT_EQ(Objects(), before + 1);  // the obstacle only
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
}

TEST_F(BreakScoreTest, WithNoCameraOrNoFarClipNothingIsShownAndItIsSaidOnce) {
    engine::Destroy(camera->gameObject());
    Step();
    const std::size_t before = Objects();
    popUp->Show(Obstacle({0, 0, 30}), 10);
    popUp->Show(Obstacle({0, 0, 40}), 10);
    EXPECT_EQ(Objects(), before + 2);
    EXPECT_EQ(popUp->shownCount(), 0);
    EXPECT_EQ(log.Count("no main camera"), 1);
}

// The egg dive's tunnel camera stands in for the main one: the track is out of sight, so a
// break there shows nothing, and that is no fault of the scene.
TEST_F(BreakScoreTest, WhileAnotherCameraStandsInForTheMainOneABreakIsNotShownAndNothingIsWrong) {
    BeginBuild();
    auto* tunnelCamera = Make("TunnelCamera")->AddComponent<engine::Camera>();
    EndBuild();
    camera->enabled(false);
    ASSERT_EQ(engine::Camera::main(), nullptr);
    const std::size_t before = Objects();
    popUp->Show(Obstacle({0, 0, 30}), 10);
    EXPECT_EQ(Objects(), before + 1) << "the obstacle only";
    EXPECT_EQ(popUp->shownCount(), 0);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count("the main camera is off"), 1);

    camera->enabled(true);
    tunnelCamera->enabled(false);
    popUp->Show(Obstacle({0, 0, 30}), 10);
    EXPECT_EQ(popUp->shownCount(), 1) << "back on the track, breaks show again";
}

TEST_F(BreakScoreTest, TheInstanceIsTheFirstPopUpObjectUntilItIsDestroyed) {
    EXPECT_EQ(BreakScore::Instance(), popUp);
    {
        engine::Engine::BuildScope build;
        Make("SecondBreakScore")->AddComponent<BreakScore>();
    }
    EXPECT_EQ(BreakScore::Instance(), popUp);
    engine::Destroy(popUp->gameObject());
    Step();
    EXPECT_EQ(BreakScore::Instance(), nullptr);
    BreakScore* next = nullptr;
    {
        engine::Engine::BuildScope build;
        next = Make("ReloadedBreakScore")->AddComponent<BreakScore>();
    }
    EXPECT_EQ(BreakScore::Instance(), next);
}

}  // namespace
}  // namespace tovrin
