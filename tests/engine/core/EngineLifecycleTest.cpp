/*
 * Builds small scenes of Probe components and checks, message by message, when objects awaken,
 * start, update, switch off and are destroyed. Probes append their label and the message name to
 * one shared log, and the tests compare that log with an exact expected sequence. BeginBuild and
 * EndBuild hold awakening back while a scene is put together, and Step then runs frames. The log
 * is cleared between phases, so a comparison covers just the call or frame that came after the
 * last clear.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;
using test::Msg;
using test::Only;
using test::Probe;

class LifecycleTest : public tovrin_test::SceneFixture {
protected:
    LifecycleTest() { SetFrameLength(0.02); }  // one fixed step per frame

    Probe* AddProbe(GameObject* go, const std::string& label) { return go->AddComponent<Probe>(&calls, label); }

    CallLog calls;
};

// The tree is A (a1, a2) with children B (b1) and inactive C (c1), then D (d1). Awake and OnEnable
// come as a pair for one component before the next component is touched, and c1 stays out of both
// logs.
TEST_F(LifecycleTest, BuiltSceneAwakensDepthFirstBeforeAnyStart) {
    BeginBuild();
    GameObject* a = Make("A");
    AddProbe(a, "a1");
    AddProbe(a, "a2");
    GameObject* d = Make("D");
    AddProbe(d, "d1");
    // Made after D, but it is A's child, so it comes before D.
    GameObject* b = Make("B", a);
    AddProbe(b, "b1");
    GameObject* c = Make("C", a);
    c->SetActive(false);
    AddProbe(c, "c1");
    EXPECT_TRUE(calls.empty()) << "nothing is awakened while the scene is being built";
    EndBuild();

    EXPECT_EQ((CallLog{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b1.Awake", "b1.OnEnable", "d1.Awake",
                       "d1.OnEnable"}),
              calls);

    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"a1.Start", "a2.Start", "b1.Start", "d1.Start",                                 //
                       "a1.FixedUpdate", "a2.FixedUpdate", "b1.FixedUpdate", "d1.FixedUpdate",         //
                       "a1.Update", "a2.Update", "b1.Update", "d1.Update",                             //
                       "a1.LateUpdate", "a2.LateUpdate", "b1.LateUpdate", "d1.LateUpdate"}),
              calls);
}

TEST_F(LifecycleTest, NestedBuildScopesAwakenWhenTheOutermostCloses) {
    BeginBuild();
    {
        // Closes at the end of this block while the outer build is still open, so it must not
        // awaken anything by itself.
        Engine::BuildScope inner;
        AddProbe(Make("A"), "a");
    }
    EXPECT_TRUE(calls.empty());
    EndBuild();
    EXPECT_EQ((CallLog{"a.Awake", "a.OnEnable"}), calls);
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnFirstActivationOnly) {
    BeginBuild();
    GameObject* c = Make("C");
    c->SetActive(false);
    AddProbe(c, "c");
    AddProbe(Make("K", c), "k");
    EndBuild();
    Step(3);
    EXPECT_TRUE(calls.empty()) << "an inactive object gets no messages at all";

    c->SetActive(true);
    EXPECT_EQ((CallLog{"c.Awake", "c.OnEnable", "k.Awake", "k.OnEnable"}), calls) << "inside the SetActive call";

    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"c.Start", "k.Start"}), Only(calls, {"Awake", "Start"}));
    EXPECT_EQ("c.Start", calls.front()) << "Start comes before the first physics step and Update";

    calls.clear();
    c->SetActive(false);
    c->SetActive(true);
    Step();
    EXPECT_EQ((CallLog{"c.OnDisable", "k.OnDisable", "c.OnEnable", "k.OnEnable"}),
              Only(calls, {"Awake", "OnEnable", "OnDisable", "Start"}))
        << "a second activation runs neither Awake nor Start again";
}

// P holds p1 and the disabled p2, K1 below it holds k1, and K2 below K1 is inactive itself with
// k2. Only p1 and k1 can change state, so p2 and k2 appear in no expected list.
TEST_F(LifecycleTest, SetActiveRunsEnableAndDisableInsideTheCall) {
    BeginBuild();
    GameObject* p = Make("P");
    AddProbe(p, "p1");
    AddProbe(p, "p2")->enabled(false);
    GameObject* k1 = Make("K1", p);
    AddProbe(k1, "k1");
    GameObject* k2 = Make("K2", k1);
    k2->SetActive(false);
    AddProbe(k2, "k2");
    EndBuild();
    Step();

    struct Case {
        bool active;
        CallLog want;
    };
    const Case cases[] = {
        {false, {"p1.OnDisable", "k1.OnDisable"}},
        {false, {}},  // already inactive: nothing to do
        {true, {"p1.OnEnable", "k1.OnEnable"}},
        {true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        calls.clear();
        p->SetActive(c.active);
        EXPECT_EQ(c.want, calls);
        EXPECT_EQ(c.active, k1->activeInHierarchy());
        EXPECT_FALSE(k2->activeInHierarchy()) << "its own flag keeps it inactive";
    }
}

TEST_F(LifecycleTest, DisabledComponentAwakensButStartsOnlyOnceEnabled) {
    BeginBuild();
    GameObject* g = Make("G");
    Probe* p = AddProbe(g, "p");
    p->enabled(false);
    EndBuild();
    Step(2);
    EXPECT_EQ((CallLog{"p.Awake"}), calls);

    calls.clear();
    p->enabled(true);
    EXPECT_EQ((CallLog{"p.OnEnable"}), calls) << "inside the call";
    Step();
    // The log still holds the OnEnable from the call above, so this one sequence shows Start
    // waiting for the frame and then running ahead of the first FixedUpdate.
    EXPECT_EQ((CallLog{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}), calls);

    calls.clear();
    p->enabled(false);
    Step();
    EXPECT_EQ((CallLog{"p.OnDisable"}), calls);
}

TEST_F(LifecycleTest, ObjectDeactivatedBeforeItsFirstFrameStartsWhenReactivated) {
    BeginBuild();
    GameObject* g = Make("G");
    AddProbe(g, "p");
    EndBuild();
    g->SetActive(false);
    // Two frames pass with the Start still owed. It must neither run while the object is inactive
    // nor be forgotten.
    Step(2);
    EXPECT_EQ((CallLog{"p.Awake", "p.OnEnable", "p.OnDisable"}), calls);

    calls.clear();
    g->SetActive(true);
    Step();
    EXPECT_EQ((CallLog{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}), calls);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeAwakensAtOnceAndStartsNextFrame) {
    BeginBuild();
    GameObject* host = Make("Host");
    GameObject* target = Make("Target");
    // The closing true makes the handler run one time only; otherwise the second frame would add
    // another late probe, and its Awake would spoil the second comparison.
    AddProbe(host, "host")->On(
        Msg::Update, [&](Probe&) { AddProbe(target, "late"); }, true);
    EndBuild();
    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"host.Start", "host.FixedUpdate", "host.Update", "late.Awake", "late.OnEnable",
                       "host.LateUpdate"}),
              calls)
        << "Awake and OnEnable inside AddComponent, nothing else before its Start";

    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}), test::Of(calls, "late"));
}

// Starts are handed out again after the fixed steps: s awakens inside w.FixedUpdate and misses
// that physics step, but gets its Start ahead of its Update in the same frame.
TEST_F(LifecycleTest, ActivatedInAFixedStepStartsBeforeUpdateOfTheSameFrame) {
    BeginBuild();
    GameObject* sleeper = Make("Sleeper");
    sleeper->SetActive(false);
    AddProbe(sleeper, "s");
    AddProbe(Make("Waker"), "w")->On(
        Msg::FixedUpdate, [&](Probe&) { sleeper->SetActive(true); }, true);
    EndBuild();
    Step();
    // The sleeper was made first, so it comes first in every per-frame pass.
    EXPECT_EQ((CallLog{"w.Awake", "w.OnEnable", "w.Start", "w.FixedUpdate", "s.Awake", "s.OnEnable", "s.Start",
                       "s.Update", "w.Update", "s.LateUpdate", "w.LateUpdate"}),
              calls);
}

// However the object comes to be, destroying it in Awake means nothing on it (or under it) starts.
enum class Creation { BuiltScene, AddedAtRunTime, Instantiated };

class DestroyedAtCreationTest : public LifecycleTest, public ::testing::WithParamInterface<Creation> {};

TEST_P(DestroyedAtCreationTest, GetsNoStartNorUpdate) {
    Ref<GameObject> x;
    Ref<GameObject> child;
    auto fill = [&](GameObject* g) {
        // The handler goes in through the constructor because on a live object Awake runs inside
        // AddComponent, and a later On call would come too late.
        g->AddComponent<Probe>(&calls, "x1", Msg::Awake, [](Probe& self) { Destroy(self.gameObject()); });
        AddProbe(g, "x2");
        GameObject* y = Make("Y", g);
        AddProbe(y, "y");
        x = g;
        child = y;
    };
    BeginBuild();
    AddProbe(Make("Control"), "control");
    GameObject* tpl = nullptr;
    if (GetParam() == Creation::BuiltScene) fill(Make("X"));
    if (GetParam() == Creation::Instantiated) {
        // The template never awakens, so its own probes log nothing and the messages checked below
        // come from the copy alone.
        tpl = GameObject::CreateTemplate("X");
        fill(tpl);
    }
    EndBuild();
    Step();
    // Outside a build each AddComponent awakens at once, so x2 and y are added after x1 has
    // already asked for the destruction. They still get the full four messages.
    if (GetParam() == Creation::AddedAtRunTime) fill(Make("X"));
    if (GetParam() == Creation::Instantiated) {
        // The copy carries x1's handler and is already marked for destruction when Instantiate
        // returns, but it lives until the end of the frame, so its children can still be read.
        GameObject* copy = Instantiate(tpl);
        x = copy;
        child = copy->children().front();
    }
    Step(3);

    for (const char* label : {"x1", "x2", "y"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ((CallLog{std::string(label) + ".Awake", std::string(label) + ".OnEnable",
                           std::string(label) + ".OnDisable", std::string(label) + ".OnDestroy"}),
                  test::Of(calls, label));
    }
    // One frame before and three after make four updates, which proves that frames did run while
    // the others stayed silent.
    EXPECT_EQ(4u, Only(test::Of(calls, "control"), {"Update"}).size());
    EXPECT_FALSE(x);
    EXPECT_FALSE(child);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, DestroyedAtCreationTest,
                         ::testing::Values(Creation::BuiltScene, Creation::AddedAtRunTime, Creation::Instantiated),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Creation::BuiltScene: return "BuiltScene";
                                 case Creation::AddedAtRunTime: return "AddedAtRunTime";
                                 case Creation::Instantiated: return "Instantiated";
                             }
                             return "Unknown";
                         });

TEST_F(LifecycleTest, UpdateOrderFollowsTheHierarchyAfterReparenting) {
    BeginBuild();
    GameObject* a = Make("A");
    AddProbe(a, "a");
    GameObject* b = Make("B");
    AddProbe(b, "b");
    GameObject* c = Make("C");
    AddProbe(c, "c");
    EndBuild();
    Step();

    // The order was a, b, c in the first frame. Moving C under A places it before B, and the next
    // frame must follow the new tree, not the order of creation.
    c->SetParent(a);
    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"a.Update", "c.Update", "b.Update"}), Only(calls, {"Update"}));
}

// Switching components on and off while the update walk runs: everyone live when the walk
// reaches them is told once, in order; whoever the walk has passed waits for the next frame.
TEST_F(LifecycleTest, SwitchingOnAndOffDuringTheUpdateWalkTellsEachLiveOneOnceInOrder) {
    struct Case {
        const char* name;
        std::vector<int> offBefore;  // switched off before the frame (after their Start)
        int actor;                   // whose Update acts
        std::function<void(std::vector<Probe*>&)> act;
        CallLog updates;      // the frame's updates
        CallLog nextUpdates;  // the next frame's
    };
    // These build an action for a given index. The index is captured by value because the returned
    // lambda outlives the call that made it.
    auto off = [](int i) { return [i](std::vector<Probe*>& p) { p[i]->enabled(false); }; };
    auto on = [](int i) { return [i](std::vector<Probe*>& p) { p[i]->enabled(true); }; };
    const CallLog all{"a.Update", "b.Update", "c.Update", "d.Update"};
    // Take the second case: c is off when the frame begins, a's Update switches it on, and the
    // walk has yet to reach c, so it updates in that same frame. In the fourth, c switches a on
    // after the walk has passed it, so a is first told in the next frame.
    const Case cases[] = {
        {"a later one switched off is skipped", {}, 0, off(2), {"a.Update", "b.Update", "d.Update"},
         {"a.Update", "b.Update", "d.Update"}},
        {"a later one switched on is told", {2}, 0, on(2), all, all},
        {"one switching itself off lets the next one be told", {}, 1, off(1), {"a.Update", "b.Update", "c.Update",
         "d.Update"}, {"a.Update", "c.Update", "d.Update"}},
        {"an earlier one switched on waits for the next frame", {0}, 2, on(0), {"b.Update", "c.Update", "d.Update"},
         all},
        {"off and on again is told once", {}, 0,
         [](std::vector<Probe*>& p) {
             // c is still ahead of the walk. Leaving and rejoining must neither drop it from this
             // frame nor enter it twice.
             p[2]->enabled(false);
             p[2]->enabled(true);
         },
         all, all},
        {"an object switched off and on again is told once", {}, 0,
         [](std::vector<Probe*>& p) {
             p[3]->gameObject()->SetActive(false);
             p[3]->gameObject()->SetActive(true);
         },
         all, all},
        {"the earlier ones switched off leave the later ones in place", {}, 2,
         [](std::vector<Probe*>& p) {
             // a and b have already updated, so this frame's log is full. Removing them behind the
             // walk must not shift it past d.
             p[0]->enabled(false);
             p[1]->gameObject()->SetActive(false);
         },
         all, {"c.Update", "d.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginBuild();
        std::vector<Probe*> probes;
        for (const char* label : {"a", "b", "c", "d"}) probes.push_back(AddProbe(Make(label), label));
        EndBuild();
        Step();
        for (int i : c.offBefore) probes[static_cast<std::size_t>(i)]->enabled(false);
        // Runs once, so the second frame shows the lasting effect of the action and not a repeat
        // of it. The handler holds c and probes by reference, which works because the objects are
        // destroyed before this iteration ends.
        probes[static_cast<std::size_t>(c.actor)]->On(
            Msg::Update, [&](Probe&) { c.act(probes); }, true);
        calls.clear();
        Step();
        EXPECT_EQ(c.updates, Only(calls, {"Update"}));
        calls.clear();
        Step();
        EXPECT_EQ(c.nextUpdates, Only(calls, {"Update"}));
        // Empties the scene for the next case, whose probes use the same labels and the same log.
        for (Probe* p : probes) Destroy(p->gameObject());
        Step();
    }
}

TEST_F(LifecycleTest, DestroyedComponentLeavesAtOnceAndIsToldAtTheEndOfTheFrame) {
    BeginBuild();
    GameObject* g = Make("G");
    Probe* doomed = AddProbe(g, "doomed");
    AddProbe(g, "stays");
    EndBuild();
    Step();

    calls.clear();
    // Called between frames, so the frame that follows is the one whose end carries it out; until
    // then doomed still gets its regular messages.
    Destroy(doomed);
    EXPECT_EQ("stays", g->GetComponent<Probe>()->label()) << "look-ups skip it at once";
    EXPECT_TRUE(calls.empty()) << "its messages wait for the end of the frame";
    Step();
    EXPECT_EQ((CallLog{"doomed.FixedUpdate", "stays.FixedUpdate", "doomed.Update", "stays.Update",
                       "doomed.LateUpdate", "stays.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}),
              calls);
    EXPECT_EQ(1u, g->components().size());
}

TEST_F(LifecycleTest, NeverAwakenedComponentsGetNoDestroyMessage) {
    BeginBuild();
    GameObject* g = Make("G");
    g->SetActive(false);
    AddProbe(g, "p");
    EndBuild();
    Destroy(g);
    Step();
    EXPECT_TRUE(calls.empty());
}

class PauseListener : public Component {
public:
    explicit PauseListener(CallLog* log) : log_(log) {}
    void OnApplicationPause(bool paused) override { log_->push_back(name() + (paused ? ".paused" : ".resumed")); }
    void OnApplicationQuit() override { log_->push_back(name() + ".quit"); }

private:
    CallLog* log_;
};

// Three states are compared: a live listener gets everything, a disabled one on an active object
// gets just the quit, and one on an inactive object, never awakened, gets nothing.
TEST_F(LifecycleTest, ApplicationMessagesReachAwakenedComponentsOfActiveObjects) {
    BeginBuild();
    Make("Live")->AddComponent<PauseListener>(&calls);
    Make("Off")->AddComponent<PauseListener>(&calls)->enabled(false);
    GameObject* asleep = Make("Asleep");
    asleep->SetActive(false);
    asleep->AddComponent<PauseListener>(&calls);
    EndBuild();

    engineInstance->SendApplicationPause(true);
    engineInstance->SendApplicationPause(false);
    engineInstance->SendApplicationQuit();
    EXPECT_EQ((CallLog{"Live.paused", "Live.resumed", "Live.quit", "Off.quit"}), calls);
}

}  // namespace
}  // namespace engine
