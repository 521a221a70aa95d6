#include "game/world/UndergroundKoloSpawner.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class UndergroundKoloSpawnerTest : public tovrin_test::SceneFixture {};

TEST_F(UndergroundKoloSpawnerTest, LaysRowsUntilItsObjectIsDeactivated) {
    SetFrameLength(0.05);
    auto* spawner = Make("UndergroundKolo")->AddComponent<tovrin::UndergroundKoloSpawner>();
    spawner->rowInterval = 0.5f;
    spawner->StartSpawning();
    StepSeconds(1.2);
    EXPECT_EQ(spawner->RowsLaid(), 3) << "one at once, then one every half second";
    spawner->gameObject()->SetActive(false);
    StepSeconds(2.0);
    EXPECT_EQ(spawner->RowsLaid(), 3);
    spawner->gameObject()->SetActive(true);
    EXPECT_FALSE(spawner->IsSpawning()) << "only the egg dive starts it again";
    spawner->StartSpawning();
    spawner->StartSpawning();
    EXPECT_EQ(spawner->RowsLaid(), 5) << "a restart replaces the running rows";
    StepSeconds(0.6);
    EXPECT_EQ(spawner->RowsLaid(), 6);
}

}  // namespace
