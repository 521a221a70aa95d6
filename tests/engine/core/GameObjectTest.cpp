/*
 * Checks how objects and components are found, copied and destroyed. The look-up tests build fixed
 * trees and compare whole result lists, so both the matches and their depth-first order count. The
 * Instantiate tests copy a turret whose fields point at its own parts and at one object outside,
 * and check where the copy's pointers lead. The Destroy tests use logging probes to show that
 * removal waits for the end of the frame. Component types differ in their base classes, so that
 * searches by interface have something to tell apart.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;
using test::Msg;
using test::Only;
using test::Probe;

// Not derived from Component, so a search for it has to cross from the component to another base
// of the same object.
class IDamageable {
public:
    virtual ~IDamageable() = default;
};

class Health : public Component, public IDamageable {
public:
    // The number tells one Health from another and shows whether a copy took the value along.
    explicit Health(int hp = 100) : hp(hp) {}
    int hp;
};

class Armor : public Component, public IDamageable {};
class Marker : public Component {};

class GameObjectTest : public tovrin_test::SceneFixture {};

// ---- finding objects --------------------------------------------------------------

TEST_F(GameObjectTest, FindLooksAtActiveObjectsDepthFirstPersistentOnesFirst) {
    GameObject* a = Make("A");
    a->tag("Enemy");
    // Two objects are called Shared. This one is a child of the first root, so a depth-first
    // search meets it before the later root of that name.
    GameObject* a1 = Make("Shared", a);
    a1->tag("Enemy");
    GameObject* off = Make("Off");
    off->tag("Enemy");
    off->SetActive(false);
    Make("Shared");
    // Searches pass over templates, so this object's tag must not add to the list below.
    GameObject* tpl = GameObject::CreateTemplate("Template");
    tpl->tag("Enemy");
    GameObject* kept = Make("Kept");  // made last, but kept objects are searched first
    kept->tag("Enemy");
    DontDestroyOnLoad(kept);

    EXPECT_EQ(a1, GameObject::Find("Shared"));
    EXPECT_EQ(kept, GameObject::FindWithTag("Enemy"));
    EXPECT_EQ((std::vector<GameObject*>{kept, a, a1}), GameObject::FindGameObjectsWithTag("Enemy"));
    EXPECT_EQ(nullptr, GameObject::Find("Off"));
    EXPECT_EQ(nullptr, GameObject::Find("Template"));
    EXPECT_EQ(nullptr, GameObject::Find("Missing"));
    EXPECT_EQ(nullptr, GameObject::FindWithTag("Player"));
    EXPECT_TRUE(a->CompareTag("Enemy"));
    EXPECT_FALSE(Make("Plain")->CompareTag("Enemy"));
}

// ---- component look-ups -----------------------------------------------------------

class LookupTest : public GameObjectTest {
protected:
    // Root (Health 1, Marker)
    //   K1 (Armor, Health 2)
    //     G (Health 3)
    //   K2, inactive (Health 4)
    LookupTest() {
        root = Make("Root");
        h1 = root->AddComponent<Health>(1);
        marker = root->AddComponent<Marker>();
        k1 = Make("K1", root);
        armor = k1->AddComponent<Armor>();
        h2 = k1->AddComponent<Health>(2);
        g = Make("G", k1);
        h3 = g->AddComponent<Health>(3);
        k2 = Make("K2", root);
        h4 = k2->AddComponent<Health>(4);
        k2->SetActive(false);
    }
    GameObject *root, *k1, *g, *k2;
    Health *h1, *h2, *h3, *h4;
    Marker* marker;
    Armor* armor;
};

TEST_F(LookupTest, OnTheObjectInAttachmentOrder) {
    EXPECT_EQ(h1, root->GetComponent<Health>());
    EXPECT_EQ(nullptr, root->GetComponent<Armor>());
    EXPECT_EQ(armor, k1->GetComponent<IDamageable>()) << "the first attached that implements it";
    EXPECT_EQ((std::vector<IDamageable*>{armor, h2}), k1->GetComponents<IDamageable>());
    EXPECT_EQ(marker, h1->GetComponent<Marker>());
    EXPECT_EQ(h4, k2->GetComponent<Health>()) << "an inactive object's own components are found";
}

TEST_F(LookupTest, InTheParentChainStartingWithItself) {
    // G has a Health of its own, so the walk up ends at once. Armor is one level up on K1 and
    // Marker two levels up on Root.
    EXPECT_EQ(h3, g->GetComponentInParent<Health>());
    EXPECT_EQ(armor, g->GetComponentInParent<Armor>());
    EXPECT_EQ(marker, h3->GetComponentInParent<Marker>());
    // The walk goes up only, so the Armor on the child K1 does not count.
    EXPECT_EQ(nullptr, root->GetComponentInParent<Armor>());
}

TEST_F(LookupTest, InActiveChildrenDepthFirstUnlessInactiveOnesAreAskedFor) {
    EXPECT_EQ(armor, root->GetComponentInChildren<Armor>());
    EXPECT_EQ(h1, root->GetComponentInChildren<Health>()) << "the object itself comes first";
    EXPECT_EQ((std::vector<Health*>{h1, h2, h3}), root->GetComponentsInChildren<Health>());
    EXPECT_EQ((std::vector<Health*>{h1, h2, h3, h4}), root->GetComponentsInChildren<Health>(true));
    // K2 is inactive itself, so even its own component is left out of this search, although
    // GetComponent finds it.
    EXPECT_EQ(nullptr, k2->GetComponentInChildren<Health>());
    EXPECT_EQ(h4, k2->GetComponentInChildren<Health>(true));
    EXPECT_EQ((std::vector<IDamageable*>{h1, armor, h2, h3}), marker->GetComponentsInChildren<IDamageable>());
}

TEST_F(LookupTest, AcrossTheSceneAndSkippingComponentsBeingDestroyed) {
    EXPECT_EQ(armor, FindObjectOfType<Armor>());
    EXPECT_EQ((std::vector<Health*>{h1, h2, h3}), FindObjectsOfType<Health>());
    EXPECT_EQ((std::vector<Health*>{h1, h2, h3, h4}), FindObjectsOfType<Health>(true));
    // No frame follows, so h1 still exists when the searches below skip it.
    Destroy(h1);
    EXPECT_EQ(h2, FindObjectOfType<Health>());
    EXPECT_EQ(nullptr, root->GetComponent<Health>());
    EXPECT_EQ((std::vector<Health*>{h2, h3}), root->GetComponentsInChildren<Health>());
}

// Classes that keep the same interface or base at different places inside them, so an
// answer remembered for one class would point wrongly into another.
class Padding {
public:
    virtual ~Padding() = default;
    // Takes up room, so that the bases after it lie at a different offset inside the object.
    double filler[3] = {};
};
// Component is the first base here, whereas HeavyHealth and Ghost put Padding ahead of the branch
// that holds it.
class Plating : public Component, public Padding, public IDamageable {};
class HeavyHealth : public Padding, public Health {};
class Spirit : public Component, public IDamageable {};
class Ghost : public Padding, public Spirit {};

TEST_F(GameObjectTest, LookUpsAnswerEachClassWhereverItKeepsTheAskedForPart) {
    GameObject* g = Make("Mixed");
    auto* plating = g->AddComponent<Plating>();
    auto* heavy = g->AddComponent<HeavyHealth>();
    auto* ghost = g->AddComponent<Ghost>();
    auto* armor = g->AddComponent<Armor>();
    // Each conversion picks that class's own IDamageable part, so the comparison fails if a
    // look-up returns an address shifted by another class's offset.
    const std::vector<IDamageable*> all{plating, heavy, ghost, armor};
    // Twice: the second pass reads what the first one learnt.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(all, g->GetComponents<IDamageable>());
        // The casts supply the address of the base part inside the object, which need not be the
        // address where the object begins.
        EXPECT_EQ(static_cast<Health*>(heavy), g->GetComponent<Health>());
        EXPECT_EQ(static_cast<Padding*>(plating), g->GetComponent<Padding>());
        EXPECT_EQ((std::vector<Padding*>{plating, heavy, ghost}), g->GetComponents<Padding>());
        EXPECT_EQ(static_cast<Spirit*>(ghost), g->GetComponent<Spirit>());
        EXPECT_EQ(nullptr, g->GetComponent<Marker>());
        EXPECT_EQ(armor, g->GetComponent<Armor>());
        EXPECT_EQ(static_cast<Component*>(plating), g->GetComponent<Component>());
    }
    // A copy's components are found the same way.
    GameObject* copy = Instantiate(g);
    // Casting down from the Health that was found gives back the HeavyHealth only if the found
    // address was right.
    EXPECT_EQ(copy->GetComponent<HeavyHealth>(), static_cast<HeavyHealth*>(copy->GetComponent<Health>()));
    EXPECT_EQ(4u, copy->GetComponents<IDamageable>().size());
}

class INumbered {
public:
    virtual ~INumbered() = default;
    virtual int Number() const = 0;
};
template <int N>
class NumberOf : public INumbered {
public:
    int Number() const override { return N; }
};
// Gives the even classes an empty base, so that they do not implement INumbered.
struct Unnumbered {};
// Only the odd ones are numbered, so a look-up that read another class's entry would show.
template <int N>
class Numbered : public Component, public std::conditional_t<N % 2 == 1, NumberOf<N>, Unnumbered> {};

// More component classes than the look-up tables hold in place, so the last ones are
// numbered past that room and take the tables' other path.
TEST_F(GameObjectTest, LookUpsStayRightForClassesNumberedPastTheTablesRoom) {
    constexpr int kClasses = 300;
    GameObject* crowd = Make("Crowd");
    // The fold runs from left to right, so the components are attached in the order 0 to 299.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (crowd->AddComponent<Numbered<N>>(), ...);
    }(std::make_integer_sequence<int, kClasses>{});
    GameObject* lone = Make("Lone");
    // 298 is even and has no number, so the search for INumbered must pass over it and answer with
    // 297, attached second.
    lone->AddComponent<Numbered<kClasses - 2>>();
    lone->AddComponent<Numbered<kClasses - 3>>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_NE(crowd->GetComponent<Numbered<kClasses - 1>>(), nullptr);
        const std::vector<INumbered*> all = crowd->GetComponents<INumbered>();
        ASSERT_EQ(all.size(), static_cast<std::size_t>(kClasses / 2));
        // The even classes drop out, leaving 150 entries: index 0 is number 1, index 149 is number
        // 299.
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->Number(), static_cast<int>(2 * i + 1));
        ASSERT_NE(lone->GetComponent<INumbered>(), nullptr);
        EXPECT_EQ(lone->GetComponent<INumbered>()->Number(), kClasses - 3);
        EXPECT_EQ(lone->GetComponent<Numbered<kClasses - 1>>(), nullptr);
        EXPECT_EQ(crowd->GetComponent<IDamageable>(), nullptr);
    }
}

// ---- Instantiate --------------------------------------------------------------------

// Holds references into its own subtree and one outside it, as prefabs do.
class Turret : public Component {
public:
    // Keeps what the fields hold at this moment, so a test can tell that values were copied and
    // references re-pointed before Awake and not after.
    void Awake() override {
        awakeAmmo = ammo;
        awakeBarrel = barrel;
    }
    // Each reference has to be passed through the map; a field left out would go on pointing into
    // the original. Map gives back a pointer unchanged when its object was not part of the copy,
    // which is how target stays as it is.
    void RemapReferences(const CloneMap& map) override {
        barrel = map.Map(barrel);
        muzzle = map.Map(muzzle);
        ownHealth = map.Map(ownHealth);
        barrelHealth = map.Map(barrelHealth);
        target = map.Map(target);
    }
    int ammo = 0;
    std::string label;
    GameObject* barrel = nullptr;
    Transform* muzzle = nullptr;
    Health* ownHealth = nullptr;
    Ref<Health> barrelHealth;
    GameObject* target = nullptr;
    // Stays at -1 until Awake runs; a plain 0 could be mistaken for an ammo value.
    int awakeAmmo = -1;
    GameObject* awakeBarrel = nullptr;
};

class InstantiateTest : public GameObjectTest {
protected:
    // Turret (Turret, Health 50), tag "Defence", layer 3
    //   Barrel (Health 7), local position (0, 1, 0)
    //     Muzzle, local position (0, 0, 2), inactive
    GameObject* MakeTurret(GameObject* root) {
        root->tag("Defence");
        root->layer(3);
        turret = root->AddComponent<Turret>();
        root->AddComponent<Health>(50);
        GameObject* barrel = Make("Barrel", root);
        barrel->transform()->localPosition({0, 1, 0});
        Health* barrelHealth = barrel->AddComponent<Health>(7);
        GameObject* muzzle = Make("Muzzle", barrel);
        muzzle->transform()->localPosition({0, 0, 2});
        muzzle->SetActive(false);
        // Set after AddComponent. On an active object in the scene Awake has already run by then,
        // with ammo 0; a template has had no Awake.
        turret->ammo = 5;
        turret->label = "north";
        turret->barrel = barrel;
        turret->muzzle = muzzle->transform();
        turret->ownHealth = root->GetComponent<Health>();
        turret->barrelHealth = barrelHealth;
        turret->target = outside;
        return root;
    }
    // Made when the fixture is constructed, before a turret exists, and never part of the copied
    // tree.
    GameObject* outside = Make("Outside");
    Turret* turret = nullptr;
};

TEST_F(InstantiateTest, ATemplateGivesAnActiveCopyThatAwakensWithTheCopiedValues) {
    GameObject* tpl = MakeTurret(GameObject::CreateTemplate("Turret"));
    GameObject* copy = Instantiate(tpl);

    ASSERT_NE(nullptr, copy);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_FALSE(tpl->activeInHierarchy());
    EXPECT_TRUE(tpl->isTemplate());
    EXPECT_EQ(-1, turret->awakeAmmo) << "the template itself never awakens";

    auto* t = copy->GetComponent<Turret>();
    ASSERT_NE(nullptr, t);
    EXPECT_NE(turret, t);
    EXPECT_EQ(5, t->awakeAmmo);
    EXPECT_EQ("north", t->label);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject(), t->awakeBarrel)
        << "references are re-pointed before Awake";

    // Activating a template has no effect beyond a logged warning.
    tpl->SetActive(true);
    EXPECT_FALSE(tpl->activeInHierarchy());
    EXPECT_EQ(1, log.CountAt(LogLevel::Warning));
}

// Copies share their original's name and tag text until either is renamed.
TEST_F(InstantiateTest, CopiesTakeTheOriginalsNameAndTagAsTheyAreAtEachCopy) {
    GameObject* tpl = MakeTurret(GameObject::CreateTemplate("Turret"));
    tpl->tag("FallingObstacles");  // longer than a short string holds in place
    GameObject* first = Instantiate(tpl);
    // The first copy exists by now and must keep its old tag; the second is made from the new name
    // and tag.
    tpl->name("Cannon");
    tpl->tag("Obstacle");
    GameObject* second = Instantiate(tpl);
    first->name("Renamed");
    // Changes the barrel of the first copy alone. The second copy's barrel had the same tag and
    // must stay Untagged.
    first->transform()->GetChild(0)->gameObject()->tag("Spare");

    EXPECT_EQ("Renamed", first->name());
    EXPECT_EQ("FallingObstacles", first->tag());
    EXPECT_EQ("Cannon(Clone)", second->name());
    EXPECT_EQ("Obstacle", second->tag());
    EXPECT_TRUE(second->CompareTag("Obstacle"));
    EXPECT_EQ("Cannon", tpl->name());
    GameObject* barrel = second->transform()->GetChild(0)->gameObject();
    EXPECT_EQ("Barrel", barrel->name()) << "only the copied root gets the suffix";
    EXPECT_EQ("Untagged", barrel->tag()) << "a copy's child keeps its own tag when another copy's changes";
    EXPECT_EQ(second, GameObject::Find("Cannon(Clone)"));
}

TEST_F(InstantiateTest, TheCopyIsDeepAndItsReferencesPointIntoTheCopy) {
    GameObject* original = MakeTurret(Make("Turret"));
    GameObject* copy = Instantiate(original);

    EXPECT_EQ("Turret(Clone)", copy->name());
    EXPECT_EQ("Defence", copy->tag());
    EXPECT_EQ(3, copy->layer());
    ASSERT_EQ(1, copy->transform()->childCount());
    GameObject* barrel = copy->transform()->GetChild(0)->gameObject();
    ASSERT_EQ(1, barrel->transform()->childCount());
    GameObject* muzzle = barrel->transform()->GetChild(0)->gameObject();
    EXPECT_EQ("Barrel", barrel->name()) << "only the copied root is renamed";
    EXPECT_FALSE(muzzle->activeSelf());
    EXPECT_EQ(Vector3(0, 0, 2), muzzle->transform()->localPosition());
    EXPECT_EQ(7, barrel->GetComponent<Health>()->hp);
    EXPECT_NE(original->transform()->GetChild(0)->gameObject(), barrel);

    auto* t = copy->GetComponent<Turret>();
    EXPECT_EQ(barrel, t->barrel);
    EXPECT_EQ(muzzle->transform(), t->muzzle);
    EXPECT_EQ(copy->GetComponent<Health>(), t->ownHealth);
    EXPECT_EQ(barrel->GetComponent<Health>(), t->barrelHealth.get());
    EXPECT_EQ(outside, t->target) << "references outside the copied subtree stay as they are";

    // Writes to the copy and reads the original, which fails if the two share a component.
    t->ammo = 1;
    barrel->GetComponent<Health>()->hp = 0;
    EXPECT_EQ(5, turret->ammo);
    EXPECT_EQ(7, turret->barrelHealth->hp);
}

TEST_F(InstantiateTest, PositionRotationAndParentAreApplied) {
    GameObject* tpl = MakeTurret(GameObject::CreateTemplate("Turret"));
    GameObject* holder = Make("Holder");
    holder->transform()->position({100, 0, 0});

    // A quarter turn about the y axis sends forward to the right, so the dot product below must be
    // close to 1.
    GameObject* placed = Instantiate(tpl, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Vector3(1, 2, 3), placed->transform()->position());
    EXPECT_NEAR(1.0f, Vector3::Dot(Vector3::right(), placed->transform()->forward()), 1e-5f);

    // The template's root sits at local (0, 0, 0), so under a holder at x = 100 the copy lands at
    // (100, 0, 0).
    GameObject* held = Instantiate(tpl, holder);
    EXPECT_EQ(holder, held->parent());
    EXPECT_EQ(Vector3(100, 0, 0), held->transform()->position()) << "local values are kept under the parent";
    EXPECT_EQ(held->scene(), holder->scene());
}

TEST_F(InstantiateTest, IntoItselfCopiesOnlyWhatWasThereBefore) {
    GameObject* original = MakeTurret(Make("Turret"));
    // The set of objects to copy has to be settled before the copy is attached, or the copy would
    // contain itself.
    GameObject* copy = Instantiate(original, original);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(original, copy->parent());
    EXPECT_EQ(2, original->transform()->childCount());
    EXPECT_EQ(1, copy->transform()->childCount()) << "the copy holds the barrel, not a copy of itself";

    GameObject* child = original->transform()->GetChild(0)->gameObject();
    // The original now has two children, the barrel and the first copy, so the new copy has two as
    // well, although it is placed inside the tree it was made from.
    GameObject* underChild = Instantiate(original, child);
    ASSERT_NE(nullptr, underChild);
    EXPECT_EQ(child, underChild->parent());
    EXPECT_EQ(2, underChild->transform()->childCount()) << "the barrel and the first copy";
}

class Unclonable : public Component {
public:
    // A unique_ptr member removes the implicit copy constructor, which is what makes the class
    // impossible to copy.
    std::unique_ptr<int> owned;
};

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsLeftOutWithAnError) {
    GameObject* tpl = GameObject::CreateTemplate("Tpl");
    tpl->AddComponent<Unclonable>();
    tpl->AddComponent<Marker>();
    GameObject* copy = Instantiate(tpl);
    EXPECT_EQ(nullptr, copy->GetComponent<Unclonable>());
    EXPECT_NE(nullptr, copy->GetComponent<Marker>());
    EXPECT_EQ(1, log.CountAt(LogLevel::Error));
    // A null original gives null and a second error, which brings the count to 2.
    EXPECT_EQ(nullptr, Instantiate(nullptr));
    EXPECT_EQ(2, log.CountAt(LogLevel::Error));
}

TEST_F(InstantiateTest, ACopyOfAStartedObjectGoesThroughItsOwnLifecycle) {
    CallLog calls;
    GameObject* original = Make("O");
    original->AddComponent<Probe>(&calls, "p");
    Step();
    calls.clear();
    // Awake and OnEnable run inside this call, while the copy still has the label p. After the
    // renaming its Start is logged as copy, which shows that the started state of the original was
    // not taken over.
    GameObject* copy = Instantiate(original);
    copy->GetComponent<Probe>()->label("copy");
    Step();
    EXPECT_EQ((CallLog{"p.Awake", "p.OnEnable", "copy.Start"}), Only(calls, {"Awake", "OnEnable", "Start"}));
}

// ---- Destroy ------------------------------------------------------------------------

class DestroyTest : public GameObjectTest {
protected:
    // Runs one frame and clears the log, so the tests begin with a started chain P, C, G and an
    // empty log.
    DestroyTest() {
        parent = Make("P");
        parent->AddComponent<Probe>(&calls, "p");
        child = Make("C", parent);
        child->AddComponent<Probe>(&calls, "c");
        grandchild = Make("G", child);
        grandchild->AddComponent<Probe>(&calls, "g");
        Step();
        calls.clear();
    }
    CallLog calls;
    GameObject *parent, *child, *grandchild;
};

TEST_F(DestroyTest, IsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    const std::size_t before = engineInstance->objectCount();
    // Refs are taken beforehand, because the raw pointers dangle once the frame has ended.
    Ref<GameObject> refs[] = {parent, child, grandchild};
    Destroy(parent);
    EXPECT_TRUE(parent->destroyPending());
    EXPECT_TRUE(child->activeInHierarchy());
    Step();
    // The whole tree is disabled before the first OnDestroy, parents ahead of children both times.
    EXPECT_EQ((CallLog{"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy", "c.OnDestroy", "g.OnDestroy"}),
              Only(calls, {"OnDisable", "OnDestroy"}));
    EXPECT_EQ(3u, Only(calls, {"Update"}).size()) << "they still update in the frame of the call";
    for (const auto& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(before - 3, engineInstance->objectCount());
}

TEST_F(DestroyTest, RepeatedAndOverlappingCallsDestroyOnce) {
    struct Case {
        const char* name;
        std::vector<int> order;  // 0 parent, 1 child, 2 grandchild; -1 nullptr
    };
    const Case cases[] = {
        {"twice", {0, 0}},
        {"child then parent", {1, 0}},
        {"parent then child", {0, 1, 2}},
        {"nothing", {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // False in the first case, which uses the fixture's tree. Later cases find parent cleared
        // and build the tree anew on a fresh engine.
        if (!Ref<GameObject>(parent)) {
            RestartEngine();
            parent = Make("P");
            parent->AddComponent<Probe>(&calls, "p");
            child = Make("C", parent);
            child->AddComponent<Probe>(&calls, "c");
            grandchild = Make("G", child);
            grandchild->AddComponent<Probe>(&calls, "g");
        }
        calls.clear();
        GameObject* objects[] = {parent, child, grandchild};
        for (int i : c.order) Destroy(i < 0 ? static_cast<GameObject*>(nullptr) : objects[i]);
        Step();
        const CallLog destroyed = Only(calls, {"OnDestroy"});
        if (c.order[0] < 0) {
            EXPECT_TRUE(destroyed.empty());
        } else {
            // Three, whichever order was used: a child destroyed by its own call must not be told
            // again along with its parent.
            EXPECT_EQ(3u, destroyed.size());
            EXPECT_EQ(0u, engineInstance->objectCount());
            parent = nullptr;
        }
        Step();
    }
}

TEST_F(DestroyTest, DestroyCalledFromOnDestroyHappensInTheSameFrame) {
    GameObject* other = Make("Other");
    other->AddComponent<Probe>(&calls, "other");
    // Runs while the end-of-frame destruction is under way, so a request added at this point has
    // to be picked up before the frame ends.
    parent->GetComponent<Probe>()->On(Msg::OnDestroy, [&](Probe&) { Destroy(other); });
    Ref<GameObject> otherRef(other);
    Destroy(parent);
    Step();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ("other.OnDestroy", calls.back());
}

}  // namespace
}  // namespace engine
