/*
 * Checks how a track segment picks three of its candidate obstacles at random and stands them in
 * the left, middle and right lanes. Each test builds a segment with hidden candidates, steps one
 * frame so the chooser runs, and reads the result from which candidates are active and where they
 * stand. One test checks exact positions, one the spread over many segments, and one what happens
 * with too few candidates.
 */
#include "game/track/MixedThreeLaneChooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/track/Obstacle.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using tovrin::MixedThreeLaneChooser;
using tovrin::Obstacle;

// The x of 7 is deliberately not 0, so a middle obstacle that took over the chooser's x would be
// noticed. The y and z are expected to carry over.
constexpr Vector3 kChooserAt{7, 3, 400};

class MixedThreeLaneChooserTest : public tovrin_test::SceneFixture {
protected:
    // A segment with inactive candidates of the given half widths; the chooser starts at
    // the next frame.
    MixedThreeLaneChooser* MakeSegment(const std::vector<float>& halfWidths) {
        BeginBuild();
        auto* segment = Make("Segment");
        segment->transform()->position(kChooserAt);
        auto* chooser = segment->AddComponent<MixedThreeLaneChooser>();
        // The list describes the latest segment only, so pointers from an earlier one are dropped
        // here.
        candidates.clear();
        for (std::size_t i = 0; i < halfWidths.size(); ++i) {
            auto* child = Make("Candidate" + std::to_string(i), segment);
            auto* obstacle = child->AddComponent<Obstacle>();
            obstacle->halfWidth = halfWidths[i];
            chooser->obstacles.emplace_back(obstacle);
            candidates.push_back(obstacle);
        }
        EndBuild();
        // Candidates are hidden after the build but before the frame in which the chooser runs, so
        // an active one has been chosen.
        for (Obstacle* o : candidates) o->gameObject()->SetActive(false);
        return chooser;
    }

    // Goes through the test's own list, which stays in creation order, since the choice reorders
    // the chooser's list. Destroyed candidates must be removed from it first, as their pointers
    // are followed here.
    std::vector<Obstacle*> Chosen() const {
        std::vector<Obstacle*> out;
        for (Obstacle* o : candidates) {
            if (o->gameObject()->activeSelf()) out.push_back(o);
        }
        return out;
    }

    std::vector<Obstacle*> candidates;
};

TEST_F(MixedThreeLaneChooserTest, ThreeDifferentObstaclesStandAtTheirOwnHalfWidthsLeftMiddleRight) {
    // All half widths differ, so a lane position can be matched to its own obstacle. If 20, 50 and
    // 10 were chosen in that order, they would stand at -20, 0 and 10.
    auto* chooser = MakeSegment({10, 20, 30, 40, 50});
    Step();
    const std::vector<Obstacle*> chosen = Chosen();
    ASSERT_EQ(chosen.size(), 3u);
    // The map sorts by x, so walking it goes from left to right, and two obstacles in one lane
    // would leave fewer than three entries.
    std::map<float, Obstacle*> byX;
    for (Obstacle* o : chosen) {
        const Vector3 p = o->transform()->position();
        EXPECT_EQ(p.y, kChooserAt.y);
        EXPECT_EQ(p.z, kChooserAt.z);
        byX[p.x] = o;
    }
    ASSERT_EQ(byX.size(), 3u) << "one per lane";
    auto it = byX.begin();
    EXPECT_EQ(it->first, -it->second->halfWidth) << "left at minus its own half width";
    ++it;
    EXPECT_EQ(it->first, 0) << "the middle one stands at 0 whatever the chooser's x";
    ++it;
    EXPECT_EQ(it->first, it->second->halfWidth);

    // The list keeps the ones not chosen at its front.
    for (int i = 0; i < 2; ++i) {
        Obstacle* front = chooser->obstacles[static_cast<std::size_t>(i)].get();
        EXPECT_FALSE(front->gameObject()->activeSelf());
    }

    // A later enable does not choose again.
    chooser->gameObject()->SetActive(false);
    chooser->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Chosen(), chosen);
}

TEST_F(MixedThreeLaneChooserTest, EveryCandidateIsChosenAboutAsOftenAndInEveryLane) {
    std::map<int, int> timesChosen;
    std::set<std::pair<int, float>> laneOf;
    const int segments = 300;
    for (int s = 0; s < segments; ++s) {
        // Equal half widths leave only the positions -10, 0 and 10, so x alone names the lane.
        MakeSegment({10, 10, 10, 10, 10});
        Step();
        for (Obstacle* o : Chosen()) {
            const int index = static_cast<int>(std::find(candidates.begin(), candidates.end(), o) - candidates.begin());
            ++timesChosen[index];
            laneOf.insert({index, o->transform()->position().x});
        }
        // The candidates' parent is the segment, so this removes the whole set before the next
        // round.
        engine::Destroy(candidates.front()->gameObject()->parent());
        Step();
    }
    for (int i = 0; i < 5; ++i) {
        // Three of five are chosen each time, so 300 segments give 300 * 3 / 5 = 180 on average,
        // and 140 to 220 is accepted.
        EXPECT_NEAR(timesChosen[i], segments * 3 / 5, 40) << "candidate " << i;
    }
    // Five candidates in three lanes make 15 different pairs.
    EXPECT_EQ(laneOf.size(), 15u) << "each candidate turns up in each lane";
}

TEST_F(MixedThreeLaneChooserTest, TooFewCandidatesFillTheLanesFromTheLeftAndSaySo) {
    struct Case {
        int candidates;
        int destroyedBeforeStart;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {3, 0, {-10, 0, 10}},
        {2, 0, {-10, 0}},
        {1, 0, {-10}},
        {0, 0, {}},
        {3, 2, {-10}},  // entries whose obstacle is gone do not count
    };
    for (const Case& c : cases) {
        log.Clear();
        MakeSegment(std::vector<float>(static_cast<std::size_t>(c.candidates), 10.0f));
        for (int i = 0; i < c.destroyedBeforeStart; ++i) engine::Destroy(candidates[static_cast<std::size_t>(i)]->gameObject());
        // The chooser still lists the destroyed obstacles, but the test must forget them before
        // Chosen follows its pointers.
        if (c.destroyedBeforeStart > 0) candidates.erase(candidates.begin(), candidates.begin() + c.destroyedBeforeStart);
        Step();
        std::vector<float> xs;
        for (Obstacle* o : Chosen()) xs.push_back(o->transform()->position().x);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.xs) << c.candidates << " candidates, " << c.destroyedBeforeStart << " gone";
        const int live = c.candidates - c.destroyedBeforeStart;
        // The log was cleared for this case, so the count belongs to it alone. Three candidates
        // with two destroyed leave 1 live, which is below 3 and logs once.
        EXPECT_EQ(log.Count("obstacles for three lanes"), live < 3 ? 1 : 0) << live << " live candidates";
        // The segment is found by name because a case without candidates has no child to reach it
        // through.
        engine::Destroy(engine::GameObject::Find("Segment"));
        Step();
    }
}

}  // namespace
