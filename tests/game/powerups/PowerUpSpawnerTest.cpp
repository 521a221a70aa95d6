/*
 * Puts a dropper into a small scene and checks its three ways of handing out pick-ups: presses
 * that spend stored stock, timed drops taken from a pool, and a copy given when the meter fills.
 * BuildMore wires the scene during set-up; a test then sets stocks, calls StartRun, lets frames
 * pass and triggers a drop. Outcomes are read back from the stored settings, the counters in
 * drops(), the pigeon's animation trigger and the active flags of the pick-ups. StartRun has to
 * come before PeriodicDropsUntil, which measures its times from the recorded run start.
 */
#include "game/powerups/PowerUpSpawner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/SharedPreferences.h"
#include "game/powerups/Bone.h"
#include "game/powerups/DashPotion.h"
#include "game/powerups/Egg.h"
#include "game/powerups/Feather.h"
#include "game/powerups/Fire.h"
#include "game/powerups/Lightning.h"
#include "game/track/ObjectPooler.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"
#include "tests/game/powerups/PowerUpScene.h"

namespace {

using engine::Time;
using engine::Vector3;
using tovrin::PowerUpSpawner;

// Game seconds between two timed drops, written to the dropper in BuildMore. The timed tests
// derive their expected moments from it, so the first drop is due 2 s into a run, the second at 4
// s and the third at 6 s.
constexpr float kInterval = 2.0f;

// A checkpoint with no behaviour of its own, there so that a test can hand a powerUpTemplate to
// the dropper through SetCheckPoint. The overrides just give back inherited fields.
class FeatherCheckPoint : public tovrin::CheckPoint {
public:
    void Begin() override {}
    tovrin::DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};
// Three different non-zero coordinates, so a pick-up left at the origin or placed with swapped
// axes cannot compare equal by accident.
const Vector3 kDropperAt{1, 12, 40};

// The power-up scene plus a dropper hanging below the run manager's pigeon holder, its five
// own pick-ups, a pool of energy pick-ups and a pigeon.
class PowerUpSpawnerTest : public tovrin_test::PowerUpScene {
protected:
    // The order is relied on elsewhere: the refusal table is outside the fixture, cannot name this
    // protected enum and writes the kinds as plain numbers, for example 3 for FIRE. Inserting or
    // moving an entry would quietly make those cases press another kind. KIND_COUNT stays last
    // because it is the bound of the loops over all kinds.
    enum Kind : int { BONE, DASH_POTION, FEATHER, FIRE, LIGHTNING, KIND_COUNT };

    void BuildMore() override {
        engine::GameObject* controller = runManager->gameObject();
        holder = controller->AddComponent<tovrin::PigeonController>();
        auto* bird = Make("Pigeon");
        bird->AddComponent<engine::Animator>(tovrin::PigeonAnimationManager::PigeonStates());
        pigeon = bird->AddComponent<tovrin::PigeonAnimationManager>();
        holder->SetPigeon(pigeon);

        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        auto* energy = engine::GameObject::CreateTemplate("Energy");
        pools->powerUpTemplates.emplace_back(energy->AddComponent<tovrin::PowerUp>());
        pools->powerUpPoolSize = 2;

        auto* dropperObject = Make("PowerUpSpawner", controller);
        dropperObject->transform()->position(kDropperAt);
        dropper = dropperObject->AddComponent<PowerUpSpawner>();
        dropper->dropInterval = kInterval;
        dropper->boneDrop = OwnDrop<tovrin::Bone>("BoneDrop");
        dropper->dashPotionDrop = OwnDrop<tovrin::DashPotion>("DashPotionDrop");
        dropper->featherDrop = OwnDrop<tovrin::Feather>("FeatherDrop");
        dropper->fireDrop = OwnDrop<tovrin::Fire>("FireDrop");
        dropper->lightningDrop = OwnDrop<tovrin::Lightning>("LightningDrop");
        auto* eggObject = Make("EggReward");
        egg = eggObject->AddComponent<tovrin::Egg>();
        eggObject->SetActive(false);
    }

    // Makes a pick-up that exists once and waits hidden. A press shows and moves this very object
    // and makes no copy, which is why the tests can look at it through Drop both before and after
    // a press.
    template <class T>
    T* OwnDrop(const std::string& name) {
        auto* object = Make(name);
        T* drop = object->AddComponent<T>();
        object->SetActive(false);
        return drop;
    }

    // Records the run start after the announcement. A second call moves the origin, so times
    // returned by PeriodicDropsUntil count from the latest run only.
    void StartRun() {
        runManager->NotifyRunStarted();
        runStart = Time::time();
    }

    // Reports nothing back, since a refused press looks the same to the caller as an accepted one.
    // Tests tell them apart by the stock, by the pick-up's active flag or by whether the next
    // press is taken.
    void Press(Kind kind) {
        switch (kind) {
            case BONE: dropper->onBoneSelected(); break;
            case DASH_POTION: dropper->onDashPotionSelected(); break;
            case FEATHER: dropper->onFeatherSelected(); break;
            case FIRE: dropper->onFireSelected(); break;
            case LIGHTNING: dropper->onLightningSelected(); break;
            default: break;
        }
    }
    // Each kind's stock, read back as the stored settings hold it.
    static int StoredStock(Kind kind) {
        switch (kind) {
            case BONE: return tovrin::SharedPreferences::GetTotalBonesPurchased();
            case DASH_POTION: return tovrin::SharedPreferences::GetTotalDashPotionsPurchasd();
            case FEATHER: return tovrin::SharedPreferences::GetTotalFeatherPurchased();
            case FIRE: return tovrin::SharedPreferences::GetTotalFirePurchased();
            case LIGHTNING: return tovrin::SharedPreferences::GetTotalLightninigPurchased();
            default: return 0;
        }
    }
    // Writes the number as given, without a range check, so that a test can also store a damaged
    // value such as -3.
    static void SetStock(Kind kind, int n) {
        auto& saved = Saved();
        switch (kind) {
            case BONE: saved.SetTotalBonesPurchased(n); break;
            case DASH_POTION: saved.SetTotalDashPotionsPurchased(n); break;
            case FEATHER: saved.SetTotalFeatherPurchased(n); break;
            case FIRE: saved.SetTotalFirePurchased(n); break;
            case LIGHTNING: saved.SetTotalLightningPurchased(n); break;
            default: break;
        }
    }
    void SetAllStocks(int n) {
        for (int k = 0; k < KIND_COUNT; ++k) SetStock(static_cast<Kind>(k), n);
    }
    // Gives the dropper's own pick-up as its base type, so one loop can check position and
    // visibility for every kind. The pointer is borrowed from the dropper's fields.
    tovrin::PowerUp* Drop(Kind kind) const {
        switch (kind) {
            case BONE: return dropper->boneDrop.get();
            case DASH_POTION: return dropper->dashPotionDrop.get();
            case FEATHER: return dropper->featherDrop.get();
            case FIRE: return dropper->fireDrop.get();
            case LIGHTNING: return dropper->lightningDrop.get();
            default: return nullptr;
        }
    }
    // Reads the drop trigger and clears it, so each call answers for the time since the previous
    // one. Without the reset, one drop would make all later calls true, and the check that a
    // paused dropper plays nothing could not work.
    bool DropPlayed() {
        auto* animator = pigeon->GetComponent<engine::Animator>();
        const bool played = animator->IsTriggerSet(tovrin::PigeonAnimationManager::dropPowerUpId);
        animator->ResetTrigger(tovrin::PigeonAnimationManager::dropPowerUpId);
        return played;
    }
    int ActivePooled() const {
        int n = 0;
        for (const auto& pool : pools->powerUpPools()) {
            for (const auto& p : pool.instances) n += p->gameObject()->activeSelf();
        }
        return n;
    }
    // Game times (from the run start) at which pooled pick-ups were placed, up to `seconds`.
    std::vector<double> PeriodicDropsUntil(double seconds) {
        // Counts from the present value of the periodic counter, so drops made before the call are
        // not reported. The counter is looked at once per frame; a recorded time is therefore that
        // of the frame in which the drop was seen, and callers compare with a tolerance of 0.06 s.
        std::vector<double> at;
        int seen = dropper->drops().periodic;
        // The small slack absorbs rounding in the summed frame times, which could otherwise add
        // one extra frame at the end of the window.
        while (Time::time() < runStart + seconds - 1e-6) {
            Step();
            if (dropper->drops().periodic != seen) {
                seen = dropper->drops().periodic;
                at.push_back(Time::time() - runStart);
                EXPECT_TRUE(DropPlayed());
                // The pool size is only 2, so every instance is put away after each drop. Earlier
                // drops then cannot use up the pool in a long window, and none is left active when
                // the caller later asks ActivePooled.
                for (const auto& pool : pools->powerUpPools()) {
                    for (const auto& p : pool.instances) p->gameObject()->SetActive(false);
                }
            }
        }
        return at;
    }

    tovrin::PigeonController* holder = nullptr;
    tovrin::PigeonAnimationManager* pigeon = nullptr;
    tovrin::ObjectPooler* pools = nullptr;
    PowerUpSpawner* dropper = nullptr;
    tovrin::Egg* egg = nullptr;
    double runStart = 0;
};

TEST_F(PowerUpSpawnerTest, EachAcceptedPressSpendsOneUnitAndPlacesItsOwnPickUpAtTheDropper) {
    SetAllStocks(3);
    StartRun();
    for (int k = 0; k < KIND_COUNT; ++k) {
        const Kind kind = static_cast<Kind>(k);
        Step();
        // Goes past the one-second cooldown begun by the previous kind's press; without the wait
        // only the first press of the loop would be accepted. Placing a pick-up does not yet run
        // its power-up, so the earlier BONE does not block FIRE here.
        StepSeconds(1.05);
        Press(kind);
        SCOPED_TRACE(k);
        EXPECT_EQ(StoredStock(kind), 2);
        EXPECT_TRUE(Drop(kind)->gameObject()->activeSelf());
        EXPECT_EQ(Drop(kind)->transform()->position(), kDropperAt);
        // Looks only at the kinds not pressed yet, as the earlier ones have already gone down. At
        // k = 1, BONE stands at 2 while FEATHER, FIRE and LIGHTNING must still be at 3.
        for (int other = k + 1; other < KIND_COUNT; ++other) EXPECT_EQ(StoredStock(static_cast<Kind>(other)), 3);
    }
    EXPECT_EQ(dropper->drops().onDemand, KIND_COUNT);
}

TEST_F(PowerUpSpawnerTest, OnePressPerSecondOfGameTimeAcrossAllKinds) {
    SetAllStocks(5);
    StartRun();
    Step();
    Press(FEATHER);
    ASSERT_EQ(StoredStock(FEATHER), 4);
    const double accepted = Time::timeSinceLevelLoad();
    // Pressed in the same frame as the accepted feather, then again 0.9 s later. Both fall inside
    // the cooldown although the kind differs, which shows that the kinds share one cooldown.
    Press(LIGHTNING);
    StepSeconds(0.9);
    Press(LIGHTNING);
    EXPECT_EQ(StoredStock(LIGHTNING), 5) << "a second press within the second changes nothing";
    // Exactly at the cooldown's end is still refused: the time must be greater.
    dropper->nextManualDropTime = Time::timeSinceLevelLoad();
    Press(LIGHTNING);
    EXPECT_EQ(StoredStock(LIGHTNING), 5);
    Step();
    Press(LIGHTNING);
    EXPECT_EQ(StoredStock(LIGHTNING), 4);
    EXPECT_GT(Time::timeSinceLevelLoad(), accepted + 0.9);
}

// One row of the refusal table: the kind to press and the manager's setter for the power-up that
// runs meanwhile. The name becomes the end of the test's name, so it must be unique and may hold
// only letters, digits and underscores.
struct RefusalCase {
    const char* name;
    int kind;
    void (tovrin::PowerUpManager::*running)(bool);
};

class PowerUpSpawnerRefusal : public PowerUpSpawnerTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused press changes no stock and starts no cooldown: another kind drops at once.
TEST_P(PowerUpSpawnerRefusal, RefusedWhileItsPowerUpRunsWithNothingSpent) {
    const RefusalCase& c = GetParam();
    const Kind kind = static_cast<Kind>(c.kind);
    SetAllStocks(2);
    StartRun();
    Step();
    (powerUps->*c.running)(true);
    Press(kind);
    EXPECT_EQ(StoredStock(kind), 2);
    EXPECT_FALSE(Drop(kind)->gameObject()->activeSelf());
    // The second press needs a kind that the running power-up does not block. A dash potion is
    // refused only during a dash, so it serves for every row except the dash row, which uses a
    // feather. No frame passes between the presses, so a cooldown begun by the refused one would
    // stop this one too and leave the stock at 2.
    const Kind other = kind == DASH_POTION ? FEATHER : DASH_POTION;
    Press(other);
    EXPECT_EQ(StoredStock(other), 1) << "no cooldown was started";
}

// BONE (0) and FIRE (3) have two rows each because either of them running blocks both. The other
// three kinds have one row, for their own power-up.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PowerUpSpawnerRefusal,
    ::testing::Values(RefusalCase{"BoneWhileBone", 0, &tovrin::PowerUpManager::SetBoneActive},
                      RefusalCase{"BoneWhileFire", 0, &tovrin::PowerUpManager::SetFireActive},
                      RefusalCase{"FireWhileFire", 3, &tovrin::PowerUpManager::SetFireActive},
                      RefusalCase{"FireWhileBone", 3, &tovrin::PowerUpManager::SetBoneActive},
                      RefusalCase{"FeatherWhileFeather", 2, &tovrin::PowerUpManager::SetFeatherActive},
                      RefusalCase{"LightningWhileLightning", 4, &tovrin::PowerUpManager::SetLightningActive},
                      RefusalCase{"DashWhileDash", 1, &tovrin::PowerUpManager::SetDashActive}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpSpawnerTest, FeatherLightningAndDashAreRefusedOnlyWhileTheirOwnRuns) {
    SetAllStocks(2);
    StartRun();
    // A running bone blocks bone and fire, but the feather press below is accepted and goes from 2
    // to 1. The refusal suite adds more such pairs with its second press, for example a feather
    // during a dash.
    powerUps->SetBoneActive(true);
    Step();
    Press(FEATHER);
    EXPECT_EQ(StoredStock(FEATHER), 1);
}

// No run, an empty or damaged stock, or the kind's pick-up still on the track: nothing is
// spent and the next good press is accepted at once.
TEST_F(PowerUpSpawnerTest, PressesThatCouldNotDropSpendNothing) {
    SetAllStocks(2);
    Step();
    Press(BONE);
    EXPECT_EQ(StoredStock(BONE), 2) << "before the first run start";
    EXPECT_FALSE(Drop(BONE)->gameObject()->activeSelf());

    StartRun();
    // The two refused presses and the good one that follows share a frame. Had an empty or a
    // negative stock started the cooldown, the BONE press would be refused and its stock would
    // stay at 2.
    SetStock(FEATHER, 0);
    Press(FEATHER);
    SetStock(FIRE, -3);
    Press(FIRE);
    EXPECT_EQ(StoredStock(FEATHER), 0);
    EXPECT_EQ(StoredStock(FIRE), -3) << "a negative stock is never lowered further";
    Press(BONE);
    ASSERT_EQ(StoredStock(BONE), 1);

    // Waits out the cooldown of the accepted bone, so that only the pick-up still being active can
    // refuse the next press. It is first moved away from the dropper, because a second placing
    // would then show as a jump back to kDropperAt.
    StepSeconds(1.1);
    Drop(BONE)->transform()->position({0, 0, 5});
    Press(BONE);
    EXPECT_EQ(StoredStock(BONE), 1) << "the pick-up still on the track is not taken back";
    EXPECT_EQ(Drop(BONE)->transform()->position(), Vector3(0, 0, 5));
    // Accepted without waiting, so the refused bone press began no cooldown either.
    Press(LIGHTNING);
    EXPECT_EQ(StoredStock(LIGHTNING), 1);

    runManager->NotifyRunEnded();
    // The lightning press began a cooldown. Waiting it out leaves the ended run as the only ground
    // for refusing the potion.
    StepSeconds(1.1);
    Press(DASH_POTION);
    EXPECT_EQ(StoredStock(DASH_POTION), 2) << "after the run end";
}

TEST_F(PowerUpSpawnerTest, PeriodicDropsKeepTheirRhythmAndPauseWithoutPlacing) {
    StartRun();
    // A window of 6.5 s holds the drops at 2, 4 and 6 s; the half second on top leaves room for a
    // late frame and stays clear of the next one at 8 s.
    auto at = PeriodicDropsUntil(3 * kInterval + 0.5);
    ASSERT_EQ(at.size(), 3u);
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], kInterval * (i + 1), 0.06);

    dropper->SetPaused(true);
    // The ticks at 8 and 10 s pass while paused, so the counter has to stay at 3. The pooled
    // pick-ups were put away after the third drop, so an active one could only come from a drop
    // made during the pause.
    PeriodicDropsUntil(5 * kInterval + 0.5);
    EXPECT_EQ(dropper->drops().periodic, 3);
    EXPECT_FALSE(DropPlayed());
    EXPECT_EQ(ActivePooled(), 0);

    // The revive drops at the routine's next tick, with no new initial delay.
    dropper->SetPaused(false);
    // Goes on from 10.5 s to 12.5 s. The rhythm puts one drop at 12 s, whereas a fresh delay of 2
    // s from the moment of resuming would put it at 12.5 s.
    at = PeriodicDropsUntil(6 * kInterval + 0.5);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 6 * kInterval, 0.06);
}

TEST_F(PowerUpSpawnerTest, ARunEndThenAStartLeavesOneRoutineAndAFreshFirstDelay) {
    StartRun();
    // Ends the run at 1.5 s, before its first drop. A routine left over from it would tick about
    // half a second into the second run, and so show up as an extra or early entry in the list.
    StepSeconds(kInterval * 0.75);
    runManager->NotifyRunEnded();
    EXPECT_FALSE(dropper->IsRoutineRunning());
    Step();
    StartRun();
    const auto at = PeriodicDropsUntil(2 * kInterval + 0.5);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], kInterval, 0.06);
    EXPECT_NEAR(at[1], 2 * kInterval, 0.06);
}

TEST_F(PowerUpSpawnerTest, WithoutAPigeonTheTimedDropsPlaceNothingAndLogOnce) {
    holder->SetPigeon(nullptr);
    StartRun();
    // Cleared after the start, so the count covers just the timed ticks. Three of them come due,
    // at 2, 4 and 6 s, yet a single message is expected.
    log.Clear();
    PeriodicDropsUntil(3 * kInterval + 0.5);
    EXPECT_EQ(dropper->drops().periodic, 0);
    EXPECT_EQ(log.Count("no current pigeon"), 1);
    // A pigeon named before the next run start is taken up again.
    holder->SetPigeon(pigeon);
    runManager->NotifyRunEnded();
    StartRun();
    PeriodicDropsUntil(kInterval + 0.5);
    EXPECT_EQ(dropper->drops().periodic, 1);
}

TEST_F(PowerUpSpawnerTest, AFullMeterCopiesTheBoundPowerUpAtTheDropper) {
    runManager->NotifyKoloMeterFull();
    EXPECT_EQ(dropper->drops().meterReward, 0) << "nothing bound, no run";
    StartRun();
    runManager->NotifyKoloMeterFull();
    EXPECT_EQ(dropper->drops().meterReward, 0) << "nothing bound";

    dropper->SelectBone();
    runManager->NotifyKoloMeterFull();
    ASSERT_EQ(dropper->drops().meterReward, 1);
    const auto bones = engine::FindObjectsOfType<tovrin::Bone>();
    ASSERT_EQ(bones.size(), 1u) << "one active bone: the copy";
    EXPECT_NE(bones[0], Drop(BONE));
    EXPECT_EQ(bones[0]->transform()->position(), kDropperAt);

    // Sets the reward field directly, since the egg has no press of its own here. With the egg
    // running, the egg reward is held back; binding the bone again gives a reward while the egg is
    // still on, so the refusal concerns the egg alone.
    dropper->rewardPowerUp = egg;
    powerUps->SetEggActive(true);
    runManager->NotifyKoloMeterFull();
    EXPECT_EQ(dropper->drops().meterReward, 1) << "no second egg during an egg dive";
    dropper->SelectBone();
    runManager->NotifyKoloMeterFull();
    EXPECT_EQ(dropper->drops().meterReward, 2);

    // The bone is still bound at this point, so the missing reward can only come from the run
    // being over.
    runManager->NotifyRunEnded();
    runManager->NotifyKoloMeterFull();
    EXPECT_EQ(dropper->drops().meterReward, 2);
}

// Each filled meter makes a new copy; hidden (taken, passed or at the run end) it is gone
// again, so a long run does not keep one more object per filled meter. The dropper's own
// pick-up, the copies' source here, is only hidden.
TEST_F(PowerUpSpawnerTest, AMeterRewardCopyIsDestroyedOnceHidden) {
    engine::Engine& scene = engine::Engine::Current();
    dropper->SelectBone();
    StartRun();
    // The number of objects before the first reward. Later counts are compared with it, so a copy
    // that was hidden but not destroyed would show up as a surplus.
    const std::size_t before = scene.objectCount();
    runManager->NotifyKoloMeterFull();
    const auto bones = engine::FindObjectsOfType<tovrin::Bone>();
    ASSERT_EQ(bones.size(), 1u);
    // A Ref turns false once its object is destroyed, while the plain pointers in bones must not
    // be used after that. The frame stepped below lets the pending destruction finish.
    engine::Ref<engine::GameObject> taken = bones[0]->gameObject();
    bones[0]->Hide();
    Step();
    EXPECT_FALSE(taken);
    EXPECT_EQ(scene.objectCount(), before);

    // Two copies are alive together here, so the run end has to remove both. The reward counter
    // adds up over the test and reaches 3: one copy taken and two ended with the run.
    runManager->NotifyKoloMeterFull();
    runManager->NotifyKoloMeterFull();
    Step();
    EXPECT_EQ(scene.objectCount(), before + 2);
    runManager->NotifyRunEnded();
    Step();
    EXPECT_EQ(scene.objectCount(), before);
    EXPECT_EQ(dropper->drops().meterReward, 3);
    ASSERT_TRUE(dropper->boneDrop);
    EXPECT_FALSE(dropper->boneDrop->gameObject()->destroyPending());
}

}  // namespace

namespace {

// The level binds the checkpoint it is about to play; a checkpoint without a power-up, or
// none, leaves nothing to copy.
TEST_F(PowerUpSpawnerTest, TheBoundCheckPointsPowerUpIsTheMetersReward) {
    auto* checkPoint = Make("FeatherCheckPoint")->AddComponent<FeatherCheckPoint>();
    checkPoint->powerUpTemplate = dropper->featherDrop;
    dropper->SetCheckPoint(checkPoint);
    StartRun();
    runManager->NotifyKoloMeterFull();
    ASSERT_EQ(engine::FindObjectsOfType<tovrin::Feather>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<tovrin::Feather>()[0]->transform()->position(), kDropperAt);
    checkPoint->powerUpTemplate = nullptr;
    // Binding again after the change keeps the check valid whether the dropper reads the template
    // when it is bound or when the meter fills. Of the three full meters only the first, with the
    // feather, adds to the counter.
    dropper->SetCheckPoint(checkPoint);
    runManager->NotifyKoloMeterFull();
    dropper->SetCheckPoint(nullptr);
    runManager->NotifyKoloMeterFull();
    EXPECT_EQ(dropper->drops().meterReward, 1);
}

}  // namespace
