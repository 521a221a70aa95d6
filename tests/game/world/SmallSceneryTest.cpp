/*
 * Checks prize boxes placed on platforms and two timers that hide or remove an object. Showing a
 * platform takes a box from the pool and puts it on the platform's marker; hiding the platform
 * frees the box for the next request. The timer tests advance game time by seconds and look just
 * before and just after the delay runs out.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Tags.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"
#include "game/world/DeactivateByTime.h"
#include "game/world/DestroyByTime.h"
#include "game/world/Platform.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using tovrin::Platform;

// Pools holding one prize box, and two platforms on the track, each with its box marker
// above it, turned about up.
class PlatformTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        GameObject* box = GameObject::CreateTemplate("PrizeBox");
        box->tag(tovrin::tags::kPrizeBox);
        pools->prizeBoxTemplate = box->AddComponent<tovrin::PrizeBox>();
        // One box for two platforms, so showing both at once forces the pool to grow.
        pools->prizeBoxPoolSize = 1;
        for (int i = 0; i < 2; ++i) {
            GameObject* go = Make("Platform" + std::to_string(i));
            go->tag(tovrin::tags::kPlatform);
            go->transform()->position({10.0f * static_cast<float>(i), 0, 200});
            GameObject* marker = Make("PrizeBoxMarker", go);
            marker->transform()->localPosition({0, 6, 5});
            marker->transform()->localRotation(kTurn);
            auto* platform = go->AddComponent<Platform>();
            platform->prizeBoxMarker = marker->transform();
            // Built hidden, because showing a platform is what fetches its box, and the tests
            // choose when that happens.
            go->SetActive(false);
            platforms[i] = platform;
        }
        EndBuild();
        Step();
    }
    static tovrin::PrizeBox* BoxOf(const Platform* p) { return p->prizeBox.get(); }
    static bool Shown(const tovrin::PrizeBox* box) { return box && box->gameObject()->activeSelf(); }
    std::size_t Boxes() const { return pools->prizeBoxPool().instances.size(); }

    static inline const Quaternion kTurn = Quaternion::AngleAxis(40, Vector3::up());
    tovrin::ObjectPooler* pools = nullptr;
    Platform* platforms[2] = {};
};

TEST_F(PlatformTest, APlatformShownTwiceGetsABoxOnItsMarkerEachTimeAndThePoolGrowsOnlyWhenNoBoxIsFree) {
    Platform* first = platforms[0];
    first->gameObject()->SetActive(true);
    tovrin::PrizeBox* box = BoxOf(first);
    ASSERT_TRUE(Shown(box));
    // The marker's local (0, 6, 5) on a platform at (0, 0, 200).
    EXPECT_EQ(box->transform()->position(), (Vector3{0, 6, 205}));
    // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
    // product above 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::fabs(Quaternion::Dot(box->transform()->rotation(), kTurn)), 0.9999f);

    first->gameObject()->SetActive(false);
    EXPECT_FALSE(Shown(box)) << "hidden with its platform, free in the pool again";
    EXPECT_EQ(BoxOf(first), box) << "the platform keeps its reference";

    first->gameObject()->SetActive(true);
    EXPECT_EQ(BoxOf(first), box) << "the free box again";
    EXPECT_TRUE(Shown(box));
    EXPECT_EQ(Boxes(), 1u);

    // The first platform still shows its box, so the pool has none to lend.
    platforms[1]->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(BoxOf(platforms[1])));
    EXPECT_NE(BoxOf(platforms[1]), box);
    EXPECT_EQ(Boxes(), 2u) << "no box was hidden, so the pool made one";
}

TEST_F(PlatformTest, APlatformWithoutItsMarkerCarriesNoBoxAndSaysSoOnce) {
    platforms[0]->prizeBoxMarker.reset();
    // Two showings without a marker, so that a warning repeated on each showing would be counted
    // twice.
    for (int i = 0; i < 2; ++i) {
        platforms[0]->gameObject()->SetActive(true);
        platforms[0]->gameObject()->SetActive(false);
    }
    EXPECT_EQ(BoxOf(platforms[0]), nullptr);
    EXPECT_EQ(log.Count("no prize-box marker"), 1);
}

class TimersTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        hider = Make("Hider")->AddComponent<tovrin::DeactivateByTime>();
        hider->delay = 2;
        // Starts hidden, so its wait begins when a test shows it. The remover stays active, and
        // its wait begins with the frame stepped below.
        hider->gameObject()->SetActive(false);
        remover = Make("Remover")->AddComponent<tovrin::DestroyByTime>();
        remover->delay = 3;
        // Taken while the object exists. This reference reads as null once the object is gone,
        // whereas the plain remover pointer must not be used after that.
        removed = remover->gameObject();
        EndBuild();
        Step();
    }
    bool HiderShown() const { return hider->gameObject()->activeSelf(); }

    tovrin::DeactivateByTime* hider = nullptr;
    tovrin::DestroyByTime* remover = nullptr;
    engine::Ref<GameObject> removed;
};

TEST_F(TimersTest, AShownObjectHidesAfterTheFullDelayOfGameTimeEachTimeAndAPauseHoldsTheWait) {
    hider->gameObject()->SetActive(true);
    StepSeconds(1);
    engine::Time::timeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(HiderShown()) << "paused";
    engine::Time::timeScale(1);
    // Game time so far is 1 + 0 + 0.9 = 1.9 of the 2 seconds, as the paused 5 add nothing. The
    // next 0.2 passes the limit.
    StepSeconds(0.9);
    EXPECT_TRUE(HiderShown());
    StepSeconds(0.2);
    EXPECT_FALSE(HiderShown());

    // Hidden halfway by someone else: the next show waits the full delay again.
    hider->gameObject()->SetActive(true);
    StepSeconds(1.5);
    hider->gameObject()->SetActive(false);
    hider->gameObject()->SetActive(true);
    // 3.4 seconds after the first showing but only 1.9 after the second. A wait left over from the
    // first would have hidden the object 0.5 s into this stretch.
    StepSeconds(1.9);
    EXPECT_TRUE(HiderShown());
    StepSeconds(0.2);
    EXPECT_FALSE(HiderShown());
}

TEST_F(TimersTest, AnObjectIsRemovedForGoodItsDelayAfterItsFirstFrame) {
    StepSeconds(2.9);
    EXPECT_NE(removed.get(), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(removed.get(), nullptr);
}

}  // namespace
