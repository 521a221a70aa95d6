/*
 * Places Kolo stacks away from the runner and hands them contacts by calling OnTriggerEnter
 * directly, so the test decides who touches a stack and how often. The amount depends on the stack
 * level in the saved progress and goes to the run total and the saved total together. The level is
 * started in SetUp, before a stack is placed.
 */
#include "game/powerups/KoloStack.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/world/Mover.h"
#include "tests/game/powerups/KoloScene.h"

namespace {

class KoloStackTest : public tovrin_test::KoloScene {
protected:
    void SetUp() override {
        KoloScene::SetUp();
        driver->StartLevel(1);
        Step();
    }

    tovrin::KoloStack* PlaceStack() {
        auto* object = Make("KoloStack");
        object->tag(std::string(tovrin::tags::kPowerUp));
        object->AddComponent<engine::BoxCollider>(engine::Vector3{4, 4, 4})->isTrigger(true);
        // Far to the side of the runner at the origin, so physics adds no contact of its own.
        object->transform()->position({50, 0, 100});
        auto* stack = object->AddComponent<tovrin::KoloStack>();
        stack->type = tovrin::PowerUp::KOLO_STACK;
        Step();
        return stack;
    }
};

// Two overlapping contacts in one step grant once; the level is read at each contact.
TEST_F(KoloStackTest, EachActivationGrantsTheStackOfTheStoredLevelOnce) {
    struct Case {
        int level;
        int amount;
    };
    int runKolo = 0;
    int stored = Saved().GetTotalKolos();
    // The levels go up and then down, so an amount kept from an earlier stack would show. The run
    // total goes 25, 2025, 2275, and the saved total rises by the same steps from wherever it
    // began.
    for (const Case c : {Case{0, 25}, Case{6, 2000}, Case{3, 250}}) {
        SCOPED_TRACE(c.level);
        Saved().SetKoloStackLevel(c.level);
        tovrin::KoloStack* stack = PlaceStack();
        journal->events.clear();
        stack->OnTriggerEnter(*body);
        stack->OnTriggerEnter(*headCollider);
        runKolo += c.amount;
        stored += c.amount;
        EXPECT_EQ(stack->lastAmount, c.amount);
        EXPECT_EQ(driver->GetRunKolo(), runKolo);
        EXPECT_EQ(Saved().GetTotalKolos(), stored) << "the stack reaches the saved total at once";
        // The whole list is compared, so a second event from the head's contact would fail here.
        EXPECT_EQ(journal->events, std::vector<std::string>{"stack " + std::to_string(c.amount)});
        EXPECT_FALSE(stack->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(meter->meterValue, 0) << "no Kolo event, no meter";
    }
}

TEST_F(KoloStackTest, OnlyTheRunnerGrantsIt) {
    tovrin::KoloStack* stack = PlaceStack();
    auto* stone = Make("Stone");
    auto* stoneCollider = stone->AddComponent<engine::BoxCollider>(engine::Vector3{1, 1, 1});
    // The stone has no runner tag; its contact must neither credit the run nor use the stack up.
    stack->OnTriggerEnter(*stoneCollider);
    EXPECT_TRUE(stack->gameObject()->activeSelf());
    EXPECT_EQ(driver->GetRunKolo(), 0);
}

}  // namespace
