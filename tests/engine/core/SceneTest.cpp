/*
 * Drives scene loading frame by frame and checks which objects and callbacks result. The fixture
 * registers two scene builders; a test either builds one at once with LoadSceneNow, or asks for
 * one through SceneManager and then calls Step, at whose end the switch happens. Probes append
 * their callbacks to one call log shared by the fixture, so several tests clear it just before the
 * frame they judge. Ref handles turn false once their object is destroyed, which shows what
 * outlived a load.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;
using test::Msg;
using test::Only;
using test::Probe;

// One music player for the whole run: the first keeps itself, later copies remove themselves.
class Music : public Component {
public:
    static inline Ref<Music> instance;
    void Awake() override {
        // A later copy returns before touching instance, so the handle goes on naming the first
        // player.
        if (instance && instance.get() != this) {
            Destroy(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

// Leaves something behind when destroyed, as an effect spawned on death would; the debris
// may itself leave debris, for so many generations.
class LeavesDebris : public Component {
public:
    explicit LeavesDebris(int generations) : generations(generations) {}
    void OnDestroy() override {
        // The count falls by one per generation, so a chain ends by itself: starting from 3, the
        // object leaves debris with 2, then 1, then 0, and the last leaves nothing.
        if (generations > 0) GameObject::Create("Debris")->AddComponent<LeavesDebris>(generations - 1);
    }
    int generations;
};

class SceneTest : public tovrin_test::SceneFixture {
protected:
    SceneTest() {
        // Registration order gives the build index, so the registry must be empty first: Menu
        // becomes 0 and Game becomes 1.
        SceneManager::ClearRegistry();
        SceneManager::Register("Menu", [this] {
            GameObject* root = Make("MenuRoot");
            AddProbe(root, "menu");
            AddProbe(Make("Button", root), "button");
        });
        SceneManager::Register("Game", [this] {
            AddProbe(Make("Player"), "player");
            AddProbe(Make("Level"), "level");
            // Read each time the scene is built, not when it is registered, so a test may set
            // withMusic in its body before loading Game.
            if (withMusic) Make("Music")->AddComponent<Music>();
        });
    }
    ~SceneTest() override {
        // Order matters: probes hold a pointer to calls, a member that dies before the base
        // fixture does, so the engine and its objects must go while the log still exists. The
        // registered builders capture this and are dropped for the same reason.
        engineInstance.reset();
        SceneManager::ClearRegistry();
        // The handle is static and would otherwise carry over into the next test.
        Music::instance.reset();
    }

    Probe* AddProbe(GameObject* g, const std::string& label) { return g->AddComponent<Probe>(&calls, label); }
    const std::string& Active() { return SceneManager::GetActiveScene().name(); }

    CallLog calls;
    bool withMusic = false;
};

TEST_F(SceneTest, LoadSceneWaitsForTheEndOfTheFrame) {
    engineInstance->LoadSceneNow("Menu");
    Step();
    Ref<GameObject> menu(GameObject::Find("MenuRoot"));
    // The load is requested in the middle of Update, yet the button's Update and both LateUpdates
    // still follow.
    menu->GetComponent<Probe>()->On(
        Msg::Update, [&](Probe&) { SceneManager::LoadScene("Game"); }, true);
    calls.clear();
    Step();
    // The old scene finishes its frame, goes, and the new one is built: every Awake before any Start.
    EXPECT_EQ((CallLog{"menu.Update", "button.Update", "menu.LateUpdate", "button.LateUpdate", "menu.OnDisable",
                       "button.OnDisable", "menu.OnDestroy", "button.OnDestroy", "player.Awake", "player.OnEnable",
                       "level.Awake", "level.OnEnable"}),
              Only(calls, {"Awake", "OnEnable", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(menu);
    EXPECT_EQ("Game", Active());
    EXPECT_EQ(1, SceneManager::GetActiveScene().buildIndex());

    // Clearing here makes the check below strict: a Start that had already run in the loading
    // frame would be missing from the list.
    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"player.Start", "level.Start"}), Only(calls, {"Start"}));
}

TEST_F(SceneTest, LoadSceneByBuildIndex) {
    struct Case {
        int index;
        const char* wantScene;
        int wantErrors;
    };
    // The rows depend on their order. Valid indices are 0 and 1, so 2 and -1 are refused, and both
    // then expect Menu because the row before them loaded it.
    const Case cases[] = {{1, "Game", 0}, {0, "Menu", 0}, {2, "Menu", 1}, {-1, "Menu", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        log.Clear();
        SceneManager::LoadScene(c.index);
        Step();
        EXPECT_EQ(c.wantScene, Active());
        EXPECT_EQ(c.wantErrors, log.CountAt(LogLevel::Error));
    }
    EXPECT_EQ(2, SceneManager::sceneCountInBuildSettings());
}

TEST_F(SceneTest, AnUnknownSceneLogsAnErrorAndChangesNothing) {
    engineInstance->LoadSceneNow("Menu");
    Ref<GameObject> menu(GameObject::Find("MenuRoot"));
    SceneManager::LoadScene("Credits");
    // A refused load still hands back an operation, already done before any Step.
    auto op = SceneManager::LoadSceneAsync("Credits");
    engineInstance->LoadSceneNow("Credits");
    EXPECT_TRUE(op->isDone) << "a caller waiting on it must not wait for ever";
    Step();
    // One error for each of the three ways of asking.
    EXPECT_EQ(3, log.CountAt(LogLevel::Error));
    EXPECT_EQ("Menu", Active());
    EXPECT_TRUE(menu);
    EXPECT_FALSE(SceneManager::IsRegistered("Credits"));
}

// The operation is taken by value so that the coroutine shares ownership of it across its
// suspensions. The log is a bare pointer and must outlive the routine.
Routine WaitForLoad(std::shared_ptr<AsyncOperation> op, CallLog* log) {
    // Named first: GCC 12 destroys a capturing lambda written inside co_await twice.
    auto loaded = [op] { return op->isDone; };
    co_await WaitUntil(loaded);
    log->push_back(GameObject::Find("Player") ? "loaded, player there" : "loaded, no player");
}

TEST_F(SceneTest, AnAsynchronousLoadIsDoneAtTheEndOfTheFrame) {
    engineInstance->LoadSceneNow("Menu");
    GameObject* keeper = Make("Keeper");
    // The waiting routine runs on this object's probe, so the object has to outlive the unloading
    // of Menu.
    DontDestroyOnLoad(keeper);
    Probe* p = AddProbe(keeper, "keeper");
    Step();

    auto op = SceneManager::LoadSceneAsync("Game");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(0.0f, op->progress);
    p->StartRoutine(WaitForLoad(op, &calls));
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(1.0f, op->progress);
    EXPECT_EQ("Game", Active());
    // Cleared after the loading frame, so the routine's line must come from the next one, when the
    // new Player can already be found.
    calls.clear();
    Step();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "loaded, player there"));
}

TEST_F(SceneTest, KeptObjectsSurviveWithTheirChildrenAndAreNotAwakenedAgain) {
    engineInstance->LoadSceneNow("Menu");
    GameObject* root = Make("Keeper");
    AddProbe(root, "keeper");
    GameObject* child = Make("KeptChild", root);
    DontDestroyOnLoad(child);  // takes its root along
    Ref<GameObject> refs[] = {root, child};
    EXPECT_EQ(&engineInstance->persistentScene(), root->scene());
    EXPECT_EQ(&engineInstance->persistentScene(), child->scene());
    Step();

    SceneManager::LoadScene("Game");
    Step();
    calls.clear();
    Step();
    for (const auto& r : refs) EXPECT_TRUE(r);
    EXPECT_EQ(root, GameObject::Find("Keeper"));
    EXPECT_EQ(child, root->transform()->GetChild(0)->gameObject());
    // Only the frame after the load is in the log: the kept probe just updates, with no second
    // Awake or Start.
    EXPECT_EQ((CallLog{"keeper.Update"}), Only(test::Of(calls, "keeper"), {"Awake", "Start", "Update"}));
}

TEST_F(SceneTest, ReloadingTheActiveSceneMakesEverythingAnewButKeptObjects) {
    withMusic = true;
    engineInstance->LoadSceneNow("Game");
    Step();
    Ref<GameObject> player(GameObject::Find("Player"));
    Ref<Music> music = Music::instance;
    Step(30);
    // One frame plus thirty, each 1/60 of a second.
    EXPECT_NEAR(31.0 / 60.0, Time::timeSinceLevelLoad(), 1e-9);

    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
    Step();
    EXPECT_FALSE(player) << "the old player went with the old scene";
    ASSERT_NE(nullptr, GameObject::Find("Player"));
    // The log is not cleared in this test, so it holds one Awake for each time Game was built.
    EXPECT_EQ(2u, Only(test::Of(calls, "player"), {"Awake"}).size());
    EXPECT_TRUE(music);
    EXPECT_EQ(music, Music::instance);
    EXPECT_EQ(1u, FindObjectsOfType<Music>().size()) << "the copy in the reloaded scene removed itself";
    // The level clock goes back to zero with the load, while the overall clock below runs on.
    EXPECT_NEAR(0.0, Time::timeSinceLevelLoad(), 1e-9);
    EXPECT_GT(Time::time(), 0.5);
}

TEST_F(SceneTest, ObjectsMadeWhileTheSceneUnloadsGoWithIt) {
    struct Case {
        int generations;
        bool debrisLeft;
        int wantErrors;
    };
    // Past a few rounds of debris making debris, what is left stays, with an error.
    const Case cases[] = {{1, false, 0}, {3, false, 0}, {1000, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generations);
        // Each row needs a fresh engine, because objectCount below takes in everything alive.
        RestartEngine();
        log.Clear();
        engineInstance->LoadSceneNow("Menu");
        Make("Crate")->AddComponent<LeavesDebris>(c.generations);
        Step();
        SceneManager::LoadScene("Game");
        Step();
        GameObject* debris = GameObject::Find("Debris");
        EXPECT_EQ(c.debrisLeft, debris != nullptr);
        EXPECT_EQ(c.wantErrors, log.CountAt(LogLevel::Error));
        // Player and Level make two; the last row adds the single debris object left when the
        // rounds ran out.
        EXPECT_EQ(c.debrisLeft ? 3u : 2u, engineInstance->objectCount());
        if (debris) {
            // The leftover belongs to the new scene, not to the one that was unloaded.
            EXPECT_EQ(&SceneManager::GetActiveScene(), debris->scene());
            Destroy(debris);
        }
        Step(2);
    }
}

// Music moves itself out of the scene's roots during its own Awake. A walk by plain index would
// then find AfterMusic shifted from slot 1 to slot 0 and step past it, so Music must be made first
// for this test to mean anything.
TEST_F(SceneTest, AnAwakeThatKeepsItsObjectAcrossLoadsDoesNotSkipTheNextRoot) {
    SceneManager::Register("Boot", [this] {
        Make("Music")->AddComponent<Music>();
        AddProbe(Make("AfterMusic"), "after");
    });
    engineInstance->LoadSceneNow("Boot");
    Step();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "after.Awake"));
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "after.Start"));
}

}  // namespace
}  // namespace engine
