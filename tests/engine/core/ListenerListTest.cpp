/*
 * Pins down what a ListenerList does when it is changed in the middle of being walked. A table of
 * cases drives one Walk each: ForEach reaches Listener::Hear, which notes the letter in the walk
 * and then runs the case's action, and that action may change the same list before ForEach goes
 * on. Each case compares the order of tellings and the entries left afterwards. The later tests go
 * through Notify on an interface, with components that die by deletion or by a scene's Destroy.
 */
#include "engine/core/ListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

struct Walk;

// An engine object, so a walk can see it die.
struct Listener : Object {
    Listener(char i, Walk* w) : id(i), walk(w) {}
    void Hear(int depth);
    // Frees nothing: the object stays in the walk's map, so the pointer in the list still leads to
    // a real object that reads as dead.
    void Die() { MarkDead(); }
    char id;
    Walk* walk;
};

// One notification over a list of lettered listeners; `act` runs on every telling and
// may change the list or start a nested walk. `told` spells who heard it, in order.
struct Walk {
    using Act = std::function<void(Walk&, char who, int depth)>;

    explicit Walk(const std::string& initial, Act a) : act(std::move(a)) {
        // All six letters exist, listed or not, so an action can add 'E' or remove one that is
        // absent. The list holds pointers into this map, whose nodes stay put, and each listener
        // holds `this`, so a Walk must not be copied or moved once built.
        for (char c = 'A'; c <= 'F'; ++c) listeners.emplace(c, Listener{c, this});
        for (char c : initial) list.Add(&listeners.at(c));
    }
    void Run(int depth = 0) {
        list.ForEach([&](Listener& l) { l.Hear(depth); });
    }
    std::string Contents() {
        std::string out;
        list.ForEach([&](Listener& l) { out += l.id; });
        return out;
    }
    Listener* Of(char c) { return &listeners.at(c); }
    // True the first time a given step asks, so an action can happen just once.
    bool First(const std::string& step) { return done.emplace(step, true).second; }

    std::map<char, Listener> listeners;
    ListenerList<Listener> list;
    Act act;
    std::string told;
    std::map<std::string, bool> done;
};

// The letter is noted before the action runs, so a listener that removes itself or clears the list
// still shows in `told`.
void Listener::Hear(int depth) {
    walk->told += id;
    if (walk->act) walk->act(*walk, id, depth);
}

struct WalkCase {
    const char* name;
    const char* initial;
    Walk::Act act;
    const char* wantTold;
    const char* wantAfter;
};

// Shorthands for the table: on a telling of `who` (at `depth`, once), do something.
Walk::Act Remove(char who, char target) {
    // Captures by value because the action sits in the table long after this function has
    // returned. `First` comes after the letter test: asked earlier, the telling of another
    // listener would use up the step.
    return [=](Walk& w, char c, int) {
        if (c == who && w.First("remove")) w.list.Remove(w.Of(target));
    };
}
Walk::Act AddOn(char who, char added) {
    return [=](Walk& w, char c, int) {
        if (c == who && w.First("add")) w.list.Add(w.Of(added));
    };
}
// `who` starts a nested walk from the outer walk; `inner` runs inside it.
Walk::Act Nest(char who, Walk::Act inner) {
    // Depth separates the two walks, which share this one action: 0 may start the nested walk, 1
    // hands the telling to `inner`. The outer walk waits inside ForEach until Run(1) returns.
    return [=](Walk& w, char c, int depth) {
        if (depth == 0 && c == who && w.First("nest")) {
            w.Run(1);
        } else if (depth == 1 && inner) {
            inner(w, c, depth);
        }
    };
}

class ListenerWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ListenerWalkTest, EveryOtherListenerIsToldOnce) {
    const WalkCase& c = GetParam();
    Walk w(c.initial, c.act);
    w.Run();
    EXPECT_EQ(c.wantTold, w.told);
    w.act = nullptr;
    EXPECT_EQ(c.wantAfter, w.Contents());
}

// Read wantTold of the nested cases as outer, nested, outer. When the outer walk's next is
// removed, the outer walk tells A and B, B starts the nested walk, its A removes C, so it tells A,
// B and D, and the outer walk resumes straight at D: "AB" "ABD" "D".
const WalkCase kWalkCases[] = {
    {"Plain", "ABCD", nullptr, "ABCD", "ABCD"},
    {"RemovesItself", "ABCD", Remove('B', 'B'), "ABCD", "ACD"},
    {"RemovesAnEarlierOne", "ABCD", Remove('C', 'A'), "ABCD", "BCD"},
    {"RemovesTheNextOne", "ABCD", Remove('B', 'C'), "ABD", "ABD"},
    {"RemovesALaterOne", "ABCD", Remove('A', 'D'), "ABC", "ABC"},
    {"RemovesOneThatIsNotThere", "ABCD", Remove('B', 'E'), "ABCD", "ABCD"},
    {"AddsOne", "ABCD", AddOn('B', 'E'), "ABCDE", "ABCDE"},
    {"AddsOneAlreadyThere", "ABC", AddOn('C', 'A'), "ABCA", "ABCA"},
    {"DuplicatesAreToldTwice", "ABA", nullptr, "ABA", "ABA"},
    // Remove takes the first equal entry: the one being told, so the duplicate still hears.
    {"ADuplicateRemovesItself", "ABA", Remove('A', 'A'), "ABA", "BA"},
    {"RemovesItselfAndComesBack",
     "ABCD",
     [](Walk& w, char c, int) {
         // B goes to the end as a new entry and is told again, after C and D. Without `First` that
         // second telling would append B once more and the walk would not end.
         if (c == 'B' && w.First("again")) {
             w.list.Remove(w.Of('B'));
             w.list.Add(w.Of('B'));
         }
     },
     "ABCDB", "ACDB"},
    {"ClearsTheList",
     "ABCD",
     [](Walk& w, char c, int) {
         if (c == 'B') w.list.Clear();
     },
     "AB", ""},
    {"NestedWalk", "ABCD", Nest('B', nullptr), "AB" "ABCD" "CD", "ABCD"},
    {"NestedWalkRemovesAnEarlierOne", "ABCD", Nest('B', Remove('C', 'A')), "AB" "ABCD" "CD", "BCD"},
    {"NestedWalkRemovesTheOuterWalksCurrent", "ABCD", Nest('B', Remove('B', 'B')), "AB" "ABCD" "CD", "ACD"},
    {"NestedWalkRemovesTheOuterWalksNext", "ABCD", Nest('B', Remove('A', 'C')), "AB" "ABD" "D", "ABD"},
    {"NestedWalkAddsOne", "ABC", Nest('A', AddOn('B', 'D')), "A" "ABCD" "BCD", "ABCD"},
    {"ClearsTheListThenAddsOne",
     "ABCD",
     [](Walk& w, char c, int) {
         if (c == 'B') {
             w.list.Clear();
             w.list.Add(w.Of('E'));
         }
     },
     "ABE", "E"},
    // A dead entry behind the walk must stay in place until the outermost walk ends.
    {"AnEarlierOneDiesThenOneIsAdded",
     "ABCD",
     [](Walk& w, char c, int) {
         if (c == 'C' && w.First("die")) {
             w.Of('A')->Die();
             w.list.Add(w.Of('E'));
         }
     },
     "ABCDE", "BCDE"},
    {"AnEarlierOneDiesThenANestedWalk",
     "ABCD",
     [](Walk& w, char c, int depth) {
         if (depth == 0 && c == 'C' && w.First("nest")) {
             w.Of('A')->Die();
             w.Run(1);
         }
     },
     "ABC" "BCD" "D", "BCD"},
    // A copy made mid-walk is a list of its own: changing it moves no walk of the original.
    {"ACopyMadeDuringTheWalkIsChangedApart",
     "ABCD",
     [](Walk& w, char c, int) {
         if (c == 'C' && w.First("copy")) {
             ListenerList<Listener> copy = w.list;
             copy.Remove(w.Of('A'));
             copy.Remove(w.Of('B'));
         }
     },
     "ABCD", "ABCD"},
};

INSTANTIATE_TEST_SUITE_P(ListenerList, ListenerWalkTest, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListenerList, NullAndAbsentEntriesAreHarmless) {
    ListenerList<Listener> list;
    Listener a{'A', nullptr};
    list.Add(nullptr);
    list.Remove(nullptr);
    list.Remove(&a);
    EXPECT_TRUE(list.empty());
    list.Add(&a);
    list.Add(&a);
    // The same pointer may be listed twice, and Remove takes out one entry at a time, so one
    // stays.
    EXPECT_EQ(2u, list.size());
    EXPECT_TRUE(list.Contains(&a));
    list.Remove(&a);
    EXPECT_EQ(1u, list.size());
}

class IHitListener {
public:
    virtual ~IHitListener() = default;
    virtual void OnHit(int damage, const std::string& by) = 0;
};

class HitCounter : public Component, public IHitListener {
public:
    explicit HitCounter(std::string* heard = nullptr) : heard_(heard) {}
    void OnHit(int damage, const std::string& by) override {
        total += damage;
        if (heard_) *heard_ += by;
        // Runs last, so the hit is already counted when the callback destroys another listener.
        if (onHit) onHit();
    }
    int total = 0;
    std::function<void()> onHit;

private:
    std::string* heard_;
};

TEST(ListenerList, NotifyPassesTheArgumentsToEachListener) {
    ListenerList<IHitListener> list;
    HitCounter a;
    HitCounter b;
    list.Add(&a);
    list.Add(&b);
    list.Notify(&IHitListener::OnHit, 5, std::string("rock"));
    EXPECT_EQ(5, a.total);
    EXPECT_EQ(5, b.total);
}

TEST(ListenerList, AListenerThatDiesDuringTheWalkIsPassedOver) {
    std::string heard;
    ListenerList<IHitListener> list;
    auto first = std::make_unique<HitCounter>(&heard);
    auto second = std::make_unique<HitCounter>(&heard);
    auto third = std::make_unique<HitCounter>(&heard);
    list.Add(first.get());
    list.Add(second.get());
    list.Add(third.get());
    // The second listener is deleted while the first is being told, before its own turn. The first
    // and third each add an "x", and after Notify the dead entry no longer counts: 3 entries are
    // down to 2.
    first->onHit = [&] { second.reset(); };
    list.Notify(&IHitListener::OnHit, 1, std::string("x"));
    EXPECT_EQ("xx", heard);
    EXPECT_EQ(2u, list.size());
    EXPECT_EQ(1, third->total);
}

class ListenerListSceneTest : public tovrin_test::SceneFixture {};

TEST_F(ListenerListSceneTest, DestroyedComponentsAreNoLongerTold) {
    std::string heard;
    ListenerList<IHitListener> list;
    HitCounter* kept = Make("Kept")->AddComponent<HitCounter>(&heard);
    GameObject* doomed = Make("Doomed");
    // Listed ahead of `kept`, so the walk has to get past the dead entry to reach the live one.
    list.Add(doomed->AddComponent<HitCounter>(&heard));
    list.Add(kept);
    Destroy(doomed);
    Step();
    list.Notify(&IHitListener::OnHit, 2, std::string("k"));
    EXPECT_EQ("k", heard);
    EXPECT_EQ(1u, list.size());
    EXPECT_EQ(2, kept->total);
}

}  // namespace
}  // namespace engine
