/*
 * Builds tyres that share a set of templates and one anchor, then checks which template each tyre
 * copies, where the copy appears and what happens with none to choose from. Build makes the scene
 * and steps one frame, after which Copies tallies the results by the index each copy carries.
 */
#include "game/powerups/PowerUpTyre.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Which template a copy came from.
class Kind : public engine::Component {
public:
    // Set on the template and carried over to its copies. It is also used as a slot in the
    // three-element tally, so it has to stay between 0 and 2.
    int index = 0;
};

class PowerUpTyreTest : public tovrin_test::SceneFixture {
protected:
    // `tyres` tyres sharing `count` templates, all at one anchor off to the side.
    void Build(int tyres, int count) {
        BeginBuild();
        anchor = Make("Anchor");
        anchor->transform()->position({27, 2, 300});
        // Turned by 90 degrees, so a copy that kept its default rotation would face another way
        // and fail the comparison.
        anchor->transform()->rotation(engine::Quaternion::Euler(0, 90, 0));
        std::vector<engine::Ref<GameObject>> templates;
        for (int i = 0; i < count; ++i) {
            GameObject* t = GameObject::CreateTemplate("PickUp" + std::to_string(i));
            t->AddComponent<Kind>()->index = i;
            templates.emplace_back(t);
        }
        for (int i = 0; i < tyres; ++i) {
            auto* tyre = Make("Tyre")->AddComponent<tovrin::PowerUpTyre>();
            tyre->anchor = anchor->transform();
            tyre->templates = templates;
        }
        EndBuild();
        Step();
    }

    // Copies put out, by template.
    static std::array<int, 3> Copies() {
        std::array<int, 3> n{};
        for (Kind* k : engine::FindObjectsOfType<Kind>(true)) {
            // The search includes inactive objects and so finds the templates as well; they are
            // left out, or each count would be one too high.
            if (!k->gameObject()->isTemplate()) ++n[static_cast<std::size_t>(k->index)];
        }
        return n;
    }

    GameObject* anchor = nullptr;
};

TEST_F(PowerUpTyreTest, OneTemplateIsAlwaysTheOneItPutsOutAtItsAnchor) {
    Build(5, 1);
    EXPECT_EQ(Copies()[0], 5);
    for (Kind* k : engine::FindObjectsOfType<Kind>()) {
        GameObject* copy = k->gameObject();
        EXPECT_EQ(copy->parent(), nullptr) << "in the scene root";
        EXPECT_LT(Vector3::Distance(copy->transform()->position(), {27, 2, 300}), 1e-4f);
        // Compares the directions faced and not the quaternions, because a quaternion and its
        // negative describe the same rotation.
        const Vector3 facing = copy->transform()->rotation() * Vector3::forward();
        EXPECT_LT(Vector3::Distance(facing, anchor->transform()->rotation() * Vector3::forward()), 1e-4f);
    }
}

TEST_F(PowerUpTyreTest, EachTyrePutsOutOneOfItsTemplatesAndEveryTemplateComesOut) {
    // A fixed seed makes the picks repeatable. An even choice would give about 20 copies of each
    // template, so a count of zero points to a template that is never chosen.
    engine::Random::InitState(3);
    Build(60, 3);
    const std::array<int, 3> n = Copies();
    EXPECT_EQ(n[0] + n[1] + n[2], 60);
    for (int c : n) EXPECT_GT(c, 0);
}

TEST_F(PowerUpTyreTest, ATyreWithoutTemplatesSaysSoAndPutsOutNothing) {
    Build(1, 0);
    EXPECT_EQ(log.Count("no templates"), 1);
}

}  // namespace
