/*
 * Checks which run manager events each kind of pick-up mission counts. A table holds the ten
 * events as callable entries, and the tests fire them at missions armed with a target that makes
 * one event too many or too few visible as a completion. Events that report a state count on both
 * changes, and the values passed with an event play no part in the count.
 */
#include "game/missions/PowerUpPickupObjectives.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/game/missions/MissionScene.h"

namespace tovrin_test {
namespace {

using tovrin::PowerUp;

// The ten events the run manager relays, each as the power-up code fires it.
struct Event {
    const char* name;
    std::function<void(TestRunManager&)> fire;
};

// Built once, on the first call. KindCase refers to these entries by position, so a new event
// belongs at the end or the indexes must change with it.
const std::vector<Event>& Events() {
    static const std::vector<Event> events = {
        {"energy", [](TestRunManager& m) { m.NotifyEnergyCollected(); }},
        {"shield", [](TestRunManager& m) { m.NotifyShieldStateChanged(true); }},
        {"kolo stack", [](TestRunManager& m) { m.NotifyKoloStackCollected(25); }},
        {"magnet", [](TestRunManager& m) { m.NotifyMagnetState(true); }},
        {"lightning", [](TestRunManager& m) { m.NotifyLightningCollected(); }},
        {"fire", [](TestRunManager& m) { m.NotifyFireCollected(); }},
        {"bone", [](TestRunManager& m) { m.NotifyBoneCollected(); }},
        {"feather", [](TestRunManager& m) { m.NotifyFeatherCollected(); }},
        {"egg", [](TestRunManager& m) { m.NotifyEggCollected(); }},
        {"dash", [](TestRunManager& m) { m.NotifyDashState(true); }},
    };
    return events;
}

// Each kind with the event it counts (an index into Events()).
struct KindCase {
    PowerUp::Type kind;
    // Must be below the size of the list, since it is used without a bounds check.
    std::size_t event;
};

class PowerUpPickupObjectivesTest : public MissionScene {};

TEST_F(PowerUpPickupObjectivesTest, EachKindCountsItsOwnEventAndNoOther) {
    const KindCase cases[] = {
        {PowerUp::ENERGY_BAR, 0}, {PowerUp::SHIELD, 1}, {PowerUp::KOLO_STACK, 2}, {PowerUp::KOLO_MAGNET, 3},
        {PowerUp::LIGHTNING, 4},  {PowerUp::FIRE, 5},   {PowerUp::BONE, 6},       {PowerUp::FEATHER, 7},
        {PowerUp::EGG, 8},        {PowerUp::DASH_POTION, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Events()[c.event].name);
        // The passes share one scene and one log, so a completion from the pass before would
        // otherwise still be counted.
        log.Clear();
        // The target is 1, so a single event counted wrongly among the nine others would already
        // complete the mission.
        auto mission = PickUp("kind", c.kind, 1);
        Arm({mission});
        runManager->NotifyRunStarted();
        for (std::size_t e = 0; e < Events().size(); ++e) {
            if (e != c.event) Events()[e].fire(*runManager);
        }
        EXPECT_EQ(Completions(), 0);
        Events()[c.event].fire(*runManager);
        EXPECT_EQ(Completions(), 1);
    }
}

TEST_F(PowerUpPickupObjectivesTest, TheAnyKindCountsEveryOneOfTheTenEvents) {
    // The target equals the number of events, so every one must count: nine leave the mission open
    // and the tenth completes it.
    auto any = AnyPickUp("any", static_cast<int>(Events().size()));
    Arm({any});
    runManager->NotifyRunStarted();
    // Written as e + 1 < size, which stops before the last entry without subtracting from an
    // unsigned number.
    for (std::size_t e = 0; e + 1 < Events().size(); ++e) Events()[e].fire(*runManager);
    EXPECT_EQ(Completions(), 0);
    Events().back().fire(*runManager);
    EXPECT_EQ(Completions(), 1);
}

// What one pick-up's events add up to: the state events count switching on and off alike.
struct Sequence {
    const char* what;
    std::shared_ptr<tovrin::Mission> mission;
    // Up to three steps; an empty function marks the end of a shorter sequence.
    std::function<void(TestRunManager&)> steps[3];
    int completesAfter;  // steps taken when it completes
};

TEST_F(PowerUpPickupObjectivesTest, StateEventsCountOnAndOffAndArgumentsAreIgnored) {
    // A shield switched on and off again makes two events and so fills a target of 2. The stacks
    // of 25, 2000 and 0 count one each, not by their size.
    const Sequence cases[] = {
        {"a shield that runs out", PickUp("shield", PowerUp::SHIELD, 2),
         {[](TestRunManager& m) { m.NotifyShieldStateChanged(true); },
          [](TestRunManager& m) { m.NotifyShieldStateChanged(false); }, nullptr},
         2},
        {"a dash potion whose dash ends", PickUp("dash", PowerUp::DASH_POTION, 2),
         {[](TestRunManager& m) { m.NotifyDashState(true); }, [](TestRunManager& m) { m.NotifyDashState(false); },
          nullptr},
         2},
        {"Kolo stacks of any size", PickUp("stacks", PowerUp::KOLO_STACK, 3),
         {[](TestRunManager& m) { m.NotifyKoloStackCollected(25); },
          [](TestRunManager& m) { m.NotifyKoloStackCollected(2000); },
          [](TestRunManager& m) { m.NotifyKoloStackCollected(0); }},
         3},
        {"any kind: a magnet, its end and a bone", AnyPickUp("any", 3),
         {[](TestRunManager& m) { m.NotifyMagnetState(true); }, [](TestRunManager& m) { m.NotifyMagnetState(false); },
          [](TestRunManager& m) { m.NotifyBoneCollected(); }},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        Arm({c.mission});
        runManager->NotifyRunStarted();
        int taken = 0;
        for (const auto& step : c.steps) {
            // Calling an empty std::function throws, so the loop has to stop here.
            if (!step) break;
            step(*runManager);
            ++taken;
            // Checked after every step, so completing too early fails just as completing too late
            // does.
            EXPECT_EQ(Completions(), taken >= c.completesAfter ? 1 : 0) << "after step " << taken;
        }
    }
}

TEST_F(PowerUpPickupObjectivesTest, KindsWithoutAnEventOfTheirOwnHaveNoObjective) {
    // The last two numbers lie outside the kinds. The casts give all the elements the type int,
    // which a braced list in a range loop needs.
    for (int type : {static_cast<int>(PowerUp::LIFE), static_cast<int>(PowerUp::STEAM), -1, PowerUp::kTypeCount}) {
        EXPECT_EQ(tovrin::PowerUpPickupObjectives::ForType(type), nullptr) << type;
    }
}

}  // namespace
}  // namespace tovrin_test
