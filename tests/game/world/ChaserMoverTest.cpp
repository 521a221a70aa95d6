#include "game/world/ChaserMover.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace {

class ChaserMoverTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.05);
        BeginBuild();
        chaser = Make("Farmer")->AddComponent<tovrin::ChaserMover>();
        EndBuild();
        Step();
    }
    tovrin::ChaserMover* chaser = nullptr;
};

TEST_F(ChaserMoverTest, TheCloseWindowLastsFiveSecondsAndIsNotLengthened) {
    EXPECT_FALSE(chaser->IsClose());
    const double start = engine::Time::time();
    chaser->BeginCloseWindow();
    EXPECT_TRUE(chaser->IsClose());
    while (engine::Time::time() < start + 3 - 1e-6) Step();
    chaser->BeginCloseWindow();
    while (engine::Time::time() < start + 4.9) Step();
    EXPECT_TRUE(chaser->IsClose());
    Step(4);
    EXPECT_FALSE(chaser->IsClose());
    chaser->BeginCloseWindow();
    EXPECT_TRUE(chaser->IsClose()) << "a new window after the last one closed";
}

}  // namespace
