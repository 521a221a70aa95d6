/*
 * Checks when a Ref stops giving access to its target: after destruction at the end of a frame,
 * after engine shutdown, or when a component held outside the engine is deleted. Most tests take
 * handles first, call Destroy, advance with Step, and then compare get(), expired() and the
 * boolean test. They also tell a handle that lost its target from one that has none, and cover
 * handles typed as a base class or as an interface.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

// Has no engine base class, so a Ref<IScore> can point at a Scorer component or at a plain object.
class IScore {
public:
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};

class Scorer : public Component, public IScore {
public:
    int Score() const override { return 7; }
};

// The usual class-wide instance: set on Awake, read from anywhere.
class Director : public Component {
public:
    static inline Ref<Director> instance;
    void Awake() override { instance = this; }
};

class RefTest : public tovrin_test::SceneFixture {
protected:
    // The instance is static and outlives the fixture, so it is cleared to keep one test's
    // Director out of the next.
    ~RefTest() override { Director::instance.reset(); }
};

TEST_F(RefTest, ADestroyedTargetReadsNullFromTheEndOfTheFrame) {
    GameObject* g = Make("G");
    Scorer* s = g->AddComponent<Scorer>();
    Ref<GameObject> object(g);
    Ref<Scorer> component(s);
    Ref<IScore> asInterface(s);
    // Made from another handle, not from the raw pointer, so the conversion between Ref types must
    // carry the target's lifetime along.
    Ref<Component> upcast = component;

    Destroy(g);
    EXPECT_EQ(g, object.get()) << "destruction waits for the end of the frame";
    EXPECT_EQ(7, asInterface->Score());
    Step();

    EXPECT_FALSE(object);
    EXPECT_EQ(nullptr, component.get());
    EXPECT_EQ(nullptr, asInterface.get());
    EXPECT_EQ(nullptr, upcast.get());
    EXPECT_TRUE(object == nullptr);
    EXPECT_TRUE(component.expired());
    // The object is gone, so this pointer may be compared but not dereferenced.
    EXPECT_EQ(s, component.address()) << "kept for identity comparisons only";
}

TEST_F(RefTest, ATransformHandleLivesAsLongAsItsObject) {
    GameObject* g = Make("G");
    Ref<Transform> t(g->transform());
    EXPECT_EQ(g->transform(), t.get());
    Destroy(g);
    Step();
    EXPECT_FALSE(t);
    EXPECT_TRUE(t.expired());
}

TEST_F(RefTest, DestroyingOneComponentLeavesTheObjectAndItsOtherRefs) {
    GameObject* g = Make("G");
    Ref<Scorer> first(g->AddComponent<Scorer>());
    Ref<Scorer> second(g->AddComponent<Scorer>());
    Ref<GameObject> object(g);
    // Both components have the same type and owner, so this shows that expiry follows the single
    // component.
    Destroy(first.get());
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(object);
}

TEST_F(RefTest, AClassWideInstanceIsClearedWhenItsObjectIsDestroyed) {
    GameObject* g = Make("Director");
    Director* d = g->AddComponent<Director>();
    EXPECT_EQ(d, Director::instance.get());
    Destroy(g);
    Step();
    EXPECT_FALSE(Director::instance);

    // An instance left over from an engine that has shut down reads null too.
    Make("Director")->AddComponent<Director>();
    ASSERT_TRUE(Director::instance);
    // No Step runs here: tearing down the engine is itself enough to clear the handle. A fresh
    // engine is then installed so that engineInstance is not left null.
    engineInstance.reset();
    EXPECT_FALSE(Director::instance);
    engineInstance = std::make_unique<Engine>();
}

TEST_F(RefTest, ACopyHasItsOwnLife) {
    GameObject* tpl = GameObject::CreateTemplate("Tpl");
    Ref<Scorer> original(tpl->AddComponent<Scorer>());
    GameObject* copy = Instantiate(tpl);
    Ref<Scorer> cloned(copy->GetComponent<Scorer>());
    ASSERT_TRUE(cloned);
    EXPECT_FALSE(original == cloned);
    Destroy(copy);
    Step();
    EXPECT_FALSE(cloned);
    EXPECT_TRUE(original);
}

TEST_F(RefTest, EmptyAndResetHandlesReadNullAndAreNotExpired) {
    Ref<Scorer> empty;
    Ref<Scorer> fromNull(nullptr);
    Ref<Scorer> reset(Make("G")->AddComponent<Scorer>());
    reset.reset();
    // expired() means that a target was held and has died. These three read null but hold no
    // target, so it stays false.
    for (const Ref<Scorer>* r : {&empty, &fromNull, &reset}) {
        EXPECT_FALSE(*r);
        EXPECT_FALSE(r->expired());
        EXPECT_TRUE(*r == nullptr);
    }
}

// Plain test doubles are not engine objects; a handle to one never expires by itself.
struct PlainScore : IScore {
    int Score() const override { return 3; }
};

TEST_F(RefTest, TargetsThatAreNotEngineObjectsCountAsAlive) {
    PlainScore plain;
    Ref<IScore> r(&plain);
    EXPECT_EQ(3, r->Score());
    EXPECT_FALSE(r.expired());
}

TEST_F(RefTest, AComponentOutsideTheEngineExpiresWithItsLifetime) {
    Ref<Scorer> r;
    {
        // No GameObject owns this component and no Step follows. The handle must expire as soon as
        // the unique_ptr deletes it.
        auto loose = std::make_unique<Scorer>();
        r = loose.get();
        EXPECT_TRUE(r);
    }
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.expired());
}

}  // namespace
}  // namespace engine
