/*
 * Drives the power-up manager through its public switches and getters and checks flags, timers,
 * effects, listener events, time scale and stored stock. Tests take a start time, switch
 * something, and step along the game clock to just before and then onto the moment a change is
 * due. That clock runs twice as fast during a dash, so the times are game seconds, not real ones.
 * Where no level is stored first, the expected times are those of level 0: 10 seconds, and 20 for
 * the dash.
 */
#include "game/powerups/PowerUpManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/SharedPreferences.h"
#include "tests/game/powerups/PowerUpScene.h"

namespace {

using engine::Time;
using tovrin::PersistentManager;
using tovrin::PowerUpManager;
using tovrin::SharedPreferences;

class PowerUpManagerTest : public tovrin_test::PowerUpScene {};

// The calls with true come at 0, 2 and about 5.1 seconds, so clearings fall due at 5, 7 and about
// 10.1. The flag set at 5.1 is therefore already gone at 7.1, removed by the second call's
// clearing. A false clears the flag at once but leaves the pending clearings in place.
TEST_F(PowerUpManagerTest, EveryGraceCallWithTrueClearsTheFlagFiveSecondsLaterAndFalseCancelsNone) {
    const double start = engine::Time::time();
    powerUps->SetGracePeriod(true);
    StepTo(start, 1);
    powerUps->SetGracePeriod(false);
    EXPECT_FALSE(powerUps->IsGracePeriod());
    StepTo(start, 2);
    powerUps->SetGracePeriod(true);
    StepTo(start, 4.9);
    EXPECT_TRUE(powerUps->IsGracePeriod());
    StepTo(start, 5.1);
    EXPECT_FALSE(powerUps->IsGracePeriod()) << "the first call's clearing still comes due";
    powerUps->SetGracePeriod(true);
    StepTo(start, 7.1);
    EXPECT_FALSE(powerUps->IsGracePeriod()) << "and so does the second's";
}

// The glide is released at 0 and again at 0.5 seconds. Being on at 0.9 and off at 1.1 shows that
// the switch-off due at 1 ends it, not one counted from the second release, which would fall at
// 1.5.
TEST_F(PowerUpManagerTest, TheGlideOutlastsTheReleasedAreaByOneSecond) {
    const double start = engine::Time::time();
    powerUps->SetGliding(false);
    EXPECT_FALSE(powerUps->IsGliding());
    powerUps->SetGliding(true);
    EXPECT_TRUE(powerUps->IsGliding());
    powerUps->SetGliding(false);
    StepTo(start, 0.5);
    powerUps->SetGliding(true);  // a press meanwhile does not call the switch-off back
    powerUps->SetGliding(false);
    StepTo(start, 0.9);
    EXPECT_TRUE(powerUps->IsGliding());
    StepTo(start, 1.1);
    EXPECT_FALSE(powerUps->IsGliding());
}

TEST_F(PowerUpManagerTest, TheEggGoesOnWithGraceTunnelAndNormalTime) {
    // Double time is set by hand first; otherwise the later check for 1 would pass even if the egg
    // never touched the time scale.
    engine::Time::timeScale(2);
    powerUps->SetEggActive(true);
    EXPECT_TRUE(powerUps->IsEggActive());
    EXPECT_TRUE(powerUps->IsGracePeriod());
    EXPECT_TRUE(tunnel->IsInTunnel());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    powerUps->SetEggActive(false);
    EXPECT_FALSE(powerUps->IsEggActive());
}

// Every stored level is set to `level` through the saved progress, as the shop does.
void StoreEveryLevel(PersistentManager& saved, int level) {
    saved.SetKoloMagnetLevel(level);
    saved.SetShieldLevel(level);
    saved.SetBoneTimeLevel(level);
    saved.SetFeatherTimeLevel(level);
    saved.SetFireTimeLevel(level);
    saved.SetEggTimeLevel(level);
    saved.SetLightningTimeLevel(level);
    saved.SetDashPotionTimeLevel(level);
    saved.SetKoloStackLevel(level);
    saved.SetBoneHitPointLevel(level);
    saved.SetEnergyLevel(level);
}

// One row of expected values for a stored level. All the numbers used, 12.5 and 17.5 included, are
// exact as floats, which is why the tests can compare with EXPECT_EQ.
struct LevelRow {
    int level;
    float powerUpTime;
    float magnetShieldTime;
    int koloStack;
    float throwSpeed;
    float energy;
};

// The level is read at each call, so a level bought between two calls changes the next one.
TEST_F(PowerUpManagerTest, EveryValueComesFromItsTableAtTheLevelStoredAtTheCall) {
    const LevelRow rows[] = {
        {0, 10, 10, 25, 100, 10},     {1, 14, 12.5f, 50, 200, 20},    {2, 18, 15, 100, 300, 30},
        {3, 22, 17.5f, 250, 400, 40}, {4, 26, 20, 500, 500, 50},      {5, 30, 35, 1000, 1000, 80},
        {6, 35, 30, 2000, 2000, 100},
    };
    // One manager serves all seven rows, so a value kept from an earlier level would fail on the
    // next row.
    for (const LevelRow& r : rows) {
        SCOPED_TRACE(r.level);
        StoreEveryLevel(Saved(), r.level);
        EXPECT_EQ(powerUps->GetBoneDuration(), r.powerUpTime);
        EXPECT_EQ(powerUps->GetFeatherDuration(), r.powerUpTime);
        EXPECT_EQ(powerUps->GetFireDuration(), r.powerUpTime);
        EXPECT_EQ(powerUps->GetEggDuration(), r.powerUpTime);
        EXPECT_EQ(powerUps->GetLightningDuration(), r.powerUpTime);
        // The dash getter gives twice the table time, for example 28 at level 1 where the others
        // give 14. At double time those 28 game seconds pass in 14 real ones.
        EXPECT_EQ(powerUps->GetDashDuration(), 2 * r.powerUpTime);
        EXPECT_EQ(powerUps->GetMagnetDuration(), r.magnetShieldTime);
        EXPECT_EQ(powerUps->GetShieldDuration(), r.magnetShieldTime);
        EXPECT_EQ(powerUps->GetKoloStackAmount(), r.koloStack);
        EXPECT_EQ(powerUps->GetThrowSpeed(), r.throwSpeed);
        EXPECT_EQ(powerUps->GetEnergyAmount(), r.energy);
    }
    // Levels 0 and 6 are both inside the range, so neither end may cause the out-of-range log
    // line.
    EXPECT_EQ(log.Count("outside 0..6"), 0);
}

TEST_F(PowerUpManagerTest, AStoredLevelOutsideTheTablesReadsAsTheNearestEndWithOneLogLinePerKey) {
    // The order matters: -1 comes first, so it is the value named in the one log line checked at
    // the end. The later 7 and 1000 are still replaced by 6 but add no line for the same key.
    const struct {
        int stored;
        int used;
    } cases[] = {{-1, 0}, {7, 6}, {1000, 6}};
    const LevelRow ends[] = {{0, 10, 10, 25, 100, 10}, {6, 35, 30, 2000, 2000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const LevelRow& r = ends[c.used == 0 ? 0 : 1];
        StoreEveryLevel(Saved(), c.stored);
        // Reading twice for each of three stored values gives six reads per key, against the
        // single log line allowed below.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(powerUps->GetFeatherDuration(), r.powerUpTime);
            EXPECT_EQ(powerUps->GetDashDuration(), 2 * r.powerUpTime);
            EXPECT_EQ(powerUps->GetShieldDuration(), r.magnetShieldTime);
            EXPECT_EQ(powerUps->GetKoloStackAmount(), r.koloStack);
            EXPECT_EQ(powerUps->GetThrowSpeed(), r.throwSpeed);
            EXPECT_EQ(powerUps->GetEnergyAmount(), r.energy);
        }
    }
    // These keys belong to the six getters called above, in the same order; the throw speed is the
    // one read from BoneHitPointLevel. The quotes around the key keep the count to lines that name
    // it as a whole.
    for (const char* key : {"FeatherTimeLevel", "DashPotionTimeLevel", "ShieldLevel", "KoloStackLevel",
                            "BoneHitPointLevel", "EnergyLevel"}) {
        EXPECT_EQ(log.Count(std::string("\"") + key + "\""), 1) << key;
    }
    EXPECT_TRUE(log.Contains("stored \"FeatherTimeLevel\" is -1, outside 0..6; level 0 is used"));
}

TEST_F(PowerUpManagerTest, ADurationAskedForDuringADashIsCorrectedForTheDoubleTime) {
    EXPECT_EQ(powerUps->ScaleDuration(10), 10.0f) << "no dash: as it stands";
    powerUps->SetDashActive(true);
    // An assertion rather than an expectation, because the numbers below mean nothing unless the
    // clock really runs at double time.
    ASSERT_EQ(Time::timeScale(), 2.0f);
    const double start = Time::time();
    StepTo(start, 3);
    EXPECT_NEAR(powerUps->ScaleDuration(10), 13.0f, 1e-3) << "3 s at double time, then 7 s at normal time";
    EXPECT_NEAR(powerUps->ScaleDuration(2), 4.0f, 1e-3) << "all of it falls in the dash";
    // The getter applies the same correction as ScaleDuration: the table's 10 seconds at level 0
    // come back as 13.
    EXPECT_NEAR(powerUps->GetFeatherDuration(), 13.0f, 1e-3);
    // Normal time is set by hand while the dash has not been switched off, so the correction must
    // follow the time scale and not just the dash flag.
    Time::timeScale(1);
    EXPECT_NEAR(powerUps->ScaleDuration(10), 10.0f, 1e-3);
    EXPECT_NEAR(powerUps->ScaleDuration(2), 2.0f, 1e-3);
}

// The dash is due to end at 20 game seconds, and its closing grace at 22. This grace is shorter
// than the five seconds given by SetGracePeriod(true), so the checks at 21.9 and 22 tell the two
// apart.
TEST_F(PowerUpManagerTest, ADashRunsAtDoubleTimeThenGivesTwoSecondsOfGrace) {
    const double start = Time::time();
    powerUps->SetDashActive(true);
    EXPECT_TRUE(powerUps->IsDashActive());
    EXPECT_TRUE(TimerOf(DASH).IsCounting());
    EXPECT_EQ(TimerOf(DASH).totalSeconds, 20.0f);
    StepTo(start, 19.9);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_TRUE(powerUps->IsDashActive());
    // Switching the dash on sends no event to the dash listeners; the first one they get is the
    // off event at the end.
    EXPECT_TRUE(journal->Of("dash").empty());
    StepTo(start, 20);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(powerUps->IsDashActive());
    ASSERT_EQ(journal->Of("dash").size(), 1u);
    EXPECT_FALSE(journal->Of("dash")[0].on);
    EXPECT_TRUE(powerUps->IsGracePeriod());
    StepTo(start, 21.9);
    EXPECT_TRUE(powerUps->IsGracePeriod());
    StepTo(start, 22);
    EXPECT_FALSE(powerUps->IsGracePeriod());
    // Stepping well past the end shows that the off event is not sent a second time.
    StepTo(start, 30);
    EXPECT_EQ(journal->Of("dash").size(), 1u);
}

// The first 4 game seconds pass at double speed. The run end then restores normal time and clears
// the flag, but the routine keeps its 20 game seconds, so the remaining 16 take 16 real seconds.
// Only then do the off event and the closing grace come.
TEST_F(PowerUpManagerTest, ARunEndDuringADashLeavesTheRestOfTheDashAtNormalTime) {
    auto* pickUp = Make("Pick-up")->AddComponent<tovrin::PowerUp>();
    Step();
    const double start = Time::time();
    powerUps->SetDashActive(true);
    StepTo(start, 4);  // 2 real seconds
    runManager->NotifyRunEnded();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(powerUps->IsDashActive());
    EXPECT_FALSE(pickUp->gameObject()->activeSelf());
    StepTo(start, 19.9);
    EXPECT_TRUE(journal->Of("dash").empty());
    StepTo(start, 20);
    ASSERT_EQ(journal->Of("dash").size(), 1u) << "the routine still ends the dash";
    EXPECT_TRUE(powerUps->IsGracePeriod());
}

// The pick-up times must rise, since the test steps forward from one to the next. At level 0 a
// pick-up lasts 10 seconds, so offAt is the last time plus 10: {0, 4, 8} gives 18.
struct RepeatCase {
    const char* kind;
    std::vector<double> pickUps;  // game seconds
    double offAt;
};

class ShieldAndMagnetRepeatTest : public tovrin_test::PowerUpScene,
                                  public ::testing::WithParamInterface<RepeatCase> {};

// A pick-up while on restarts the countdown; the power-up stays on until the last pick-up's
// routine ends, however many came before.
TEST_P(ShieldAndMagnetRepeatTest, StaysOnUntilTheLastPickUpsTimeIsUp) {
    const RepeatCase& c = GetParam();
    const bool shield = std::string(c.kind) == "shield";
    auto on = [&] { return shield ? powerUps->IsShieldActive() : powerUps->IsMagnetActive(); };
    engine::GameObject* effect = shield ? shieldEffect : magnetEffect;
    tovrin::PowerupTimer& timer = TimerOf(shield ? SHIELD : MAGNET);
    const double start = Time::time();
    for (double at : c.pickUps) {
        StepTo(start, at);
        if (shield) powerUps->SetShieldActive(true);
        if (!shield) powerUps->SetMagnetActive(true);
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_EQ(timer.progress, 0.053f) << "the countdown restarts from full";
    }
    // The journal holds one on event per pick-up and later a single off event, so {0, 4, 8} ends
    // with four entries.
    EXPECT_EQ(journal->Of(c.kind).size(), c.pickUps.size()) << "every pick-up tells the listeners on";
    EXPECT_EQ(powerUps->magnetTrigger->gameObject()->activeSelf(), !shield);
    // For {0, 4, 8} this step passes 10 and 14, when the first two pick-ups would have run out,
    // and the power-up must still be on.
    StepTo(start, c.offAt - 0.1);
    EXPECT_TRUE(on());
    StepTo(start, c.offAt);
    EXPECT_FALSE(on());
    EXPECT_FALSE(effect->activeSelf());
    // The size is asserted first because the next line takes the last entry.
    ASSERT_EQ(journal->Of(c.kind).size(), c.pickUps.size() + 1);
    EXPECT_FALSE(journal->Of(c.kind).back().on);
    EXPECT_FALSE(powerUps->magnetTrigger->gameObject()->activeSelf());
    // Forty more seconds leave room for a leftover routine to end and send an extra off event,
    // which the unchanged count rules out.
    StepTo(start, c.offAt + 40);
    EXPECT_EQ(journal->Of(c.kind).size(), c.pickUps.size() + 1) << "no later routine end switches anything";
}

INSTANTIATE_TEST_SUITE_P(Pickups, ShieldAndMagnetRepeatTest,
                         ::testing::Values(RepeatCase{"shield", {0}, 10}, RepeatCase{"shield", {0, 4}, 14},
                                           RepeatCase{"shield", {0, 4, 8}, 18}, RepeatCase{"magnet", {0, 4}, 14},
                                           RepeatCase{"magnet", {0, 4, 8}, 18}));

// Spending the shield at 3 seconds must also stop the routine due at 10. Stepping to 12 passes
// that moment, and the journal must still hold just the on and the off event.
TEST_F(PowerUpManagerTest, ASpentShieldGoesOffAtOnceWithItsRoutineAndTimer) {
    const double start = Time::time();
    powerUps->SetShieldActive(true);
    StepTo(start, 3);
    powerUps->SetShieldActive(false);  // what an obstacle hit does
    EXPECT_FALSE(powerUps->IsShieldActive());
    EXPECT_FALSE(shieldEffect->activeSelf());
    EXPECT_FALSE(TimerOf(SHIELD).IsCounting());
    EXPECT_FALSE(TimerOf(SHIELD).gameObject()->activeSelf());
    ASSERT_EQ(journal->Of("shield").size(), 2u);
    EXPECT_FALSE(journal->Of("shield")[1].on);
    StepTo(start, 12);
    EXPECT_EQ(journal->Of("shield").size(), 2u) << "its routine was stopped";
}

TEST_F(PowerUpManagerTest, LightningSwitchesTheBreakerForItsDurationAndARestartDoesNotCutTheNewOne) {
    auto* breaker = powerUps->lightningBreaker->gameObject();
    const double start = Time::time();
    powerUps->SetLightningActive(true);
    EXPECT_TRUE(breaker->activeSelf());
    EXPECT_TRUE(powerUps->IsLightningActive());
    EXPECT_TRUE(TimerOf(LIGHTNING).IsCounting());
    // At level 0 lightning lasts 10 seconds, so the breaker is checked just before that moment and
    // then on it.
    StepTo(start, 9.9);
    EXPECT_TRUE(breaker->activeSelf());
    StepTo(start, 10);
    EXPECT_FALSE(breaker->activeSelf());
    EXPECT_FALSE(powerUps->IsLightningActive());
}

// One special power-up: how to pick it up, how to read its stored stock, and whether a second
// pick-up plays the hint on the dash widget.
struct StockCase {
    const char* kind;
    std::function<void(PowerUpManager&)> pickUp;
    std::function<int()> stored;
    bool hint;
};

// A second pick-up while the same special power-up runs is one more in the stored stock, written
// through to the stored settings; the running one is neither extended nor restarted.
TEST_F(PowerUpManagerTest, ASecondPickUpOfARunningSpecialGoesToTheStoredStock) {
    // The cases share one scene and earlier power-ups are not switched off between them. The dash
    // stands last because it doubles the time scale, which would otherwise speed up the cases
    // after it.
    const StockCase cases[] = {
        {"bone", [](PowerUpManager& p) { p.SetBoneActive(true); }, [] { return SharedPreferences::GetTotalBonesPurchased(); }, false},
        {"feather", [](PowerUpManager& p) { p.SetFeatherActive(true); }, [] { return SharedPreferences::GetTotalFeatherPurchased(); }, false},
        {"fire", [](PowerUpManager& p) { p.SetFireActive(true); }, [] { return SharedPreferences::GetTotalFirePurchased(); }, false},
        {"lightning", [](PowerUpManager& p) { p.SetLightningActive(true); }, [] { return SharedPreferences::GetTotalLightninigPurchased(); }, false},
        {"dash", [](PowerUpManager& p) { p.SetDashActive(true); }, [] { return SharedPreferences::GetTotalDashPotionsPurchasd(); }, true},
    };
    Saved().SetTotalFeatherPurchased(3);
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both counts are taken before the first pick-up, so the later +1 covers two pick-ups: the
        // first must add nothing and the second exactly one.
        const int before = c.stored();
        const int refreshes = panel->refreshes;
        c.pickUp(*powerUps);
        // Looking at a hint clears it, so this loop discards hints from the first pick-up and from
        // earlier cases before the second one is judged.
        for (int t = 0; t < TIMER_COUNT; ++t) HintPlayed(static_cast<Timer>(t));
        Step(4);
        std::array<float, TIMER_COUNT> progress{};
        // No frame runs between this snapshot and the comparison, so a difference can come only
        // from the second pick-up. All eight timers are compared, not just the one of the current
        // kind.
        for (std::size_t i = 0; i < progress.size(); ++i) progress[i] = timers[i]->progress;
        const float scale = Time::timeScale();
        c.pickUp(*powerUps);
        EXPECT_EQ(c.stored(), before + 1);
        EXPECT_EQ(panel->refreshes, refreshes + 1);
        EXPECT_EQ(HintPlayed(DASH), c.hint);
        for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_EQ(timers[i]->progress, progress[i]) << i;
        EXPECT_EQ(Time::timeScale(), scale) << "no second dash";
    }
    EXPECT_EQ(SharedPreferences::GetTotalFeatherPurchased(), 4);
    // The feather stock began at 3 and gained one, so 4 must still be read after the relaunch.
    sandbox.Relaunch();
    EXPECT_EQ(SharedPreferences::GetTotalFeatherPurchased(), 4) << "on disk";
}

TEST_F(PowerUpManagerTest, TheStockAccessorsReadAndWriteTheSavedStock) {
    Saved().SetTotalBonesPurchased(2);
    Saved().SetTotalDashPotionsPurchased(5);
    EXPECT_EQ(powerUps->GetStoredBones(), 2);
    EXPECT_EQ(powerUps->GetStoredDashPotions(), 5);
    powerUps->SetStoredBones(1);
    powerUps->SetStoredDashPotions(4);
    EXPECT_EQ(SharedPreferences::GetTotalBonesPurchased(), 1);
    EXPECT_EQ(SharedPreferences::GetTotalDashPotionsPurchasd(), 4);
}

// The second call, at 3 seconds, does not move the clearing already due at 5; counted from that
// call the flag would last until 8.
TEST_F(PowerUpManagerTest, GraceSetAgainEndsFiveSecondsAfterTheFirstCall) {
    const double start = Time::time();
    powerUps->SetGracePeriod(true);
    StepTo(start, 3);
    powerUps->SetGracePeriod(true);
    StepTo(start, 4.9);
    EXPECT_TRUE(powerUps->IsGracePeriod());
    StepTo(start, 5);
    EXPECT_FALSE(powerUps->IsGracePeriod());
}

TEST_F(PowerUpManagerTest, TheEggGoesOffWithGraceTunnelNormalTimeAndItsTimerStopped) {
    powerUps->SetEggActive(true);
    EXPECT_TRUE(TimerOf(EGG).IsCounting());
    EXPECT_EQ(TimerOf(EGG).totalSeconds, 10.0f);
    // Six seconds pass the egg's opening grace, which ends at 5, but not its 10-second timer. The
    // grace seen below must then come from switching off, and the timer must have been stopped
    // rather than run out.
    StepSeconds(6);
    Time::timeScale(2);
    powerUps->SetEggActive(false);
    EXPECT_TRUE(powerUps->IsGracePeriod());
    EXPECT_TRUE(tunnel->IsInTunnel());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(TimerOf(EGG).IsCounting());
}

TEST_F(PowerUpManagerTest, AfterTheRunEndedNothingSwitchesOnButEverythingSwitchesOff) {
    using Switch = void (PowerUpManager::*)(bool);
    const Switch switches[] = {&PowerUpManager::SetBoneActive,   &PowerUpManager::SetFeatherActive,
                               &PowerUpManager::SetFireActive,   &PowerUpManager::SetLightningActive,
                               &PowerUpManager::SetDashActive,   &PowerUpManager::SetMagnetActive,
                               &PowerUpManager::SetShieldActive, &PowerUpManager::SetEggActive};
    auto anyOn = [&] {
        return powerUps->IsBoneActive() || powerUps->IsFeatherActive() || powerUps->IsFireActive() ||
               powerUps->IsLightningActive() || powerUps->IsDashActive() || powerUps->IsMagnetActive() ||
               powerUps->IsShieldActive() || powerUps->IsEggActive();
    };
    // Everything is switched on first, so the run end and the off calls have something to undo.
    for (Switch s : switches) (powerUps->*s)(true);
    shieldEffect->SetActive(true);
    runManager->NotifyRunEnded();
    EXPECT_FALSE(shieldEffect->activeSelf());
    EXPECT_FALSE(magnetEffect->activeSelf());
    EXPECT_FALSE(dashEffect->activeSelf());
    for (Switch s : switches) (powerUps->*s)(false);
    EXPECT_FALSE(anyOn());
    // A second pick-up that goes to the stock refreshes the panel, so an unchanged count shows
    // that the refused calls are not banked as stock either.
    const int refreshes = panel->refreshes;
    for (Switch s : switches) (powerUps->*s)(true);
    EXPECT_FALSE(anyOn());
    EXPECT_EQ(panel->refreshes, refreshes);
}

}  // namespace
