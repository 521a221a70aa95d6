/*
 * Drives the obstacle spawner through a scene fixture and checks what it leaves on the track. The
 * first groups call FillRow, PlaceObstacle and LayWave directly and compare the result with tables
 * of rows, unlocks and waits. The wave routine tests start and end runs through the manager and
 * step time across the moments a wave falls due. The gap filler tests let the end-of-wave marker
 * arrive, then read and put back what each step laid, so that the next reading holds that step
 * alone. Random choices are checked either by repeating until the outcomes turn up or by replaying
 * the generator's draws.
 */
#include "game/track/ObstacleSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/core/Tags.h"
#include "game/player/LaneLayout.h"
#include "tests/game/track/SpawnerScene.h"

namespace {

using engine::Vector3;
using tovrin::Obstacle;
using track_test::Laid;
using track_test::ObstacleKind;

constexpr float kLeft = tovrin::LaneLayout::LaneX(tovrin::LaneLayout::kLeftLane);
constexpr float kRight = tovrin::LaneLayout::LaneX(tovrin::LaneLayout::kRightLane);
// Distance from the track's centre at which a two-lane obstacle stands: at -kHalf it covers the
// left and middle lanes, at +kHalf the middle and right ones.
constexpr float kHalf = 12.5f;
// Difficulty at which the pools choose between kinds uniformly.
constexpr int kEvenKinds = 25;

// ---------------------------------------------------------------------------------------
// Filling one row: what may stand together in a row, by span and placement flags.

// A row as the sorted (kind, x) pairs of what was laid in it.
using Row = std::vector<std::pair<int, float>>;

struct RowCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Order matters: a kind's index here is the number that the rows in allowed use for it.
    std::vector<ObstacleKind> kinds;
    // The complete set of outcomes, without duplicates. A row missing here fails the test when it
    // is drawn, and a row that cannot occur fails the count at the end.
    std::vector<Row> allowed;
};

// GoogleTest prints a parameter through this operator in failure messages. Without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const RowCase& c) { return os << c.name; }

// After the span, the first flag asks for room, so a lane must stay free beside the obstacle, and
// the second keeps it to the outer lanes. Flags left out are treated as off by the cases below.
const ObstacleKind kOne{Obstacle::ONE};
const ObstacleKind kOneRoomy{Obstacle::ONE, true};
const ObstacleKind kOneSide{Obstacle::ONE, false, true};
const ObstacleKind kTwo{Obstacle::TWO};
const ObstacleKind kTwoRoomy{Obstacle::TWO, true};
const ObstacleKind kFull{Obstacle::FULL};
const ObstacleKind kFullSide{Obstacle::FULL, false, true};
const ObstacleKind kEmpty{Obstacle::EMPTY};

// Sorted by x, left to right, because rows are compared element by element after sorting.
const Row kThreeOnes{{0, kLeft}, {0, 0}, {0, kRight}};

// Each pair is (index into kinds, x), and each row must be written in sorted order: kind first,
// then x. So {0, kRight} stands before {1, -kHalf} although it lies further right. With {kOne,
// kFull}, a one-lane first draw leads to three of kind 0, while a full-span first draw gives the
// single pair {1, 0}. The last case allows one empty row, which is not the same as allowing no
// rows: the empty row is seen, so both counts are 1.
const RowCase kRowCases[] = {
    {"OneLaneObstaclesFillAllThreeLanes", {kOne}, {kThreeOnes}},
    {"FullSpanTakesTheWholeRow", {kFull}, {{{0, 0}}}},
    {"FullSpanOnlyIntoAnEmptyRow", {kOne, kFull}, {kThreeOnes, {{1, 0}}}},
    {"NeedsRoomLeavesALaneFree", {kOneRoomy}, {{{0, kLeft}, {0, 0}}, {{0, kLeft}, {0, kRight}}, {{0, 0}, {0, kRight}}}},
    {"RoomyTwoLaneNeedsAllThreeLanes",
     {kOneRoomy, kTwoRoomy},
     {{{1, -kHalf}},
      {{1, kHalf}},
      {{0, kLeft}, {0, 0}},
      {{0, kLeft}, {0, kRight}},
      {{0, 0}, {0, kRight}}}},
    {"TwoLaneFitsTheMiddleAndOneOuterLaneNeverBothOuter",
     {kOneRoomy, kTwo},
     {{{1, -kHalf}},
      {{1, kHalf}},
      {{0, kLeft}, {0, 0}},
      {{0, kLeft}, {0, kRight}},
      {{0, 0}, {0, kRight}},
      {{0, kLeft}, {1, kHalf}},
      {{0, kRight}, {1, -kHalf}}}},
    {"SideOnlyKeepsToTheOuterLanes", {kOneSide}, {{{0, kLeft}, {0, kRight}}}},
    {"SideOnlyDrawLeavesTheMiddleEmptyEvenWhenItDoesNotFit",
     {kFullSide, kOne},
     {{{1, kLeft}, {1, 0}, {1, kRight}}, {{1, kLeft}, {1, kRight}}}},
    {"EmptySpanIsNeverLaid", {kEmpty}, {{}}},
};

class RowFillingTest : public track_test::SpawnerScene, public testing::WithParamInterface<RowCase> {};

// Checks both directions: the assertion in the loop rejects a row outside the table, and the final
// count demands that the whole table was reached.
TEST_P(RowFillingTest, RowsHoldOnlyWhatFitsAndEveryFittingMixTurnsUp) {
    const RowCase& c = GetParam();
    Build(c.kinds);
    std::set<Row> seen;
    // Rows are drawn at random, so there must be enough of them for the rarer mixes to turn up as
    // well. Lowering the count could make the final check fail by chance.
    for (int row = 0; row < 300; ++row) {
        spawner->FillRow(kEvenKinds, 0);
        Row laid;
        for (const Laid& l : Active()) laid.emplace_back(l.kind, l.x);
        // The order in which obstacles are reported says nothing about the mix, so sorting gives
        // equal mixes equal vectors for both the search and the set.
        std::sort(laid.begin(), laid.end());
        ASSERT_NE(std::find(c.allowed.begin(), c.allowed.end(), laid), c.allowed.end())
            << "row " << row << " holds a mix that cannot fit";
        seen.insert(laid);
        // Puts the row back, so that the next Active() reports only the row laid after it.
        ClearTrack();
    }
    // Comparing sizes is enough here: each row in seen was already found in allowed, so equal
    // sizes mean that none of the allowed rows is missing.
    EXPECT_EQ(seen.size(), c.allowed.size()) << "some fitting mix never came up";
}

INSTANTIATE_TEST_SUITE_P(Spans, RowFillingTest, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

class SpawnerTest : public track_test::SpawnerScene {};

// An empty-span kind is handed out but never fits, so only the limit on draws ends the row. The
// sum of the pool's marks counts the hand-outs: 32 after one call, 64 after two. The limit
// therefore applies per row, while the log message appears once over both calls.
TEST_F(SpawnerTest, ARowThatCannotBeFilledEndsAfterThirtyTwoDrawsAndSaysSoOnce) {
    Build({kEmpty});
    spawner->FillRow(1, 0);
    const auto& marks = pooler->obstaclePools()[0].marks;
    EXPECT_EQ(std::accumulate(marks.begin(), marks.end(), 0), 32) << "one hand-out per draw";
    spawner->FillRow(1, 0);
    EXPECT_EQ(std::accumulate(marks.begin(), marks.end(), 0), 64);
    EXPECT_EQ(log.Count("no obstacle fitted"), 1);
}

// The marker is what later ends the wave and starts the gap filler, so it must be set out even
// when no obstacle was laid.
TEST_F(SpawnerTest, ALevelWithoutObstacleTemplatesStillEndsItsWaveWithTheMarker) {
    Build({});
    manager->difficulty = 10;
    spawner->spawningEnabled = true;
    spawner->LayWave();
    spawner->LayWave();
    EXPECT_EQ(spawner->placedObstacles(), 0);
    EXPECT_EQ(log.Count("no obstacle templates"), 1) << "the pools say it once";
    EXPECT_TRUE(marker->activeSelf());
}

// Mirroring flips the sign of the x scale only; the 2 and 3 on the other axes must survive. The
// scale has to be set in both directions, because a pooled obstacle still carries the sign from
// its previous use. A side-only one at kLeft that arrives with -1 must leave with 1.
TEST_F(SpawnerTest, PlacedObstaclesStandOnTheSpawnLineAndSideOnlyOnesMirrorExactlyRightOfTen) {
    struct Case {
        bool sideOnly;
        float x;
        float scaleBefore;
        float scaleAfter;
    };
    const Case cases[] = {
        {true, kRight, 1, -1},  // the right lane shows it mirrored
        {true, kRight, -1, -1}, // a reused, already mirrored one stays mirrored
        {true, 10, 1, 1},       // 10 itself is not beyond
        {true, kLeft, -1, 1},   // a reused one mirrored before is plain on the left
        {false, kRight, 1, 1},  // only side-only obstacles mirror
    };
    Build({kOne});
    for (const Case& c : cases) {
        Obstacle* o = pooler->GetObstacle(1);
        ASSERT_NE(o, nullptr);
        o->sideOnly = c.sideOnly;
        o->transform()->localScale({c.scaleBefore, 2, 3});
        spawner->PlaceObstacle(*o, c.x, 100);
        EXPECT_TRUE(o->gameObject()->activeSelf());
        EXPECT_EQ(o->transform()->position(), (Vector3{c.x, 0, kSpawnZ + 100}));
        EXPECT_EQ(o->transform()->localScale(), (Vector3{c.scaleAfter, 2, 3}))
            << "side-only " << c.sideOnly << " at x " << c.x << " from scale " << c.scaleBefore;
        // Returns the obstacle to the pool for the next case, which is also how a reused instance
        // comes to be placed again.
        o->gameObject()->SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------
// Wave arithmetic: rows per difficulty, unlocks, the rounded-up wait.

struct RowsCase {
    int level;
    int rows;
};

std::ostream& operator<<(std::ostream& os, const RowsCase& c) { return os << "level " << c.level; }

class WaveRowsTest : public track_test::SpawnerScene, public testing::WithParamInterface<RowsCase> {};

// The expected rows are (level + 1) / 2 in whole numbers, held between 1 and 8. Level 3 gives 2,
// level 15 gives 8, and level 17 would give 9 but stays at 8. Rows lie 50 apart and the marker 80
// beyond the last one, so at level 3 the second row is at kSpawnZ + 50 and the marker at kSpawnZ +
// 130.
TEST_P(WaveRowsTest, RowsGrowWithEveryOtherLevelUpToEightThenTheMarkerFollows) {
    const RowsCase c = GetParam();
    Build({kOne});
    manager->difficulty = c.level;
    spawner->spawningEnabled = true;
    spawner->LayWave();
    // The three obstacles of a row share one z, so the set's size is the number of rows.
    std::set<float> rowZ;
    for (const Laid& l : Active()) rowZ.insert(l.z);
    ASSERT_EQ(static_cast<int>(rowZ.size()), c.rows);
    EXPECT_EQ(*rowZ.begin(), kSpawnZ) << "row 0 lies on the spawn line";
    EXPECT_EQ(*rowZ.rbegin(), kSpawnZ + static_cast<float>(c.rows - 1) * 50);
    EXPECT_EQ(spawner->placedObstacles(), 3 * c.rows);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->position(), (Vector3{0, 0, kSpawnZ + static_cast<float>(c.rows - 1) * 50 + 80}));
}

INSTANTIATE_TEST_SUITE_P(Levels, WaveRowsTest,
                         testing::Values(RowsCase{1, 1}, RowsCase{2, 1}, RowsCase{3, 2}, RowsCase{4, 2},
                                         RowsCase{15, 8}, RowsCase{16, 8}, RowsCase{17, 8}, RowsCase{60, 8},
                                         // A level below 1 still lays one row, so the marker
                                         // never lands behind the spawn line.
                                         RowsCase{0, 1}, RowsCase{-3, 1}));

struct UnlockCase {
    int level;
    bool randomKolo;
    bool special;
    int chance;
};

std::ostream& operator<<(std::ostream& os, const UnlockCase& c) { return os << "level " << c.level; }

class UnlockTest : public track_test::SpawnerScene, public testing::WithParamInterface<UnlockCase> {};

// The levels in the table stand in pairs on either side of each threshold: 4 and 5, 39 and 40, 74
// and 75.
TEST_P(UnlockTest, RandomKoloTheSpecialObstacleAndTheHigherKoloChanceUnlockForGood) {
    const UnlockCase c = GetParam();
    Build({kOne});
    spawner->spawningEnabled = true;
    manager->difficulty = c.level;
    spawner->LayWave();
    // The second wave at level 1 shows that an unlock is kept: the values read afterwards must
    // still be those earned at c.level.
    manager->difficulty = 1;
    spawner->LayWave();
    EXPECT_EQ(spawner->randomKoloEnabled, c.randomKolo);
    EXPECT_EQ(spawner->specialObstacleEnabled, c.special);
    EXPECT_EQ(spawner->koloChancePercent, c.chance);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockTest,
                         testing::Values(UnlockCase{4, false, false, 1}, UnlockCase{5, true, false, 1},
                                         UnlockCase{39, true, false, 1}, UnlockCase{40, true, true, 1},
                                         UnlockCase{74, true, true, 1}, UnlockCase{75, true, true, 2}));

// Settings for one LayWave call, followed by the two results expected from it: the wait and the
// extra gap left for the next wave.
struct WaitCase {
    int level;
    float spacingPerSpeed;
    float baseSpacing;
    float extraGapBefore;
    float speed;
    int wait;
    float extraGapAfter;
};

std::ostream& operator<<(std::ostream& os, const WaitCase& c) {
    return os << "level " << c.level << " speed " << c.speed << " gap " << c.extraGapBefore;
}

class WaveWaitTest : public track_test::SpawnerScene, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaveWaitTest, TheWaitCoversTheWaveAndItsGapRoundedUpToWholeSeconds) {
    const WaitCase c = GetParam();
    Build({kOne});
    manager->difficulty = c.level;
    manager->runSpeed = c.speed;
    spawner->spacingPerSpeed = c.spacingPerSpeed;
    spawner->baseSpacing = c.baseSpacing;
    spawner->extraGap = c.extraGapBefore;
    spawner->spawningEnabled = true;
    spawner->LayWave();
    EXPECT_EQ(spawner->waveWaitSeconds, c.wait);
    EXPECT_EQ(spawner->extraGap, c.extraGapAfter);
    EXPECT_EQ(spawner->rowSpacing, c.spacingPerSpeed * c.speed + c.baseSpacing);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, WaveWaitTest,
    testing::Values(WaitCase{3, 0, 50, 0, 40, 3, 10},           // (100 + 10) / 40 = 2.75
                    WaitCase{1, 0, 30, 10, 50, 1, 20},          // exactly 1: no rounding up
                    WaitCase{16, 1.5f, 10, 990, 20, 66, 1000},  // faster runs space rows wider
                    WaitCase{1, 0, 50, 995, 40, 27, 1005},      // the last step passes 1000
                    WaitCase{1, 0, 50, 1005, 40, 27, 1005}));   // and then it stays

// Starting from 0, a hundred steps of 10 land exactly on 1000, and the next wave must not add
// another. The cases that start at 995 pass over the limit instead of meeting it.
TEST_F(SpawnerTest, TheExtraGapReachesExactlyAThousandAfterAHundredWaves) {
    Build({kOne});
    spawner->spawningEnabled = true;
    for (int wave = 0; wave < 100; ++wave) {
        spawner->LayWave();
        ClearTrack();
    }
    EXPECT_EQ(spawner->extraGap, 1000);
    spawner->LayWave();
    EXPECT_EQ(spawner->extraGap, 1000);
}

struct SpeedCase {
    const char* name;
    float speed;
    bool lays;
    int wait;
};

std::ostream& operator<<(std::ostream& os, const SpeedCase& c) { return os << c.name; }

// Covers speeds that cannot be divided by, and speeds so small that the quotient leaves the useful
// range.
class StandingRunTest : public track_test::SpawnerScene, public testing::WithParamInterface<SpeedCase> {};

TEST_P(StandingRunTest, AStandingRunGetsNoWaveAndAnyWaitStaysAWholeNumberOfSeconds) {
    const SpeedCase c = GetParam();
    Build({kOne});
    // Beyond the thresholds for all the unlocks, so a flag that is still off afterwards can only
    // mean that no wave was laid.
    manager->difficulty = 80;
    manager->runSpeed = c.speed;
    // A recognisable earlier wait: finding 7 again shows that LayWave left the field alone.
    spawner->waveWaitSeconds = 7;
    spawner->spawningEnabled = true;
    spawner->LayWave();
    EXPECT_EQ(spawner->placedObstacles() > 0, c.lays);
    EXPECT_EQ(spawner->waveWaitSeconds, c.wait);
    if (!c.lays) {
        EXPECT_EQ(spawner->extraGap, 0) << "no wave, no wider gap";
        EXPECT_FALSE(spawner->randomKoloEnabled) << "unlocks come with a laid wave";
        EXPECT_FALSE(marker->activeSelf());
    }
}

// Level 80 lays 8 rows, so the distance is 8 x 50 + 10 = 410. At 1e-30 the quotient is about 4e32,
// still a finite float, and is cut to 3600. At 1e-38 it would be about 4e40, more than a float can
// hold, so the previous wait of 7 stays. NaN fails every ordered comparison, so it needs its own
// case beside zero and negative speeds.
INSTANTIATE_TEST_SUITE_P(
    Speeds, StandingRunTest,
    testing::Values(SpeedCase{"Stopped", 0, false, 7}, SpeedCase{"Backwards", -5, false, 7},
                    SpeedCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), false, 7},
                    SpeedCase{"CrawlingIsCappedAtAnHour", 1e-30f, true, 3600},
                    SpeedCase{"SoSlowTheWaitOverflowsKeepsTheLastOne", 1e-38f, true, 7}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The wave routine over a run.

class WaveRoutineTest : public track_test::SpawnerScene {
protected:
    void SetUp() override {
        Build({kOne});
        manager->difficulty = 3;  // 2 rows of 3
        manager->runSpeed = 40;   // (2 x 50 + 10) / 40 -> 3 s between waves
    }
};

TEST_F(WaveRoutineTest, TheFirstWaveComesAfterTheSceneWaitAndTheNextAfterTheComputedOne) {
    manager->NotifyRunStarted();
    EXPECT_TRUE(spawner->spawningEnabled);
    StepSeconds(1.9);
    EXPECT_EQ(spawner->placedObstacles(), 0);
    EXPECT_FALSE(spawner->waveRunning);
    StepSeconds(0.2);
    EXPECT_EQ(spawner->placedObstacles(), 6);
    EXPECT_TRUE(spawner->waveRunning);
    EXPECT_EQ(spawner->waveWaitSeconds, 3);
    StepSeconds(2.8);
    EXPECT_EQ(spawner->placedObstacles(), 6);
    StepSeconds(0.2);
    EXPECT_EQ(spawner->placedObstacles(), 12);
}

// Cycles fall at 2, 4 and 6 s. With laying off no new wait is computed, so the 2 s wait keeps
// repeating.
TEST_F(WaveRoutineTest, WithLayingOffCyclesStillMarkTheWaveAndKeepTheirWait) {
    manager->NotifyRunStarted();
    spawner->DisableSpawning();
    StepSeconds(2.1);
    EXPECT_TRUE(spawner->waveRunning) << "the cycle marks the wave even when it lays nothing";
    EXPECT_EQ(spawner->placedObstacles(), 0);
    // Cleared by hand, since no marker arrives here. Otherwise the flag would still be set from
    // the first cycle and the next check would prove nothing.
    spawner->waveRunning = false;
    StepSeconds(2.0);
    EXPECT_TRUE(spawner->waveRunning) << "the next cycle follows the previous 2 s wait";
    spawner->EnableSpawning();
    // One row instead of the two from SetUp, so 3 obstacles rather than 6 show that the level is
    // read when the wave is laid.
    manager->difficulty = 1;
    StepSeconds(2.0);
    EXPECT_EQ(spawner->placedObstacles(), 3) << "laid at the difficulty of that moment";
}

// The first routine would lay at 2 s. The restart at 1 s moves that to 3 s, so nothing may stand
// at 2.5 s and exactly one wave at 3.1 s. Two routines left running would give 12 obstacles.
TEST_F(WaveRoutineTest, ASecondRunStartWithoutARunEndRestartsTheOneWaveRoutine) {
    manager->NotifyRunStarted();
    // Keeps hold of the first routine, since waveRoutine() is asked again only after the restart
    // would have replaced it.
    const engine::RoutineHandle first = spawner->waveRoutine();
    StepSeconds(1.0);
    manager->NotifyRunStarted();
    EXPECT_FALSE(first.IsRunning());
    StepSeconds(1.5);
    EXPECT_EQ(spawner->placedObstacles(), 0) << "the first routine's wait was given up";
    StepSeconds(0.6);
    EXPECT_EQ(spawner->placedObstacles(), 6) << "one wave, not two";
}

// Ending a run stops the routine but does not reset the computed wait, so the next run opens with
// 3 s and not with the scene's 2 s.
TEST_F(WaveRoutineTest, TheRunEndStopsLayingUntilTheNextRunStarts) {
    manager->NotifyRunStarted();
    StepSeconds(2.1);
    ASSERT_EQ(spawner->placedObstacles(), 6);
    manager->NotifyRunEnded();
    EXPECT_FALSE(spawner->spawningEnabled);
    EXPECT_FALSE(spawner->waveRoutine().IsRunning());
    StepSeconds(10);
    EXPECT_EQ(spawner->placedObstacles(), 6);
    manager->NotifyRunStarted();
    StepSeconds(3.1);  // the last computed wait, 3 s, now opens the run
    EXPECT_EQ(spawner->placedObstacles(), 12);
}

// An inactive spawner misses the start of the run, and activating it afterwards does not start the
// routine. It has to be active before the manager announces a run.
TEST_F(WaveRoutineTest, ARunStartWhileTheSpawnerIsInactiveIsNotMadeUpLater) {
    spawner->gameObject()->SetActive(false);
    manager->NotifyRunStarted();
    spawner->gameObject()->SetActive(true);
    StepSeconds(10);
    EXPECT_FALSE(spawner->spawningEnabled);
    EXPECT_EQ(spawner->placedObstacles(), 0);
}

// ---------------------------------------------------------------------------------------
// Placing between waves.

TEST_F(SpawnerTest, GapPlacementsStandAtTheirHeightsAndDistancesUnturnedAndActive) {
    Build({kOne});
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the spawner
        // comes in as an argument.
        bool (*place)(tovrin::ObstacleSpawner&, float);
        float x;
        Vector3 at;
    };
    const Case cases[] = {
        {"Kolo line", [](tovrin::ObstacleSpawner& s, float x) { return s.PlaceKoloLine(x); }, kRight,
         {kRight, 5, kSpawnZ - 40}},
        {"random Kolo", [](tovrin::ObstacleSpawner& s, float x) { return s.PlaceRandomKolo(x); }, kLeft,
         {kLeft, 10, kSpawnZ + 40}},
        {"prize box", [](tovrin::ObstacleSpawner& s, float x) { return s.PlacePrizeBox(x); }, 0,
         {0, 10, kSpawnZ + 60}},
    };
    // Fetched before anything is placed. The instances remain inactive, so the pools hand out the
    // same ones again to the placing calls below.
    const std::vector<engine::Ref<engine::Component>> firsts = {
        pooler->GetSpecialKolo(), pooler->GetKolo(), pooler->GetPrizeBox()};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_TRUE(c.place(*spawner, c.x)) << c.what;
        // Nothing else was active, so the first instance of the pool is the one placed.
        engine::Component* placed = firsts[i].get();
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(placed->gameObject()->activeSelf()) << c.what;
        EXPECT_EQ(placed->transform()->position(), c.at) << c.what;
        EXPECT_EQ(placed->transform()->rotation(), engine::Quaternion::identity()) << c.what;
    }
}

// The obstacle's own halfWidth sets its distance from the centre, so 30 allows x = -30 or x = 30.
// Being active counts as still on the track: a second call must return false and leave the
// position as it was.
TEST_F(SpawnerTest, TheSpecialObstacleGoesToEitherSideUnlessUnsetOrStillOnTheTrack) {
    Build({kOne});
    EXPECT_FALSE(spawner->PlaceSpecialObstacle()) << "the free run sets none";

    BeginBuild();
    auto* sideObject = Make("SpecialSide");
    sideObject->tag(tovrin::tags::kObstacle);
    // Starts out turned, so that the identity rotation checked below can only come from the
    // placing.
    sideObject->transform()->rotation(kTurned);
    auto* special = sideObject->AddComponent<Obstacle>();
    special->halfWidth = 30;
    EndBuild();
    // Must be inactive before the first placing, or the spawner would take it as already on the
    // track.
    sideObject->SetActive(false);
    spawner->SetSpecialObstacle(special);

    std::set<float> sides;
    // The side is drawn at random; forty placings make it very unlikely that one side is missing
    // at the end.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(spawner->PlaceSpecialObstacle());
        const Vector3 p = special->transform()->position();
        EXPECT_EQ(std::fabs(p.x), 30);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.z, kSpawnZ);
        EXPECT_EQ(special->transform()->rotation(), engine::Quaternion::identity());
        sides.insert(p.x);
        EXPECT_FALSE(spawner->PlaceSpecialObstacle()) << "still on the track: left where it is";
        EXPECT_EQ(special->transform()->position(), p);
        sideObject->SetActive(false);
    }
    EXPECT_EQ(sides.size(), 2u);
}

// The stranger carries the obstacle tag and a collider but is not the marker, so touching it must
// neither put it away nor end the wave.
TEST_F(SpawnerTest, OnlyTheEndOfWaveMarkerStartsTheGapFiller) {
    Build({kOne});
    spawner->randomKoloEnabled = true;
    spawner->koloChancePercent = 100;  // every step lays something
    spawner->waveRunning = true;

    BeginBuild();
    auto* stranger = Make("Stranger");
    stranger->tag(tovrin::tags::kObstacle);
    auto* strangerCollider = stranger->AddComponent<engine::BoxCollider>();
    EndBuild();
    spawner->OnTriggerEnter(*strangerCollider);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(spawner->waveRunning);

    MarkerArrives();
    EXPECT_FALSE(marker->activeSelf()) << "the marker goes back";
    EXPECT_FALSE(spawner->waveRunning);
    // Counts the instances in use. Slots are tested for null first, because a pool's list may hold
    // empty references.
    const auto active = [](const auto& pool) {
        return std::count_if(pool.instances.begin(), pool.instances.end(),
                             [](const auto& r) { return r && r->gameObject()->activeSelf(); });
    };
    // Both pools are added up because the lane's random choice decides whether the step lays a
    // Kolo line or a random Kolo; at 100 percent one of the two must appear.
    EXPECT_GT(active(pooler->specialKoloPool()) + active(pooler->koloPool()), 0)
        << "the first gap step lays at once";
}

// ---------------------------------------------------------------------------------------
// The gap filler.

class GapFillerTest : public track_test::SpawnerScene {
protected:
    // What one step laid, in hand-out order; everything is put back afterwards.
    struct StepLaid {
        // Two entries when the step laid a second line; the lane being served comes first.
        std::vector<float> lineX;
        std::vector<float> randomX;
        std::vector<Vector3> boxes;
        bool any() const { return !lineX.empty() || !randomX.empty() || !boxes.empty(); }
    };

    // A quarter is exact in binary, so four frames add up to precisely 1 s. With a length such as
    // 0.1 the sum would drift, and a step could fall one frame early or late.
    void SetUp() override {
        // Frames of a quarter second keep every step time exact.
        SetFrameLength(0.25);
        Build({kOne});
        manager->runSpeed = 10;  // 10 / (10 x 1): one step a second
    }

    // Passes on the position of each active instance, then deactivates it. With the pool empty
    // before a step, instances are handed out from the front again, which is why list order equals
    // laying order.
    template <class Pool, class F>
    static void TakeActive(const Pool& pool, F&& f) {
        for (const auto& ref : pool.instances) {
            if (!ref || !ref->gameObject()->activeSelf()) continue;
            f(ref->transform()->position());
            ref->gameObject()->SetActive(false);
        }
    }

    // Has to be called after each step that is to be judged alone; otherwise the next reading
    // would mix in what is still active.
    StepLaid Take() {
        StepLaid laid;
        TakeActive(pooler->specialKoloPool(), [&](Vector3 p) { laid.lineX.push_back(p.x); });
        TakeActive(pooler->koloPool(), [&](Vector3 p) { laid.randomX.push_back(p.x); });
        TakeActive(pooler->prizeBoxPool(), [&](Vector3 p) { laid.boxes.push_back(p); });
        return laid;
    }

    // Lets the filler see the next wave and end.
    void EndGap() {
        spawner->waveRunning = true;
        StepSeconds(1.0);
    }
};

// Twelve steps are three lanes of four: steps 0 to 3, 4 to 7 and 8 to 11. The expression min(s /
// 4, 2) * 4 finds the first step of a lane, so step 6 is compared with step 4 and step 11 with
// step 8.
TEST_F(GapFillerTest, EachLaneServesFourStepsInARandomOrderAndTheThirdStaysToTheEnd) {
    spawner->randomKoloEnabled = true;
    spawner->koloChancePercent = 100;  // a step without a Kolo line always lays a random Kolo
    std::set<std::vector<float>> orders;
    for (int gap = 0; gap < 40; ++gap) {
        spawner->prizeBoxPending = true;
        std::vector<StepLaid> steps;
        MarkerArrives();
        // The first step is laid on the marker's arrival, without a wait, so it is read before any
        // time passes.
        steps.push_back(Take());
        for (int s = 1; s < 12; ++s) {
            StepSeconds(1.0);
            steps.push_back(Take());
        }
        EndGap();
        EXPECT_FALSE(Take().any()) << "the step that sees the next wave lays no Kolo";

        std::vector<float> laneOf;
        int firstWithoutLine = -1;
        for (int s = 0; s < 12; ++s) {
            const StepLaid& l = steps[static_cast<std::size_t>(s)];
            // Also guards the front() calls below, which need at least one of the two lists to be
            // filled.
            ASSERT_TRUE(!l.lineX.empty() || !l.randomX.empty()) << "gap " << gap << " step " << s;
            laneOf.push_back(l.lineX.empty() ? l.randomX.front() : l.lineX.front());
            // Stays -1 when all three lanes chose Kolo lines. The prize box is then not laid and
            // must still be owed after the gap.
            if (l.lineX.empty() && firstWithoutLine < 0) firstWithoutLine = s;
            // A step keeps its lane's choices: the same kind of laying as the lane's first step.
            const StepLaid& first = steps[static_cast<std::size_t>(std::min(s / 4, 2) * 4)];
            EXPECT_EQ(l.lineX.size(), first.lineX.size()) << "gap " << gap << " step " << s;
            EXPECT_EQ(l.lineX, first.lineX);
            EXPECT_EQ(l.randomX, first.randomX);
        }
        for (int s = 0; s < 12; ++s) {
            EXPECT_EQ(laneOf[static_cast<std::size_t>(s)], laneOf[static_cast<std::size_t>(std::min(s / 4, 2) * 4)])
                << "the lane changes only at steps 4 and 8";
        }
        std::vector<float> order{laneOf[0], laneOf[4], laneOf[8]};
        std::vector<float> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<float>{kLeft, 0, kRight})) << "each lane once per gap";
        orders.insert(order);

        // The owed prize box comes once, at the first step without a Kolo line.
        int boxes = 0;
        for (int s = 0; s < 12; ++s) {
            const auto& b = steps[static_cast<std::size_t>(s)].boxes;
            boxes += static_cast<int>(b.size());
            if (!b.empty()) {
                EXPECT_EQ(s, firstWithoutLine);
                EXPECT_EQ(b.front(), (Vector3{laneOf[static_cast<std::size_t>(s)], 10, kSpawnZ + 60}));
            }
        }
        EXPECT_EQ(boxes, firstWithoutLine >= 0 ? 1 : 0);
        EXPECT_EQ(spawner->prizeBoxPending, firstWithoutLine < 0);
    }
    // Three lanes allow six orders. Asking for four of them in 40 gaps shows that the order varies
    // without depending on a rare one.
    EXPECT_GE(orders.size(), 4u) << "lane orders vary between gaps";
}

// Draws the filler's numbers in advance and rewinds the generator, so the filler must repeat them.
// This fixes the order of the draws as well as their meaning: a draw added, dropped or moved ahead
// of the lane would shift the values and break the comparison.
TEST_F(GapFillerTest, ALanePickDrawsItsThreeChoicesBeforeTheLane) {
    const float lanes[] = {kLeft, 0, kRight};
    for (int gap = 0; gap < 60; ++gap) {
        spawner->prizeBoxPending = true;
        const engine::RandomState before = engine::Random::GetState();
        // Draw includes its upper bound, as the three-lane index below relies on, so two of the
        // three values mean a Kolo line.
        const bool line = engine::Random::Draw(0, 2) != 0;
        const bool second = engine::Random::Draw(0, 1) == 0;
        // Drawn on every pick although it matters only in the middle lane; leaving it out for
        // outer lanes would shift the lane draw that follows.
        const bool onRight = engine::Random::Draw(0, 1) == 0;
        const float lane = lanes[engine::Random::Draw(0, 2)];
        // Rewinds to the state before the trial draws. Without this the filler would continue with
        // later numbers.
        engine::Random::SetState(before);

        MarkerArrives();
        const StepLaid laid = Take();
        if (line) {
            std::vector<float> expected{lane};
            // From an outer lane the second line goes to the opposite one, so kLeft gives kRight.
            // The middle has no opposite, so onRight picks the side.
            if (second) expected.push_back(lane != 0 ? -lane : (onRight ? kRight : kLeft));
            EXPECT_EQ(laid.lineX, expected) << "gap " << gap;
            EXPECT_TRUE(laid.boxes.empty()) << "a Kolo-line step keeps the prize box owed";
            EXPECT_TRUE(spawner->prizeBoxPending);
        } else {
            EXPECT_TRUE(laid.lineX.empty()) << "gap " << gap;
            ASSERT_EQ(laid.boxes.size(), 1u) << "gap " << gap;
            EXPECT_EQ(laid.boxes.front().x, lane);
            EXPECT_FALSE(spawner->prizeBoxPending);
        }
        // Ends this gap and clears the track, so that the next marker starts a new filler with a
        // new lane pick.
        EndGap();
        Take();
    }
}

// One in three of 300 gaps is 100 on average, with a standard deviation of about 8. The bounds of
// 70 and 130 lie more than three deviations away, so chance alone rarely fails the test.
TEST_F(GapFillerTest, TheNextWaveEndsTheFillerWithTheSpecialObstacleOneTimeInThree) {
    BeginBuild();
    auto* sideObject = Make("SpecialSide");
    auto* special = sideObject->AddComponent<Obstacle>();
    special->halfWidth = 30;
    EndBuild();
    sideObject->SetActive(false);
    spawner->SetSpecialObstacle(special);

    struct Case {
        bool enabled;
        bool alreadyOnTrack;
        int minPlaced;
        int maxPlaced;
    };
    const Case cases[] = {{true, false, 70, 130}, {false, false, 0, 0}, {true, true, 0, 0}};
    for (const Case& c : cases) {
        spawner->specialObstacleEnabled = c.enabled;
        sideObject->SetActive(c.alreadyOnTrack);
        // A position the spawner would not choose. In the case already on the track it is the only
        // evidence, because the object is active whether or not it was placed again.
        special->transform()->position({1, 2, 3});
        int placed = 0;
        for (int gap = 0; gap < 300; ++gap) {
            MarkerArrives();
            Take();
            EndGap();
            if (!c.alreadyOnTrack && sideObject->activeSelf()) {
                ++placed;
                // Takes it off the track, since an active one would block the placing in the
                // following gaps.
                sideObject->SetActive(false);
            }
            if (c.alreadyOnTrack && !(special->transform()->position() == Vector3{1, 2, 3})) ++placed;
        }
        EXPECT_GE(placed, c.minPlaced) << "enabled " << c.enabled << " on track " << c.alreadyOnTrack;
        EXPECT_LE(placed, c.maxPlaced) << "enabled " << c.enabled << " on track " << c.alreadyOnTrack;
    }
}

// The step time is 10 / (speed x scale), which gives no usable wait for zero, negative or NaN
// factors. The filler must then stay alive and try again on the next frame, so that a run that
// picks up speed gets its first step one frame later.
TEST_F(GapFillerTest, AStandingRunPlacesNothingAndLooksAgainEveryFrame) {
    spawner->randomKoloEnabled = true;
    spawner->koloChancePercent = 100;
    struct Case {
        const char* name;
        float speed;
        float scale;
    };
    const Case cases[] = {{"stopped", 0, 1},
                          {"no speed scale", 10, 0},
                          {"backwards", -10, 1},
                          {"not a number", std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const Case& c : cases) {
        manager->runSpeed = c.speed;
        spawner->fillerSpeedScale = c.scale;
        MarkerArrives();
        // Five frames make 1.25 s, longer than a normal step, so an empty track shows that the
        // filler is holding back and not just waiting.
        Step(5);
        EXPECT_FALSE(Take().any()) << c.name;
        manager->runSpeed = 10;
        spawner->fillerSpeedScale = 1;
        Step();
        EXPECT_TRUE(Take().any()) << c.name << ": the first step follows the next frame";
        StepSeconds(0.75);
        EXPECT_FALSE(Take().any()) << c.name;
        StepSeconds(0.25);
        EXPECT_TRUE(Take().any()) << c.name << ": then one step a second";
        EndGap();
        Take();
    }
}

// Steps fall at 0, 1 and 1.5 s: the speed is read when a wait begins, so a change takes effect
// from the following wait.
TEST_F(GapFillerTest, AFasterRunShortensTheNextStepAtOnce) {
    spawner->randomKoloEnabled = true;
    spawner->koloChancePercent = 100;
    MarkerArrives();
    ASSERT_TRUE(Take().any());
    manager->runSpeed = 20;  // the wait already begun stays 1 s; the next step works out 0.5 s
    StepSeconds(0.75);
    EXPECT_FALSE(Take().any());
    StepSeconds(0.25);
    EXPECT_TRUE(Take().any());
    StepSeconds(0.25);
    EXPECT_FALSE(Take().any());
    StepSeconds(0.25);
    EXPECT_TRUE(Take().any()) << "10 / (20 x 1) = 0.5 s";
}

}  // namespace
