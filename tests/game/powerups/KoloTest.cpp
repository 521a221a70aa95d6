/*
 * Follows single coins, gems and whole lines from placement to collection, by touch, by magnet or
 * by a direct call, and then back to the pool. Each test reads the result from the run total, the
 * saved gems, the journal, the sounds and the particle burst. Totals build up within a test, so
 * loops compare with a value taken before each round. Tests that are about the magnet's pull
 * switch the runner's colliders off, which leaves the magnet as the only way to collect.
 */
#include "game/powerups/Kolo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Tags.h"
#include "game/powerups/CollectableHandler.h"
#include "game/powerups/KoloConsumeEffect.h"
#include "game/powerups/KoloLine.h"
#include "game/powerups/Magnet.h"
#include "game/world/Mover.h"
#include "tests/game/powerups/KoloScene.h"

namespace {

using engine::Time;
using engine::Vector3;
using tovrin::CurrencyKind;
using tovrin::Kolo;

class KoloTest : public tovrin_test::KoloScene {
protected:
    void BuildMore() override {
        auto* effectObject = Make("KoloConsumeEffect");
        burst = effectObject->AddComponent<engine::ParticleSystem>();
        // The burst does not loop, so isPlaying tells of a recent pick-up and not of an effect
        // that runs on.
        burst->main().loop(false);
        burst->main().duration(0.5f);
        effectObject->AddComponent<tovrin::KoloConsumeEffect>();

        auto* magnetObject = Make("Magnet", runner);
        magnet = magnetObject->AddComponent<tovrin::Magnet>();
        magnetObject->AddComponent<engine::SphereCollider>(40.0f)->isTrigger(true);
        auto* aim = Make("MagnetTarget", runner);
        // The aim sits at height 5 over the runner; the coin tests expect coins to head for a
        // point 5 further along z than this.
        aim->transform()->localPosition({0, 5, 0});
        magnet->target = aim->transform();
        // Off from the start, so coins in the other tests are not pulled; MagnetOn switches the
        // component and its trigger together.
        magnetObject->SetActive(false);
    }

    void SetUp() override {
        KoloScene::SetUp();
        driver->StartLevel(1);
        Step();
    }

    void MagnetOn(bool on) { magnet->gameObject()->SetActive(on); }

    int StoredGems() { return Saved().GetTotalGems(); }

    engine::ParticleSystem* burst = nullptr;
    tovrin::Magnet* magnet = nullptr;
};

// What one touch must change: the gains in run Kolo and saved gems, the journal entries, the
// sounds as Clips() writes them, and whether the burst plays. A gem leaves the run total, the
// journal and the burst alone.
struct TouchCase {
    const char* name;
    CurrencyKind kind;
    int runKolo;
    int gems;
    std::vector<std::string> events;
    std::vector<std::string> clips;
    bool burst;
};

// The coin sits where both of the runner's colliders reach it in the same step: the first
// contact collects it, and the recycled coin takes no second one.
TEST_F(KoloTest, ACoinOrGemTouchedByTheRunnerIsCreditedOnceWithItsEventAndSound) {
    const TouchCase cases[] = {
        {"kolo", CurrencyKind::KOLO, 1, 0, {"kolo"}, {"KoloClip 0.5"}, true},
        {"gem", CurrencyKind::GEM, 0, 1, {}, {"GemClip 1.0"}, false},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int runKolo = driver->GetRunKolo();
        const int gems = StoredGems();
        journal->events.clear();
        // The Kolo case comes first and starts the burst; without this stop it could still be
        // playing when the gem case expects silence.
        burst->Stop();
        // Placed to the side first and moved onto the runner after the sounds are cleared, so the
        // whole pick-up falls into the single step that follows.
        Kolo* coin = PlaceCoin({50, 5, 0}, c.kind);
        sounds.Clear();
        coin->transform()->position({0, 5, 0});
        Step();
        EXPECT_EQ(driver->GetRunKolo() - runKolo, c.runKolo);
        EXPECT_EQ(StoredGems() - gems, c.gems) << "a gem reaches the saved total at once";
        EXPECT_EQ(journal->events, c.events);
        EXPECT_EQ(Clips(), c.clips);
        EXPECT_EQ(burst->isPlaying(), c.burst);
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        // The mark is cleared again on the way to the pool; left set, it would keep the coin from
        // being collected when handed out next.
        EXPECT_FALSE(coin->collected);
        EXPECT_TRUE(coin->GetComponent<tovrin::Mover>()->IsMoving());
    }
}

TEST_F(KoloTest, OnlyTheRunnerCollects) {
    Kolo* coin = PlaceCoin({50, 5, 0});
    auto* stone = Make("Stone");
    stone->tag(std::string(tovrin::tags::kObstacle));
    stone->AddComponent<engine::Rigidbody>()->isKinematic(true);
    stone->AddComponent<engine::BoxCollider>(Vector3{4, 4, 4});
    // The stone sits right on the coin, so there is contact, but from something without the
    // runner's tag.
    stone->transform()->position({50, 5, 0});
    Step(2);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_EQ(driver->GetRunKolo(), 0);
}

TEST_F(KoloTest, TheMagnetPullsAKoloInAndCollectsItWithinTenAlongTheTrack) {
    body->enabled(false);
    headCollider->enabled(false);
    // About 31 from the magnet, inside its radius of 40, and 25 short of the aim along z, well
    // outside the collecting distance of ten.
    Kolo* coin = PlaceCoin({8, 3, 30});
    coin->attractSpeed = 2;
    MagnetOn(true);
    Step();
    ASSERT_TRUE(coin->attracted);
    EXPECT_FALSE(coin->GetComponent<tovrin::Mover>()->IsMoving()) << "the track no longer carries it";

    const Vector3 before = coin->transform()->position();
    const Vector3 aim = magnet->target->position() + Vector3{0, 0, 5};
    Step();
    // The coin covers attractSpeed * deltaTime of the remaining gap each frame, so the pull slows
    // as it gets closer. With frames of 0.05 seconds and a speed of 2 that would be a tenth of the
    // gap.
    const Vector3 expected = Vector3::Lerp(before, aim, 2 * static_cast<float>(Time::deltaTime()));
    EXPECT_LT(Vector3::Distance(coin->transform()->position(), expected), 1e-3f);
    EXPECT_EQ(coin->attractPoint, aim);

    Time::timeScale(0);
    const Vector3 paused = coin->transform()->position();
    Step(30);
    EXPECT_EQ(coin->transform()->position(), paused) << "it stands still while paused";
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    Time::timeScale(1);

    for (int i = 0; i < 600 && coin->gameObject()->activeSelf(); ++i) Step();
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(driver->GetRunKolo(), 1) << "collected without touching the runner";
    // The gap in z was still at least 9 at the pick-up, so the coin was taken soon after it came
    // under ten and not on arrival at the aim.
    EXPECT_GE(std::abs(coin->transform()->position().z - aim.z), 9.0f) << "only z is compared";
    EXPECT_FALSE(coin->attracted);
}

// A coin of a line is a child of the line, which the track keeps carrying after the magnet
// has taken the coin. Caught behind its aim (the magnet switched on beside the line), the
// coin still closes in and is collected, and the line goes back to its pool, at a run speed
// whose carry would otherwise hold it out of reach for good.
TEST_F(KoloTest, TheMagnetCollectsACoinOfALineThatTheTrackCarriesOn) {
    body->enabled(false);
    headCollider->enabled(false);
    // Fixes the arithmetic of the loop below: the line moves 60 * 0.05 = 3 units a frame, and the
    // pull takes 2 * 0.05 = a tenth of the gap. A pull of that size alone would balance the carry
    // at a gap of about 30, beyond the collecting distance of ten.
    SetFrameLength(0.05);
    BeginBuild();
    auto* line = Make("KoloLine");
    // Starts behind the aim, so the track's movement widens the gap and works against the pull.
    line->transform()->position({0, 5, -20});
    auto* row = line->AddComponent<tovrin::KoloLine>();
    auto* c = Make("Coin", line);
    c->tag(std::string(tovrin::tags::kKolo));
    c->AddComponent<engine::SphereCollider>(2.0f)->isTrigger(true);
    Kolo* coin = c->AddComponent<Kolo>();
    coin->attractSpeed = 2;
    row->coins.emplace_back(coin);
    EndBuild();
    MagnetOn(true);
    constexpr float kRunSpeed = 60;
    for (int i = 0; i < 200 && line->activeSelf(); ++i) {
        // The line has no mover, so the test carries it by hand; this local speed of 60 hides the
        // scene's 30.
        line->transform()->Translate({0, 0, -kRunSpeed * 0.05f});
        Step();
    }
    EXPECT_EQ(driver->GetRunKolo(), 1);
    EXPECT_FALSE(line->activeSelf());
}

TEST_F(KoloTest, TheMagnetIgnoresEveryOtherTagWhateverItCarries) {
    // In reach of the magnet and with a Kolo component, yet tagged as a power-up: the magnet goes
    // by the tag.
    Kolo* gem = PlaceCoin({0, 3, 30}, CurrencyKind::GEM, tovrin::tags::kPowerUp);
    MagnetOn(true);
    Step(2);
    EXPECT_FALSE(gem->attracted);
    EXPECT_TRUE(gem->GetComponent<tovrin::Mover>()->IsMoving());
}

// The recycler behind the runner takes a coin that was flying to the magnet; handed out
// again, it rides the track and is credited only when the runner reaches it.
TEST_F(KoloTest, ACoinRecycledWhileAttractedComesBackAsAPlainCoin) {
    body->enabled(false);
    headCollider->enabled(false);
    Kolo* coin = PlaceCoin({0, 3, 30});
    // So slow a pull that the coin stays far outside the collecting distance and is still in
    // flight when it is recycled.
    coin->attractSpeed = 0.01f;
    MagnetOn(true);
    Step();
    ASSERT_TRUE(coin->attracted);
    MagnetOn(false);
    coin->Recycle();
    // Both the flag and the target must go, or the coin would fly off again as soon as it is
    // handed out.
    EXPECT_FALSE(coin->attracted);
    EXPECT_EQ(coin->attractTarget.get(), nullptr);

    coin->transform()->position({0, 3, 200});
    coin->gameObject()->SetActive(true);
    Step(10);
    EXPECT_LT(coin->transform()->position().z, 200.0f) << "the track carries it";
    EXPECT_EQ(driver->GetRunKolo(), 0);
    // The runner's colliders come back only now, so the zero above covers the whole ride and the
    // credit below can come only from touch.
    body->enabled(true);
    headCollider->enabled(true);
    coin->transform()->position({0, 3, 0});
    Step();
    EXPECT_EQ(driver->GetRunKolo(), 1);
}

TEST_F(KoloTest, ACollectableHandlerCollectsOnlyTheKoloOfAKoloTaggedObject) {
    struct Case {
        std::string_view tag;
        int credited;
    };
    for (const Case c : {Case{tovrin::tags::kKolo, 1}, Case{tovrin::tags::kPowerUp, 0}}) {
        SCOPED_TRACE(std::string(c.tag));
        const int before = driver->GetRunKolo();
        Kolo* coin = PlaceCoin({50, 5, 0}, CurrencyKind::KOLO, c.tag);
        auto* handler = coin->gameObject()->AddComponent<tovrin::CollectableHandler>();
        // Calls the handler and not the coin's own contact method, with the coin far from the
        // runner, so a credit can come only through the handler.
        handler->OnTriggerEnter(*body);
        EXPECT_EQ(driver->GetRunKolo() - before, c.credited);
    }
}

TEST_F(KoloTest, EveryKoloPlaysTheBurstAgain) {
    for (int i = 0; i < 2; ++i) {
        // Stopped before each round, so the second check proves a restart and not a burst left
        // from the first.
        burst->Stop();
        PlaceCoin({50, 5, 0})->Collect();
        EXPECT_TRUE(burst->isPlaying()) << i;
    }
}

// A line of five coins, one pooled object: run through it, then hand it out again.
TEST_F(KoloTest, ALineOfFiveCoinsGivesFiveKoloAndShowsFiveAgainWhenHandedOut) {
    BeginBuild();
    auto* line = Make("KoloLine");
    line->tag(std::string(tovrin::tags::kKolo));
    line->transform()->position({0, 5, 60});
    auto* row = line->AddComponent<tovrin::KoloLine>();
    // The line itself carries the tag and a Kolo component but no collider; the total of five
    // below shows that it is not credited as a sixth coin.
    line->AddComponent<Kolo>();
    for (int i = 0; i < 5; ++i) {
        auto* c = Make("Coin", line);
        c->tag(std::string(tovrin::tags::kKolo));
        c->transform()->localPosition({0, 0, 10.0f * static_cast<float>(i)});
        c->AddComponent<engine::SphereCollider>(2.0f)->isTrigger(true);
        row->coins.emplace_back(c->AddComponent<Kolo>());
    }
    EndBuild();
    Step();
    // The coins lie 10 apart, so the last one reaches the runner when the line is at z -40, and
    // the loop goes on to -59 to take it past. Moving 1 unit a step, a coin of radius 2 cannot
    // jump over the runner.
    for (float z = 60; z > -60; z -= 1) {
        line->transform()->position({0, 5, z});
        Step();
    }
    EXPECT_EQ(driver->GetRunKolo(), 5);
    EXPECT_EQ(journal->Count("kolo"), 5);
    EXPECT_FALSE(line->activeSelf()) << "back to the pool with its last coin";

    line->transform()->position({0, 5, 300});
    // No step follows before the checks, so switching the line on must by itself bring back every
    // coin at its old place.
    line->SetActive(true);
    int shown = 0;
    for (std::size_t i = 0; i < row->coins.size(); ++i) {
        const Kolo* coin = row->coins[i].get();
        shown += coin->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(coin->transform()->localPosition(), (Vector3{0, 0, 10.0f * static_cast<float>(i)}));
    }
    EXPECT_EQ(shown, 5);
}

// A line holds its coins in place; one built with more than it can hold keeps the first
// ones and says so once.
TEST_F(KoloTest, ALineBuiltWithTooManyCoinsKeepsTheFirstOnesAndSaysSoOnce) {
    tovrin::KoloLine row;
    // Sized once, so the coins' addresses stay fixed while the line refers to them. Two coins are
    // over the limit, yet one report is expected.
    std::vector<Kolo> coins(tovrin::KoloLine::kMaxCoins + 2);
    for (Kolo& coin : coins) row.coins.emplace_back(&coin);
    ASSERT_EQ(row.coins.size(), tovrin::KoloLine::kMaxCoins);
    // The last slot still refers to the last coin that fitted, so the extra ones did not overwrite
    // it.
    EXPECT_EQ(row.coins[tovrin::KoloLine::kMaxCoins - 1].address(), &coins[tovrin::KoloLine::kMaxCoins - 1]);
    EXPECT_EQ(log.Count("KoloLine: more than"), 1);
}

// Laid far ahead, a line's coins wait out of the physics world; they meet things from
// meetFromZ on, and wait again when the line is handed out far ahead once more.
TEST_F(KoloTest, ALineFarAheadKeepsItsCoinsCollidersOffUntilItComesNear) {
    BeginBuild();
    auto* line = Make("KoloLine");
    auto* row = line->AddComponent<tovrin::KoloLine>();
    row->meetFromZ = 100;
    std::vector<engine::Collider*> colliders;
    for (int i = 0; i < 3; ++i) {
        auto* c = Make("Coin", line);
        c->tag(std::string(tovrin::tags::kKolo));
        c->transform()->localPosition({0, 0, -8.0f * static_cast<float>(i)});
        colliders.push_back(c->AddComponent<engine::SphereCollider>(2.0f));
        colliders.back()->isTrigger(true);
        row->coins.emplace_back(c->AddComponent<Kolo>());
    }
    // Built switched off, so the first activation comes with the line already at z 400, just as a
    // pooled line is handed out.
    line->SetActive(false);
    EndBuild();
    // True only if all the colliders are in the given state, so allOn(false) means that every one
    // is off and not merely that some are.
    auto allOn = [&](bool on) {
        return std::all_of(colliders.begin(), colliders.end(), [&](const auto* c) { return c->enabled() == on; });
    };
    line->transform()->position({0, 5, 400});
    line->SetActive(true);
    Step();
    EXPECT_TRUE(allOn(false)) << "coins far ahead meet things";
    // One unit inside the limit of 100; the coins trail behind at 99, 91 and 83.
    line->transform()->position({0, 5, 99});
    Step();
    EXPECT_TRUE(allOn(true)) << "coins near the runner meet nothing";
    line->SetActive(false);
    line->transform()->position({0, 5, 400});
    line->SetActive(true);
    // Checked without a step: activation alone must switch the colliders off, or coins left on
    // from the last use could meet things for a frame.
    EXPECT_TRUE(allOn(false));
}

}  // namespace
