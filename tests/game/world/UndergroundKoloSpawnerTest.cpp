#include "game/world/UndergroundKoloSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"
#include "game/track/ObjectPooler.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;

// A spawner at (0, -200, 300) with lanes at x -27, 0 and 27, and the pools' underground Kolo.
// Frames of 0.05 s, so a row falls every fourth frame.
class UndergroundKoloSpawnerTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.05);
        BeginBuild();
        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        auto* kolo = engine::GameObject::CreateTemplate("UndergroundKolo");
        kolo->tag(tovrin::tags::kKolo);
        kolo->AddComponent<tovrin::Kolo>();
        pools->undergroundKoloTemplate = kolo->GetComponent<tovrin::Kolo>();
        pools->undergroundKoloPoolSize = 4;
        spawner = Make("UndergroundKoloSpawner")->AddComponent<tovrin::UndergroundKoloSpawner>();
        spawner->transform()->position({0, -200, 300});
        spawner->laneX = {-27, 0, 27};
        EndBuild();
        Step();
    }

    // The lanes of the Kolo shown since the last look, each at the spawner's y and z; they
    // go back to the pool, as collected Kolo do. Empty when no row came.
    std::multiset<int> TakeRow() {
        std::multiset<int> lanes;
        for (const auto& ref : pools->undergroundKoloPool().instances) {
            tovrin::Kolo* k = ref.get();
            if (!k || !k->gameObject()->activeSelf()) continue;
            const Vector3 p = k->transform()->position();
            EXPECT_EQ(p.y, -200);
            EXPECT_EQ(p.z, 300);
            lanes.insert(static_cast<int>(p.x / 27) + 1);
            k->gameObject()->SetActive(false);
        }
        return lanes;
    }

    // The rows laid over `frames` frames, one look per frame.
    std::vector<std::multiset<int>> RowsOver(int frames) {
        std::vector<std::multiset<int>> rows;
        for (int i = 0; i < frames; ++i) {
            Step();
            if (auto row = TakeRow(); !row.empty()) rows.push_back(row);
        }
        return rows;
    }

    // With the initial lanes a row from the left lane is {left, right}; one from the middle
    // holds the middle lane, so a row tells the lane it followed.
    static int CurrentLaneOf(const std::multiset<int>& row) { return row.count(1) ? 1 : 0; }

    tovrin::ObjectPooler* pools = nullptr;
    tovrin::UndergroundKoloSpawner* spawner = nullptr;
};

TEST_F(UndergroundKoloSpawnerTest, TheFirstRowComesAtOnceTheNextEveryFifthOfASecondUntilTheSpawnerIsHidden) {
    spawner->StartSpawning();
    EXPECT_EQ(TakeRow().size(), 2u) << "without a wait";
    EXPECT_EQ(RowsOver(18).size(), 4u) << "0.9 s: rows at 0.2, 0.4, 0.6 and 0.8 s";

    engine::Time::timeScale(0);
    EXPECT_TRUE(RowsOver(20).empty()) << "a pause holds the rows";
    engine::Time::timeScale(1);

    spawner->gameObject()->SetActive(false);
    EXPECT_TRUE(RowsOver(20).empty());
    spawner->gameObject()->SetActive(true);
    EXPECT_TRUE(RowsOver(20).empty()) << "only the next dive starts it again";
    EXPECT_EQ(spawner->KoloPlaced(), 10);
}

TEST_F(UndergroundKoloSpawnerTest, RowsHoldTwoLanesAndTheLaneIsDecidedEveryFifthRowAndKeptBetweenDives) {
    engine::Random::InitState(17);
    spawner->StartSpawning();
    std::vector<std::multiset<int>> rows{TakeRow()};
    for (const auto& row : RowsOver(4 * 80)) rows.push_back(row);
    ASSERT_GE(rows.size(), 60u);
    int changes = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 2u) << "row " << i;
        EXPECT_NE(*rows[i].begin(), *rows[i].rbegin()) << "two different lanes in row " << i;
        if (CurrentLaneOf(rows[i]) == 0) {
            EXPECT_EQ(rows[i], (std::multiset<int>{0, 2})) << "row " << i;
        }
        if (i > 0 && CurrentLaneOf(rows[i]) != CurrentLaneOf(rows[i - 1])) {
            ++changes;
            EXPECT_EQ(i % 5, 0u) << "the lane changed after row " << i;
        }
    }
    EXPECT_GT(changes, 0);

    const int lane = spawner->currentLane;
    spawner->gameObject()->SetActive(false);
    spawner->gameObject()->SetActive(true);
    spawner->StartSpawning();
    const auto first = TakeRow();
    EXPECT_EQ(CurrentLaneOf(first), lane) << "the next dive goes on in the lane the last one left";
}

TEST_F(UndergroundKoloSpawnerTest, ALaneWithoutAnXLeavesItsKoloOutAndIsToldOnce) {
    spawner->laneX = {-27, 0};
    spawner->currentLane = 0;
    spawner->StartSpawning();
    EXPECT_EQ(TakeRow(), (std::multiset<int>{0}));
    RowsOver(4);
    EXPECT_EQ(log.Count("no x for lane 2"), 1);
}

}  // namespace
