// The developers' components: frame-rate readout, debug text, texture drawing, the
// curved-world test and the weighted name table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/DebugUIText.h"
#include "game/diagnostics/FPSLogger.h"
#include "game/diagnostics/SimpleTextureDrawing.h"
#include "game/diagnostics/Testscript.h"
#include "game/diagnostics/WeightedNameTable.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using engine::GameObject;

class DiagnosticsTest : public SceneFixture {};

// Sixty-five frames cover three full groups of twenty and five frames more, so a readout that came
// early would add a fourth entry to the list.
TEST_F(DiagnosticsTest, TheFrameRateTextChangesEveryTwentiethFrameOnly) {
    GameObject* g = Make("FPS");
    auto* text = g->AddComponent<engine::Text>();
    text->text("start");
    g->AddComponent<tovrin::FPSLogger>();
    std::vector<int> changedOn;
    std::string last = text->text();
    for (int frame = 1; frame <= 65; ++frame) {
        SetFrameLength(1.0 / (30.0 + frame));  // a new rate each frame, so each readout differs
        Step();
        if (text->text() != last) {
            changedOn.push_back(frame);
            last = text->text();
            // The rate is cut to a whole number, not rounded, so 49.8 frames a second reads "49".
            EXPECT_EQ(last, std::to_string(static_cast<int>(1.0f / engine::Time::smoothDeltaTime())));
        }
    }
    // A change is noticed by comparing texts, so two equal readouts in a row would look like none.
    // The varying frame length above keeps them apart.
    EXPECT_EQ(changedOn, (std::vector<int>{20, 40, 60}));
}

TEST_F(DiagnosticsTest, DebugTextGoesToTheLastStartedAndNowhereBeforeOne) {
    // The target is a static member and outlives a scene, so it is emptied first. SetText must
    // then return quietly with nowhere to write.
    tovrin::DebugUIText::debugText.reset();
    tovrin::DebugUIText::SetText("nobody hears this");

    GameObject* a = Make("A");
    auto* textA = a->AddComponent<engine::Text>();
    a->AddComponent<tovrin::DebugUIText>();
    // A gets its frame before B exists, which fixes the order in which the two start.
    Step();
    GameObject* b = Make("B");
    auto* textB = b->AddComponent<engine::Text>();
    b->AddComponent<tovrin::DebugUIText>();
    Step();
    tovrin::DebugUIText::SetText("to the last");
    EXPECT_EQ(textA->text(), "");
    EXPECT_EQ(textB->text(), "to the last");

    // Losing the current target does not hand the text back to A: after the frame that removes B,
    // SetText reaches nobody.
    engine::Destroy(b);
    Step();
    tovrin::DebugUIText::SetText("gone");
    EXPECT_EQ(textA->text(), "");
}

TEST_F(DiagnosticsTest, TextureDrawingPutsTwoSquaresAtTheTopRight) {
    engine::InputSystem::Get().SetScreenSize(540, 960);
    auto* drawing = Make("Drawing")->AddComponent<tovrin::SimpleTextureDrawing>();
    drawing->material = engine::Material::Create("Tint");
    drawing->material->color({0.5f, 1, 1, 1});
    drawing->textures = {"Top", "Side"};
    Step();
    engine::GUI::RunPass();
    const auto draws = engine::GUI::draws();
    // The loop below indexes two entries, so a wrong count has to stop the test here.
    ASSERT_EQ(draws.size(), 2u);
    const struct {
        float y;
        // The screen is 540 wide and a square 300, so x = 540 - 300 = 240 puts it flush right. The
        // first square ends at -2 + 300 = 298 and the second begins at 302, a gap of 4.
        const char* texture;
    } expected[] = {{-2, "Top"}, {302, "Side"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(draws[i].rect.x, 240);
        EXPECT_EQ(draws[i].rect.y, expected[i].y);
        EXPECT_EQ(draws[i].rect.width, 300);
        EXPECT_EQ(draws[i].rect.height, 300);
        EXPECT_EQ(draws[i].texture, expected[i].texture);
        EXPECT_FLOAT_EQ(draws[i].color.r, 0.5f);
    }
    // No frame is stepped between the switch and the pass, so disabling must count at once, and
    // the two earlier draws must not linger in the list.
    drawing->enabled(false);
    engine::GUI::RunPass();
    EXPECT_TRUE(engine::GUI::draws().empty());
}

class TestscriptTest : public SceneFixture {
protected:
    // Eight templates are handed over, one more than the script uses, so that a use of the eighth
    // would show in a piece's name.
    TestscriptTest() {
        BeginBuild();
        for (int i = 0; i < 8; ++i) templates.push_back(GameObject::CreateTemplate("Piece" + std::to_string(i)));
        script = Make("Testscript")->AddComponent<tovrin::Testscript>();
        for (GameObject* t : templates) script->templates.push_back(t);
        EndBuild();
    }
    // Depths in list order, front piece first. Each entry is dereferenced, so the list must hold
    // living pieces when this is called.
    std::vector<float> Zs() const {
        std::vector<float> z;
        for (const auto& piece : script->spawned) z.push_back(piece->transform()->position().z);
        return z;
    }
    std::vector<GameObject*> templates;
    tovrin::Testscript* script = nullptr;
};

TEST_F(TestscriptTest, SixPiecesRunAtTenUnitsASecondUnderTheCurvature) {
    Step();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_XCurvature"), 35);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_YCurvature"), 0);
    // The first frame also adds the piece due at fixed time 0, behind the six.
    const float moved = 10.0f / 60.0f;
    const std::vector<float> first = Zs();
    ASSERT_EQ(first.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(first[i], -16.0f * static_cast<float>(i) + moved, 1e-4) << i;
    // The last of the six stands at -80 + 0.167 = -79.83 after its first move, and the new piece
    // goes 16 behind that, at -95.83.
    EXPECT_NEAR(first[6], -80 + moved - 16, 1e-4);
    for (const auto& piece : script->spawned) {
        EXPECT_NE(piece->name().find("(Clone)"), std::string::npos);
        EXPECT_TRUE(piece->name().rfind("Piece7", 0) != 0) << "only the first seven templates are used";
    }
    // After this second the front piece is near z 10.2, still short of 16, so nothing has left the
    // list and the indexes of both readings match.
    Step(60);
    const std::vector<float> later = Zs();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(later[i] - first[i], 10.0f, 1e-3) << i;
}

TEST_F(TestscriptTest, PiecesJoinAtTheBackAndLeavePastSixteen) {
    Step();
    // Held as a Ref, which turns empty when the object is destroyed; the check below depends on
    // that.
    const engine::Ref<GameObject> front = script->spawned.front();
    // The front piece passes z 16 after 1.6 s: dropped from the list and destroyed then.
    StepSeconds(1.55);
    EXPECT_EQ(script->spawned.front(), front);
    StepSeconds(0.1);
    EXPECT_NE(script->spawned.front(), front);
    EXPECT_FALSE(front);
    // A piece is dropped after it has moved past 16, so it may be seen beyond the limit by up to
    // one frame's travel, 10 / 60.
    for (float z : Zs()) EXPECT_LE(z, 16.0f + 10.0f / 60.0f);

    StepSeconds(20);
    // About 0.6 new pieces a second of fixed-step time, each 16 behind the one before.
    EXPECT_EQ(script->spawnCount, std::lround(engine::Time::fixedTime() * 0.6) + 1);
    const std::vector<float> z = Zs();
    // Joining at the back and leaving at the front keeps the list sorted from the nearest piece to
    // the farthest.
    for (std::size_t i = 1; i < z.size(); ++i) EXPECT_LE(z[i], z[i - 1]);
    EXPECT_NEAR(z[z.size() - 1], z[z.size() - 2] - 16, 10.0f);
}

// A relative weight is the name's own weight over the sum of the chosen weights. With kolo (3) and
// gem (1) chosen the sum is 4, so kolo gives 3 / 4 and bone, though not chosen itself, 4 / 4. A
// name outside the table adds nothing to the sum and weighs 0.
TEST(WeightedNameTableTest, AWeightIsReadAgainstTheChosenNames) {
    tovrin::WeightedNameTable table({{"kolo", 3}, {"gem", 1}, {"bone", 4}});
    EXPECT_EQ(table.RelativeWeight("kolo"), 0);  // nothing chosen weighs nothing
    table.AddChosen("kolo");
    table.AddChosen("gem");
    table.AddChosen("stranger");
    EXPECT_EQ(table.ChosenWeight(), 4);
    EXPECT_DOUBLE_EQ(table.RelativeWeight("kolo"), 0.75);
    EXPECT_DOUBLE_EQ(table.RelativeWeight("bone"), 1.0);
    EXPECT_EQ(table.RelativeWeight("stranger"), 0);
    // SetChosen replaces the earlier choice instead of adding to it: the sum is now bone's 4
    // alone, and gem gives 1 / 4.
    table.SetChosen({"bone"});
    EXPECT_EQ(table.chosen(), (std::vector<std::string>{"bone"}));
    EXPECT_DOUBLE_EQ(table.RelativeWeight("gem"), 0.25);
}

}  // namespace
}  // namespace tovrin_test
