/*
 * Checks how ground pieces are reused to make an endless track. In the first fixture, the runner
 * entering one piece sends the piece behind it to the far end of its row, and the entered piece
 * becomes the next to move; each row's mover holds that link. In the second, a terrain plane's
 * mover picks another plane at random and puts it beyond an anchor, once per visit. Colliders are
 * passed to the trigger methods by hand, so no test depends on physics, and the log is read for
 * warnings that must appear once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tags.h"
#include "game/world/Block.h"
#include "game/world/CurvedPlane.h"
#include "game/world/Plane.h"
#include "game/world/SideProp.h"
#include "game/world/TerrainMover.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;
using tovrin::RowPiece;

// One row of each kind under a world at (5, 2, 0): pieces of length 100 laid end to end from
// z 0, the first previous piece the one at z 0, and a runner's and a bone's collider to
// send in by hand.
class SceneryRecyclingTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        runManager = Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
        runner = Make("Tovrin")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        runner->gameObject()->tag(tovrin::tags::kTovrin);
        bone = Make("Bone")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        bone->gameObject()->tag(tovrin::tags::kThrowable);
        tiles = Row<tovrin::Plane, tovrin::PlaneMover>("Tiles", 3, &tovrin::PlaneMover::previousPlane);
        // Relies on the Row call just above, which stores the mover in tileMover as a side effect.
        tileMover->mNumberOfPlanes = 3;
        blocks = Row<tovrin::Block, tovrin::BlockMover>("Blocks", 5, &tovrin::BlockMover::previousBlock);
        props = Row<tovrin::SideProp, tovrin::SidePropMover>("Props", 10, &tovrin::SidePropMover::previousProp);
        EndBuild();
        Step();
    }

    // Builds a row object, its mover and its pieces, and links the first piece as the mover's
    // previous one. The member pointer names the field to fill, since each mover type calls it
    // something else.
    template <class Piece, class RowMover>
    std::vector<RowPiece*> Row(const std::string& name, int count, engine::Ref<Piece> RowMover::*previous) {
        GameObject* row = Make(name);
        row->transform()->position({5, 2, 0});
        auto* mover = row->AddComponent<RowMover>();
        // Has to be decided at compile time: for the other mover types this assignment would not
        // compile.
        if constexpr (std::is_same_v<RowMover, tovrin::PlaneMover>) tileMover = mover;
        std::vector<RowPiece*> out;
        for (int i = 0; i < count; ++i) {
            GameObject* go = Make(name + std::to_string(i), row);
            go->transform()->localPosition({0, 0, 100.0f * static_cast<float>(i)});
            // The trigger box is as long as the piece, 100, so neighbouring zones meet without a
            // gap.
            go->AddComponent<engine::BoxCollider>(Vector3{10, 1, 100})->isTrigger(true);
            auto* piece = go->AddComponent<Piece>();
            piece->length = 100;
            out.push_back(piece);
        }
        // The cast back to the concrete type is valid because the loop above put nothing but Piece
        // objects into the list.
        mover->*previous = static_cast<Piece*>(out.front());
        return out;
    }

    static float LocalZ(const RowPiece* p) { return p->transform()->localPosition().z; }
    void Enter(RowPiece* piece, Collider* who = nullptr) { piece->OnTriggerEnter(who ? *who : *runner); }

    tovrin_test::TestRunManager* runManager = nullptr;
    Collider* runner = nullptr;
    Collider* bone = nullptr;
    tovrin::PlaneMover* tileMover = nullptr;

public:
    // Public because the table of rows forms &SceneryRecyclingTest::tiles inside a test class
    // derived from this one, and C++ refuses that for a protected member named through its base.
    std::vector<RowPiece*> tiles, blocks, props;
};

TEST_F(SceneryRecyclingTest, EnteringATileMovesTheTileBehindToTheEndOfTheRowOncePerPlacement) {
    // Tiles stand at 0, 100 and 200. Entering the one at 100 sends the tile behind to 100 + 2 x
    // 100 = 300, the first free place after the row.
    Enter(tiles[1]);
    EXPECT_EQ(LocalZ(tiles[0]), 300);
    EXPECT_EQ(tiles[1]->recycledAtZ, 100);

    Enter(tiles[1]);
    Enter(tiles[1]);
    EXPECT_EQ(LocalZ(tiles[0]), 300) << "the same placement reports once";
    EXPECT_EQ(LocalZ(tiles[2]), 200);

    // The link has moved on with the last entry, so tile 1 now counts as the piece behind and goes
    // to 200 + 200 = 400. Tile 0, waiting at 300, then sends tile 2 to 500.
    Enter(tiles[2]);
    EXPECT_EQ(LocalZ(tiles[1]), 400);
    Enter(tiles[0]);
    EXPECT_EQ(LocalZ(tiles[2]), 500) << "a moved tile reports again at its new place";
}

TEST_F(SceneryRecyclingTest, AColliderOtherThanTheRunnerChangesNothing) {
    for (auto* row : {&tiles, &blocks, &props}) {
        RowPiece* entered = (*row)[1];
        Enter(entered, bone);
        // Neither field may change, so the collider has to be judged before anything is written. A
        // depth recorded here would wrongly mark the placement as already reported.
        EXPECT_EQ(entered->entryZ, 0) << "not even the entry depth";
        EXPECT_EQ(entered->recycledAtZ, -107576);
        EXPECT_EQ(LocalZ((*row)[0]), 0);
    }
}

// The ahead distance per row, in lengths of the entered piece, and whether the run's end stops it.
struct RowCase {
    const char* row;
    std::vector<RowPiece*> SceneryRecyclingTest::*pieces;
    float ahead;
    bool stopsAtRunEnd;
};

TEST_F(SceneryRecyclingTest, EachRowMovesItsPieceItsOwnDistanceAheadAndOnlyTilesStopAtTheRunEnd) {
    // Each distance is the row's piece count less one: 2 for three tiles, 4 for five blocks, 9 for
    // ten props. That puts the moved piece directly behind the last one.
    const RowCase cases[] = {
        {"tiles", &SceneryRecyclingTest::tiles, 2, true},
        {"blocks", &SceneryRecyclingTest::blocks, 4, false},
        {"props", &SceneryRecyclingTest::props, 9, false},
    };
    for (const RowCase& c : cases) {
        std::vector<RowPiece*>& row = this->*c.pieces;
        // The entered piece stands off the row's line; the moved one takes its x and y.
        row[1]->transform()->localPosition({7, 3, 100});
        Enter(row[1]);
        // World position is read here, so the row's own offset of (5, 2) is added to the entered
        // piece's local (7, 3).
        const Vector3 moved = row[0]->transform()->position();
        EXPECT_EQ(moved.x, 5 + 7) << c.row;
        EXPECT_EQ(moved.y, 2 + 3) << c.row;
        EXPECT_EQ(LocalZ(row[0]), 100 + 100 * c.ahead) << c.row;
    }

    runManager->CompleteLevel();
    for (const RowCase& c : cases) {
        std::vector<RowPiece*>& row = this->*c.pieces;
        Enter(row[2]);
        // Piece 1 is next in each row and starts at 100. After the run's end the tile stays there,
        // while the block goes to 200 + 400 = 600 and the prop to 200 + 900 = 1100.
        const float expected = c.stopsAtRunEnd ? 100 : 200 + 100 * c.ahead;
        EXPECT_EQ(LocalZ(row[1]), expected) << c.row << " after the run ended";
    }
}

TEST_F(SceneryRecyclingTest, AMissingPreviousPieceIsToldOnceAndTheRowGoesOn) {
    tileMover->previousPlane = nullptr;
    Enter(tiles[1]);
    Enter(tiles[1]);
    EXPECT_EQ(LocalZ(tiles[0]), 0);
    EXPECT_EQ(log.Count("no previous piece"), 1);
    // Nothing could move on the first entry, but tile 1 still took over the link. Entering tile 2
    // therefore sends it to 200 + 200 = 400, and the row has mended itself.
    Enter(tiles[2]);
    EXPECT_EQ(LocalZ(tiles[1]), 400) << "the entered tile became the next to move";
}

// Terrain planes under a world at (5, 2, 0); the anchor stands at z 1000.
class TerrainMoverTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        runner = Make("Tovrin")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        runner->gameObject()->tag(tovrin::tags::kTovrin);
        GameObject* world = Make("World");
        world->transform()->position({5, 2, 0});
        own = Plane<tovrin::Plane>("Own", world, {0, 0, 0});
        other = Plane<tovrin::Plane>("Other", world, {40, 6, 200});
        curved = Plane<tovrin::CurvedPlane>("Curved", world, {-40, 8, 400});
        mover = own->gameObject()->AddComponent<tovrin::TerrainMover>();
        // The mover sits on its own plane and must know it, because the same plane is also in the
        // list it draws from.
        mover->ownPlane = own->gameObject();
        GameObject* anchor = Make("Anchor", world);
        anchor->transform()->localPosition({0, 0, 1000});
        mover->anchor = anchor;
        mover->planes = {own, other};
        mover->curvedPlanes = {curved};
        EndBuild();
        Step();
    }

    template <class P>
    P* Plane(const char* name, GameObject* parent, const Vector3& at) {
        GameObject* go = Make(name, parent);
        go->transform()->localPosition(at);
        auto* p = go->AddComponent<P>();
        p->length = 150;
        return p;
    }

    // A seed whose next draws begin as `wanted` says, so a case reaches the draw it needs.
    static void SeedSoThat(const std::function<bool()>& wanted) {
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (!wanted()) continue;
            engine::Random::InitState(seed);
            return;
        }
    }

    Collider* runner = nullptr;
    tovrin::Plane* own = nullptr;
    tovrin::Plane* other = nullptr;
    tovrin::CurvedPlane* curved = nullptr;
    tovrin::TerrainMover* mover = nullptr;
};

TEST_F(TerrainMoverTest, ADrawOf578TakesTheCurvedPlanesAnyOtherDrawThePlanes) {
    SeedSoThat([] { return engine::Random::Range(0, 1000) == 578; });
    EXPECT_EQ(mover->PickRandomPlane(), curved);
    // The draws must come in the mover's order: first the one that chooses the list, then the
    // index within it. Index 1 in {own, other} is the other plane.
    SeedSoThat([] { return engine::Random::Range(0, 1000) != 578 && engine::Random::Range(0, 2) == 1; });
    EXPECT_EQ(mover->PickRandomPlane(), other);
}

TEST_F(TerrainMoverTest, EachVisitMovesOneOtherPlaneAheadOfTheAnchorKeepingItsXAndY) {
    // A fixed seed makes the picks the same on each run.
    engine::Random::InitState(3);
    mover->OnTriggerEnter(*runner);
    mover->OnTriggerEnter(*runner);
    Vector3 p = other->transform()->position();
    // x and y are the world's offset plus the plane's own, 5 + 40 and 2 + 6; z is the anchor's
    // 1000 plus the length of 150.
    EXPECT_EQ(p, (Vector3{45, 8, 1150}));
    EXPECT_TRUE(mover->hasMoved);
    EXPECT_EQ(own->transform()->position(), (Vector3{5, 2, 0})) << "the own plane is never picked";

    // Moved back by hand so that another move would show. hasMoved blocks it until the runner has
    // left.
    other->transform()->localPosition({40, 6, 0});
    mover->OnTriggerEnter(*runner);
    EXPECT_EQ(other->transform()->position().z, 0) << "one move per visit";
    mover->OnTriggerExit(*runner);
    mover->OnTriggerEnter(*runner);
    EXPECT_EQ(other->transform()->position().z, 1150) << "a new visit moves again";
}

TEST_F(TerrainMoverTest, AListWithNothingButTheOwnPlaneSkipsTheMove) {
    mover->planes = {own};
    mover->curvedPlanes = {};
    // Runs through 49 seeds so that the result doesn't hang on one lucky draw. hasMoved stays
    // false, so each entry tries again, yet the warning must be logged once in all.
    for (uint32_t seed = 1; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        mover->OnTriggerEnter(*runner);
        EXPECT_FALSE(mover->hasMoved);
    }
    EXPECT_EQ(own->transform()->position(), (Vector3{5, 2, 0}));
    EXPECT_EQ(log.Count("holds no plane but its own"), 1);
}

}  // namespace
