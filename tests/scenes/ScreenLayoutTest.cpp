// Every panel of the in-run screen laid out with what stands around it when it shows: no text
// or button of one panel runs into one of another, unless an opaque backing drawn between
// them hides the one beneath; at the reference size and at twice it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::scenes {
namespace {

// What a screen holds at one moment: these panels under the canvas, opened in this order (each
// over the ones before, as the game opens them) and shown with all they hold.
struct Moment {
    // Goes into the failure trace, so a clash can be tied to the moment it happened in.
    const char* name;
    std::vector<std::string_view> panels;
};

// The order within a moment matters: the test moves each named panel to the front in turn, so the
// last one named is drawn on top.
const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments = {
        {"home", {objects::kHomePanel, "Title"}},
        {"firstLaunch", {objects::kHomePanel, "Title", objects::kFirstOpeningPanel}},
        {"levelSelect", {objects::kHomePanel, "Title", objects::kLevelSelectPanel}},
        {"freeRuns", {objects::kHomePanel, "Title", objects::kFreeRunnerPanel}},
        {"quitQuestion", {objects::kHomePanel, "Title", objects::kQuitPanel}},
        {"ratePrompt", {objects::kHomePanel, "Title", objects::kRateUsPanel}},
        {"noNetworkOverRatePrompt",
         {objects::kHomePanel, "Title", objects::kRateUsPanel, objects::kNetworkNotAvailablePanel}},
        {"noticeOverOptions", {objects::kEscapeOptionsPanel, objects::kNotEnoughCurrencyPanel}},
        {"paused", {objects::kHudPanel, objects::kPausePanel}},
        {"banner", {objects::kHudPanel, "Banner"}},
        {"saveMe", {objects::kHudPanel, objects::kSaveMePanel, objects::kNotEnoughCurrencyPanel}},
        {"information", {objects::kHudPanel, objects::kInformationPanel}},
        {"results", {objects::kResultsPanel}},
        {"prizeReturn", {objects::kResultsPanel, objects::kPrizeReturnPanel}},
    };
    return moments;
}

// One text, button or opaque backing as Gather found it. A smaller order means drawn earlier, so
// lying beneath.
struct Piece {
    std::string path;
    engine::Rect rect;
    int panel = 0;   // which shown panel it belongs to
    // Counts from 1; 0 stands for the home panel itself and for pieces of other panels.
    int widget = 0;  // which of the home screen's own children, the home screen's pieces only
    int order = 0;   // its place in drawing
};

// The comparisons are strict, so rectangles that only touch do not cross: spans 0 to 100 and 100
// to 200 fail on 100 < 100.
bool Cross(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
// Edges may coincide here, so a backing exactly as large as the overlap still hides it.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.xMin() <= inner.xMin() && inner.xMax() <= outer.xMax() && outer.yMin() <= inner.yMin() &&
           inner.yMax() <= outer.yMax();
}
// Meaningful only for rectangles that Cross; apart, they would give a negative width or height.
// Spans 0 to 100 and 60 to 150 give a start of 60 and a width of 40.
engine::Rect Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::max(a.xMin(), b.xMin());
    const float y = std::max(a.yMin(), b.yMin());
    return {x, y, std::min(a.xMax(), b.xMax()) - x, std::min(a.yMax(), b.yMax()) - y};
}

// The outermost ancestor is left out of the path, as the loop stops at an object without a parent.
std::string PathOf(const engine::GameObject& g) {
    std::string path = g.name();
    for (const engine::GameObject* p = g.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Goes by index and asks for the size again on each turn, so a child list that grows during
// activation is still walked to its end.
void ShowAll(engine::GameObject* g) {
    g->SetActive(true);
    for (std::size_t i = 0; i < g->children().size(); ++i) ShowAll(g->children()[i]);
}

class ScreenLayoutTest : public tovrin_test::SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // The screen size is static state that outlives the fixture, so the reference size is put back
    // for later tests.
    void TearDown() override { engine::Input::SetScreenSize(540, 960); }

    // The texts and buttons of the shown panels, and the opaque backings, in drawing order.
    void Gather(engine::Canvas& canvas, std::vector<Piece>& pieces, std::vector<Piece>& covers) {
        engine::GameObject* root = canvas.gameObject();
        int order = 0;
        engine::ForEachInDrawOrder(canvas, [&](engine::GameObject& g) {
            // Counted before the filters below, so pieces and covers share one scale and their
            // orders can be compared.
            ++order;
            const engine::GameObject* top = &g;
            while (top->parent() && top->parent() != root) top = top->parent();
            // The canvas itself belongs to no panel.
            if (top == root) return;
            const auto* box = g.GetComponent<engine::RectTransform>();
            if (!box) return;
            // The place among the canvas's children serves as the panel's identity. It holds for
            // one Gather only, since the test reorders the children for each moment.
            const int panel = static_cast<int>(std::find(root->children().begin(), root->children().end(), top) -
                                               root->children().begin());
            // The home screen is one panel of many widgets side by side: they must not cross either.
            int widget = 0;
            if (top->name() == objects::kHomePanel) {
                const engine::GameObject* w = &g;
                while (w->parent() && w->parent() != top) w = w->parent();
                // The shift by one keeps 0 free for the panel itself: the child at index 2 becomes
                // widget 3.
                widget = w == top ? 0 : static_cast<int>(std::find(top->children().begin(), top->children().end(), w) -
                                                         top->children().begin()) + 1;
            }
            const Piece piece{PathOf(g), box->CanvasRect(), panel, widget, order};
            // A button with an opaque image of its own lands in both lists under the same order,
            // which the search for covers relies on.
            if (g.GetComponent<engine::Text>() || g.GetComponent<engine::Button>()) pieces.push_back(piece);
            const auto* image = g.GetComponent<engine::Image>();
            // A half-transparent dimmer, say alpha 0.5, is no cover, because what lies beneath
            // still shows through.
            if (image && image->enabled() && image->color().a >= kOpaque) covers.push_back(piece);
        });
    }

    static constexpr float kOpaque = 0.9f;
};

TEST_P(ScreenLayoutTest, NoPanelRunsIntoAnotherAtThisSize) {
    const int scale = GetParam();
    engine::Input::SetScreenSize(540 * scale, 960 * scale);
    SharedPreferences::SetTrainingFinished();
    RegisterGameScenes();
    for (const Moment& moment : Moments()) {
        SCOPED_TRACE(moment.name);
        engine::Random::InitState(7);
        // Each moment starts from a freshly loaded scene and the same seed, so nothing moved or
        // shown for the last one carries over.
        engineInstance->LoadSceneNow(kFullGameScene);
        Step();
        engine::GameObject* canvasObject = engine::GameObject::Find(objects::kInRunCanvas);
        ASSERT_NE(canvasObject, nullptr);
        // Works on a copy of the child list, so the walk does not depend on what SetActive does to
        // the original.
        for (engine::GameObject* panel : std::vector<engine::GameObject*>(canvasObject->children().begin(),
                                                                         canvasObject->children().end())) {
            panel->SetActive(false);
        }
        for (std::string_view name : moment.panels) {
            engine::Transform* panel = canvasObject->transform()->Find(name);
            ASSERT_NE(panel, nullptr) << name;
            // Later siblings are drawn over earlier ones, so this turns the order of the list into
            // the order of drawing.
            panel->SetAsLastSibling();
            ShowAll(panel->gameObject());
        }
        // A frame runs with the new panels in place before their rectangles are read.
        Step();
        std::vector<Piece> pieces;
        std::vector<Piece> covers;
        Gather(*canvasObject->GetComponent<engine::Canvas>(), pieces, covers);
        // With no pieces the loops below would pass without having compared anything.
        ASSERT_FALSE(pieces.empty());
        for (const Piece& below : pieces) {
            for (const Piece& above : pieces) {
                // Pieces of one panel may overlap, as a button and its label do. On the home
                // screen that holds only within one widget, and widget 0, the panel itself, is not
                // compared with the widgets it carries.
                const bool apart = below.panel != above.panel || (below.widget != above.widget && below.widget && above.widget);
                // Each pair comes up twice, once in either order; the test on order keeps the one
                // with the lower piece first and drops a piece paired with itself.
                if (!apart || below.order >= above.order || !Cross(below.rect, above.rect)) continue;
                const engine::Rect both = Overlap(below.rect, above.rect);
                const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const Piece& cover) {
                    // With the lower piece at order 10 and the upper at 40, covers from 11 to 40
                    // count; 40 lets the upper piece's own image do the hiding. A single cover
                    // must hold the whole overlap, so two that hide half each do not add up.
                    return cover.order > below.order && cover.order <= above.order && Holds(cover.rect, both);
                });
                if (!hidden) ADD_FAILURE() << above.path << " runs into " << below.path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceAndDouble, ScreenLayoutTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives the names 540x960 and 1080x1920.
                             return std::to_string(540 * info.param) + "x" + std::to_string(960 * info.param);
                         });

}  // namespace
}  // namespace tovrin::scenes
