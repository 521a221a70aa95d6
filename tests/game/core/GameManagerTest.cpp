/*
 * Drives GameManager's listener lists, run state, instance pointer and Kolo meter spending through
 * a TestRunManager. Probe components turn each callback into a line of text in one journal owned
 * by the fixture, so comparing the journal with an expected vector checks order, count and
 * arguments together. The list tests run once for each row of a table that holds the add, remove
 * and notify calls of one list, which demands the same walking rules of each listed event. Hooks
 * on a probe change the lists or the run state from inside a callback, while a walk is still open.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/Tags.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SwipeDetector.h"
#include "game/powerups/CollectableHandler.h"
#include "game/powerups/KoloBar.h"
#include "game/powerups/KoloMeter.h"
#include "game/powerups/PowerUp.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using tovrin::GameManager;
using tovrin::SwipeDirection;
using tovrin_test::TestRunManager;

// Listens to every event and writes "<label> <event>" into a shared journal, then runs
// its optional hook, so a test can make it act from inside a walk.
class Probe : public engine::Component,
              public tovrin::IKoloCollectedListener,
              public tovrin::IEnergyCollectedListener,
              public tovrin::IBoneCollectedListener,
              public tovrin::IFeatherCollectedListener,
              public tovrin::IEggCollectedListener,
              public tovrin::IFireCollectedListener,
              public tovrin::ILightningCollectedListener,
              public tovrin::IKoloStackCollectedListener,
              public tovrin::IDashStateListener,
              public tovrin::IShieldStateListener,
              public tovrin::IMagnetStateListener,
              public tovrin::ITapListener,
              public tovrin::ISwipeListener,
              public tovrin::IRunStartedListener,
              public tovrin::IRunEndedListener,
              public tovrin::IGamePausedListener,
              public tovrin::IGameResumedListener,
              public tovrin::IRunQuitListener,
              public tovrin::ISpeedChangedListener,
              public tovrin::INotificationListener,
              public tovrin::IKoloMeterFullListener,
              public tovrin::ITrainingStepListener {
public:
    std::string label;
    // Borrowed from the fixture, which owns the vector. A probe with no journal writes nothing but
    // still runs its hook.
    std::vector<std::string>* journal = nullptr;
    // Runs after the probe's own line is written, so whatever the hook sets off appears later in
    // the journal than the event that caused it.
    std::function<void(Probe&)> whenTold;

    void OnKoloCollected() override { Record("kolo"); }
    void OnEnergyCollected() override { Record("energy"); }
    void OnBoneCollected() override { Record("bone"); }
    void OnFeatherCollected() override { Record("feather"); }
    void OnEggCollected() override { Record("egg"); }
    void OnFireCollected() override { Record("fire"); }
    void OnLightningCollected() override { Record("lightning"); }
    void OnKoloStackCollected(int amount) override { Record("kolo stack " + std::to_string(amount)); }
    void OnDashStateChanged(bool active) override { Record(std::string("dash ") + (active ? "on" : "off")); }
    void OnShieldStateChanged(bool on) override { Record(std::string("shield ") + (on ? "on" : "off")); }
    void OnMagnetStateChanged(bool on) override { Record(std::string("magnet ") + (on ? "on" : "off")); }
    void OnTap(int tapCount) override { Record("tap " + std::to_string(tapCount)); }
    void OnSwipe(SwipeDirection direction) override {
        // Swipes are recorded by enumerator number, which is why the table row that sends
        // SwipeDirection::Left expects "swipe 4". Renumbering the enum changes the expected text.
        Record("swipe " + std::to_string(static_cast<int>(direction)));
    }
    void OnRunStarted() override { Record("run started"); }
    void OnRunEnded() override { Record("run ended"); }
    void OnGamePaused() override { Record("paused"); }
    void OnGameResumed() override { Record("resumed"); }
    void OnRunQuit() override { Record("quit"); }
    void OnSpeedChanged(float speed) override {
        // A stream prints 42.5 as "42.5", while std::to_string would give "42.500000" and not
        // match the table.
        std::ostringstream s;
        s << "speed " << speed;
        Record(s.str());
    }
    void OnNotification(const std::string& text, const std::shared_ptr<engine::Sprite>& icon) override {
        // Only the presence of an icon is recorded, so a null icon leaves the line without a
        // suffix.
        Record("notification " + text + (icon ? " with icon" : ""));
    }
    void OnKoloMeterFull() override { Record("meter full"); }
    void OnTrainingStep() override { Record("training step"); }

private:
    void Record(const std::string& event) {
        if (journal) journal->push_back(label + " " + event);
        // A copy: the hook may replace itself.
        if (auto hook = whenTold) hook(*this);
    }
};

// Gives each test one awake and started run manager plus a journal that begins empty.
class RunManagerTest : public tovrin_test::SceneFixture {
protected:
    // The manager is added between BeginBuild and EndBuild and then stepped once, so a test body
    // starts with its start-up already done. Probes made later by the tests are in no list until a
    // test adds them.
    void SetUp() override {
        BeginBuild();
        controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        manager = controller->AddComponent<TestRunManager>();
        EndBuild();
        Step();
    }

    // Puts each probe on an object of its own, so a test can destroy one listener without touching
    // the others. The probe joins no list here; the caller chooses which one.
    Probe* MakeProbe(const std::string& label) {
        Probe* p = Make(label)->AddComponent<Probe>();
        p->label = label;
        p->journal = &journal;
        return p;
    }

    engine::GameObject* controller = nullptr;
    TestRunManager* manager = nullptr;
    // Shared by all probes of a test, which makes the order between listeners visible. Tests clear
    // it between two notifications so that the second expectation covers the second walk alone.
    std::vector<std::string> journal;
};

// ---- every list walks the same way -------------------------------------------------

struct ListCase {
    // Serves both as the test name suffix and as the key by which a test recognises its own row,
    // so it must be unique and made of characters GoogleTest accepts in names.
    const char* event;
    // Plain function pointers are enough because the lambdas in the table capture nothing; the
    // manager and the probe arrive as arguments.
    void (*add)(GameManager&, Probe*);
    void (*remove)(GameManager&, Probe*);
    void (*notify)(GameManager&);
    // Includes the argument that the row's notify passes: NotifyKoloStackCollected(250) must
    // produce "kolo stack 250". The probe's label is put in front by Told.
    const char* told;  // what a probe writes when this list tells it
};

// One row for each list. A new list needs a row here and a matching interface on Probe; the row
// then gets the whole set of walk tests. Where a callback carries a value, notify sends a fixed
// one and the last column repeats it as text.
const ListCase kListCases[] = {
    {"KoloCollected", [](GameManager& g, Probe* p) { g.AddKoloCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveKoloCollectedListener(p); },
     [](GameManager& g) { g.NotifyKoloCollected(); }, "kolo"},
    {"EnergyCollected", [](GameManager& g, Probe* p) { g.AddEnergyCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveEnergyCollectedListener(p); },
     [](GameManager& g) { g.NotifyEnergyCollected(); }, "energy"},
    {"BoneCollected", [](GameManager& g, Probe* p) { g.AddBoneCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveBoneCollectedListener(p); },
     [](GameManager& g) { g.NotifyBoneCollected(); }, "bone"},
    {"FeatherCollected", [](GameManager& g, Probe* p) { g.AddFeatherCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveFeatherCollectedListener(p); },
     [](GameManager& g) { g.NotifyFeatherCollected(); }, "feather"},
    {"EggCollected", [](GameManager& g, Probe* p) { g.AddEggCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveEggCollectedListener(p); },
     [](GameManager& g) { g.NotifyEggCollected(); }, "egg"},
    {"FireCollected", [](GameManager& g, Probe* p) { g.AddFireCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveFireCollectedListener(p); },
     [](GameManager& g) { g.NotifyFireCollected(); }, "fire"},
    {"LightningCollected", [](GameManager& g, Probe* p) { g.AddLightningCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveLightningCollectedListener(p); },
     [](GameManager& g) { g.NotifyLightningCollected(); }, "lightning"},
    {"KoloStackCollected", [](GameManager& g, Probe* p) { g.AddKoloStackCollectedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveKoloStackCollectedListener(p); },
     [](GameManager& g) { g.NotifyKoloStackCollected(250); }, "kolo stack 250"},
    {"DashState", [](GameManager& g, Probe* p) { g.AddDashStateListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveDashStateListener(p); },
     [](GameManager& g) { g.NotifyDashState(true); }, "dash on"},
    {"ShieldState", [](GameManager& g, Probe* p) { g.AddShieldStateListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveShieldStateListener(p); },
     [](GameManager& g) { g.NotifyShieldStateChanged(false); }, "shield off"},
    {"MagnetState", [](GameManager& g, Probe* p) { g.AddMagnetStateListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveMagnetStateListener(p); },
     [](GameManager& g) { g.NotifyMagnetState(true); }, "magnet on"},
    {"Tap", [](GameManager& g, Probe* p) { g.AddTapListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveTapListener(p); }, [](GameManager& g) { g.NotifyTap(2); }, "tap 2"},
    {"Swipe", [](GameManager& g, Probe* p) { g.AddSwipeListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveSwipeListener(p); },
     [](GameManager& g) { g.NotifySwipe(SwipeDirection::Left); }, "swipe 4"},
    {"RunStarted", [](GameManager& g, Probe* p) { g.AddRunStartedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveRunStartedListener(p); },
     [](GameManager& g) { g.NotifyRunStarted(); }, "run started"},
    {"RunEnded", [](GameManager& g, Probe* p) { g.AddRunEndedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveRunEndedListener(p); },
     [](GameManager& g) { g.NotifyRunEnded(); }, "run ended"},
    {"GamePaused", [](GameManager& g, Probe* p) { g.AddGamePausedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveGamePausedListener(p); },
     [](GameManager& g) { g.NotifyGamePaused(); }, "paused"},
    {"GameResumed", [](GameManager& g, Probe* p) { g.AddGameResumedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveGameResumedListener(p); },
     [](GameManager& g) { g.NotifyGameResumed(); }, "resumed"},
    {"RunQuit", [](GameManager& g, Probe* p) { g.AddRunQuitListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveRunQuitListener(p); }, [](GameManager& g) { g.NotifyRunQuit(); },
     "quit"},
    {"SpeedChanged", [](GameManager& g, Probe* p) { g.AddSpeedChangedListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveSpeedChangedListener(p); },
     [](GameManager& g) {
         // NotifySpeedChanged takes no argument and the listener receives the manager's current
         // runSpeed, so the field has to be set before the call.
         g.runSpeed = 42.5f;
         g.NotifySpeedChanged();
     },
     "speed 42.5"},
    {"Notification", [](GameManager& g, Probe* p) { g.AddNotificationListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveNotificationListener(p); },
     [](GameManager& g) { g.NotifyNotification("Bones 3 of 25", nullptr); }, "notification Bones 3 of 25"},
    {"KoloMeterFull", [](GameManager& g, Probe* p) { g.AddKoloMeterListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveKoloMeterListener(p); },
     [](GameManager& g) { g.NotifyKoloMeterFull(); }, "meter full"},
    {"TrainingStep", [](GameManager& g, Probe* p) { g.AddTrainingStepListener(p); },
     [](GameManager& g, Probe* p) { g.RemoveTrainingStepListener(p); },
     [](GameManager& g) { g.NotifyTrainingStep(); }, "training step"},
};

// GoogleTest finds this overload through the namespace of ListCase and prints the event name in
// failures instead of the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.event; }

// Forwards to the functions of the current row, so the test bodies can be written once without
// naming a particular list.
class ListWalkTest : public RunManagerTest, public ::testing::WithParamInterface<ListCase> {
protected:
    void Add(Probe* p) { GetParam().add(*manager, p); }
    void Remove(Probe* p) { GetParam().remove(*manager, p); }
    void Notify() { GetParam().notify(*manager); }
    // Builds the full journal line, for example "a" with the Tap row gives "a tap 2".
    std::string Told(const std::string& label) const { return label + " " + GetParam().told; }
};

// The probe sits in all lists except the one under test. A notification that walked the wrong list
// would therefore leave a line, and an empty journal shows both that the empty list is accepted
// and that the lists are separate.
TEST_P(ListWalkTest, EmptyListTellsNobodyAndNoOtherListAnswers) {
    Probe* elsewhere = MakeProbe("elsewhere");
    for (const ListCase& other : kListCases) {
        // Wrapping one side in std::string makes this compare the text; two bare char pointers
        // would be compared by address.
        if (std::string(other.event) != GetParam().event) other.add(*manager, elsewhere);
    }
    Notify();
    EXPECT_TRUE(journal.empty());
}

// The lists do not filter duplicates: adding a, b, a gives three calls in that order. One Remove
// takes out a single entry, so the remaining list is b, a and not just b.
TEST_P(ListWalkTest, TellsInAddOrderAndADuplicateTwiceUntilOneRemove) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Add(a);
    Add(b);
    Add(a);
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("a"), Told("b"), Told("a")}));

    journal.clear();
    Remove(a);  // the first entry goes; the later duplicate stays
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("b"), Told("a")}));
}

// Removal of an unknown listener is tried on an empty list and on one holding another listener,
// since a search that finds nothing must not erase a neighbour in either case.
TEST_P(ListWalkTest, RemovingAListenerThatIsNotThereChangesNothing) {
    Probe* a = MakeProbe("a");
    Probe* stranger = MakeProbe("stranger");
    Remove(stranger);  // from the empty list
    Add(a);
    Remove(stranger);
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("a")}));
}

// The entries are a, null, doomed, c. The walk has to skip the two in the middle and still reach
// c, not stop at the first entry it cannot call.
TEST_P(ListWalkTest, NullAndDestroyedEntriesArePassedOver) {
    Probe* a = MakeProbe("a");
    Probe* doomed = MakeProbe("doomed");
    Probe* c = MakeProbe("c");
    Add(a);
    Add(nullptr);
    Add(doomed);
    Add(c);
    // The test never calls Remove for this probe, so its destruction alone must be enough to keep
    // the walk from calling it. The Step that follows lets the destruction take effect before the
    // notification.
    engine::Destroy(doomed->gameObject());
    Step();
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("a"), Told("c")}));
}

// With a, b, c in the list, removing a while it is being told shifts b from index 1 to index 0. A
// walk that simply moved on to index 1 would tell c and miss b.
TEST_P(ListWalkTest, ListenerRemovingItselfWhileToldDoesNotHideTheNext) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c");
    const ListCase& list = GetParam();
    // The hook receives the probe that was told, so it can remove itself without capturing its own
    // pointer.
    a->whenTold = [this, &list](Probe& self) { list.remove(*manager, &self); };
    Add(a);
    Add(b);
    Add(c);
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("a"), Told("b"), Told("c")}));

    // The second walk shows that the removal really happened and did not merely go unnoticed in
    // the first one.
    journal.clear();
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("b"), Told("c")}));
}

// The walk has to see entries appended after it began. One that copied the list or fixed its
// length at the start would end after b and leave late untold.
TEST_P(ListWalkTest, ListenerAddedDuringAWalkIsToldInThatWalk) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* late = MakeProbe("late");
    const ListCase& list = GetParam();
    a->whenTold = [this, &list, late](Probe& self) {
        // Clearing the member does not destroy the closure that is running, because Record calls a
        // copy of it. From then on the probe only records.
        self.whenTold = nullptr;  // once
        list.add(*manager, late);
    };
    Add(a);
    Add(b);
    Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{Told("a"), Told("b"), Told("late")}));
}

// The row's event becomes the suffix of the test name, so a failure names the list concerned.
INSTANTIATE_TEST_SUITE_P(EveryList, ListWalkTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.event); });

// ---- run ended, nested -------------------------------------------------------------

// The escape checkpoint leaves the run-ended list and completes the level from inside
// its own handler, which notifies run ended again while the first walk is still open.
TEST_F(RunManagerTest, NestedRunEndedWalkTellsEveryoneStillListedAndTheOuterWalkGoesOn) {
    Probe* before = MakeProbe("before");
    Probe* escape = MakeProbe("escape");
    Probe* after = MakeProbe("after");
    Probe* last = MakeProbe("last");
    // The removal must come before CompleteLevel. In the other order the inner walk would still
    // find escape in the list and enter this hook again.
    escape->whenTold = [this](Probe& self) {
        manager->RemoveRunEndedListener(&self);
        manager->CompleteLevel();
    };
    for (Probe* p : {before, escape, after, last}) manager->AddRunEndedListener(p);
    // Moves the state away from HOME, so the HOME check after the walks shows that completing the
    // level changed it.
    manager->EnterState(GameManager::RUNNING);

    manager->NotifyRunEnded();

    // When escape removes itself the list becomes before, after, last. The inner walk tells those
    // three from the beginning, then the outer walk resumes behind the removed entry with after
    // and last. So before, after and last each hear the event twice and escape once.
    EXPECT_EQ(journal, (std::vector<std::string>{"before run ended", "escape run ended",  // outer walk
                                                 "before run ended", "after run ended",
                                                 "last run ended",  // inner walk
                                                 "after run ended", "last run ended"}));  // outer goes on
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);

    journal.clear();
    // With escape gone no hook completes the level, so a single notification is again a single
    // walk.
    manager->NotifyRunEnded();
    EXPECT_EQ(journal, (std::vector<std::string>{"before run ended", "after run ended", "last run ended"}));
}

// ---- run state and instance ----------------------------------------------------------

TEST_F(RunManagerTest, RunStateIsHomeBeforeAnyLevelAlsoAfterAReloadFromARunningScene) {
    // Compares with the literal 0, which fixes the number behind HOME as well as the initial
    // state.
    EXPECT_EQ(GameManager::GetRunState(), 0);
    manager->StartLevel(1);
    EXPECT_EQ(manager->GetRunState(), GameManager::STARTING);
    manager->EnterState(GameManager::RUNNING);

    // The scene goes (a restart reloads it) while the run is on; the new scene's run manager
    // starts from HOME before its level driver has done anything.
    engine::Destroy(controller);
    // Lets the old controller be destroyed before the next scene is built. The run state is static
    // and does not disappear with the object, so the new manager has to reset it.
    Step();
    BeginBuild();
    Make("GameController")->AddComponent<TestRunManager>();
    EndBuild();
    // No Step has run since the build, so the reset must be complete when the build ends and
    // cannot wait for a first frame.
    EXPECT_EQ(GameManager::GetRunState(), 0);
}

// The instance follows the newest manager and does not fall back: once the second one is destroyed
// it reads null, although the first manager still exists.
TEST_F(RunManagerTest, InstanceIsTheLatestRunManagerAndReadsEmptyOnceItIsDestroyed) {
    EXPECT_EQ(GameManager::instance.get(), manager);
    auto* second = Make("SecondController")->AddComponent<TestRunManager>();
    EXPECT_EQ(GameManager::instance.get(), second);

    engine::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(GameManager::instance.get(), nullptr);
}

// Copying from a template carries over plain settings such as runSpeed but not the registrations,
// so the copy does not call listeners that were added to the original.
TEST_F(RunManagerTest, ACopiedRunManagerStartsWithEmptyLists) {
    Probe* listener = MakeProbe("listener");
    engine::GameObject* tpl = engine::GameObject::CreateTemplate("ControllerTemplate");
    auto* original = tpl->AddComponent<TestRunManager>();
    original->runSpeed = 30;
    original->AddRunStartedListener(listener);

    auto* copy = engine::Instantiate(tpl)->GetComponent<TestRunManager>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->runSpeed, 30.0f);
    copy->NotifyRunStarted();
    EXPECT_TRUE(journal.empty());
    // Notifying the original proves that the listener was registered, without which the empty
    // journal after the copy's notification would say nothing.
    original->NotifyRunStarted();
    EXPECT_EQ(journal, (std::vector<std::string>{"listener run started"}));
}

// ---- Kolo meter spending -------------------------------------------------------------

struct SpendCase {
    // Becomes the test name suffix, so it has to be unique among the cases.
    const char* name;
    void (*spend)(GameManager&);
    float meterAfter;
    // Expected bar target; -1 stands for a bar that was not written to.
    float barAfter;
};

// All cases start with a meter of 100 and a set amount of 30. SPEND gives 100 - 30 = 70, NONE
// leaves 100 and does not touch the bar, and an explicit 150 ignores the set amount and gives 100
// - 150 = -50, since nothing clamps at zero.
const SpendCase kSpendCases[] = {
    {"FeedSpendTakesTheSetAmount", [](GameManager& g) { g.SpendKoloMeter(GameManager::KoloMeterFeed::SPEND); }, 70,
     70},
    {"FeedNoneLeavesTheMeter", [](GameManager& g) { g.SpendKoloMeter(GameManager::KoloMeterFeed::NONE); }, 100,
     -1},
    {"AmountHasNoFloor", [](GameManager& g) { g.SpendKoloMeter(150.0f); }, -50, -50},
};

void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }

class SpendKoloMeterTest : public RunManagerTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendKoloMeterTest, TakesFromTheSceneMeter) {
    engine::GameObject* hud = Make("KoloMeter");
    auto* bar = hud->AddComponent<tovrin::KoloBar>();
    auto* meter = hud->AddComponent<tovrin::KoloMeter>();
    // The meter needs this link to pass its new value on; the test reads the outcome from the
    // bar's target.
    meter->koloBar = bar;
    meter->meterValue = 100;
    bar->target = -1;  // untouched marker
    manager->koloMeter = meter;
    // Used by the overload that takes a feed kind. The overload that takes a number spends that
    // number instead.
    manager->meterSpendAmount = 30;

    GetParam().spend(*manager);

    EXPECT_FLOAT_EQ(meter->meterValue, GetParam().meterAfter);
    EXPECT_FLOAT_EQ(bar->target, GetParam().barAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpendKoloMeterTest, ::testing::ValuesIn(kSpendCases),
                         [](const ::testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

// No meter is assigned to the manager here, so the call must return without using one. The log
// entry is the visible result.
TEST_F(RunManagerTest, SpendingWithoutAKoloMeterIsLoggedAndHarmless) {
    manager->meterSpendAmount = 30;
    manager->SpendKoloMeter(GameManager::KoloMeterFeed::SPEND);
    EXPECT_TRUE(log.Contains("no Kolo meter"));
}

}  // namespace
