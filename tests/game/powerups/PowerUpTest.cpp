/*
 * Puts real pick-ups on a track with a runner and checks what a contact sets off: collected
 * events, sounds, power-up switches, hiding and stopping. SetUp builds the scene and then
 * registers a journal for the events, while a recorder notes the sounds. Place adds a pick-up and
 * steps one frame so that it has started; most tests then call OnTriggerEnter by hand, which
 * allows several contacts in one frame. The homing test instead lets the engine find the contact.
 * Saved levels, stocks and the time scale are shared state that some tests change midway.
 */
#include "game/powerups/PowerUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/SharedPreferences.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/Bone.h"
#include "game/powerups/DashPotion.h"
#include "game/powerups/Egg.h"
#include "game/powerups/EnergyPowerUp.h"
#include "game/powerups/Feather.h"
#include "game/powerups/Fire.h"
#include "game/powerups/KoloMagnet.h"
#include "game/powerups/Lightning.h"
#include "game/powerups/ShieldPowerUp.h"
#include "game/world/Mover.h"
#include "tests/game/powerups/PowerUpScene.h"
#include "tests/support/AudioRig.h"
#include "game/core/Tags.h"

namespace {

using engine::Time;
using engine::Vector3;
using tovrin::PowerUp;

// Turns each notification into one word in order of arrival, so a single comparison checks which
// events came and how often. It implements all six listener interfaces, but hears an event only
// after being registered for it, which SetUp does one by one.
class CollectJournal : public engine::Component,
                       public tovrin::IEnergyCollectedListener,
                       public tovrin::IBoneCollectedListener,
                       public tovrin::IFeatherCollectedListener,
                       public tovrin::IEggCollectedListener,
                       public tovrin::IFireCollectedListener,
                       public tovrin::ILightningCollectedListener {
public:
    void OnEnergyCollected() override { events.push_back("energy"); }
    void OnBoneCollected() override { events.push_back("bone"); }
    void OnFeatherCollected() override { events.push_back("feather"); }
    void OnEggCollected() override { events.push_back("egg"); }
    void OnFireCollected() override { events.push_back("fire"); }
    void OnLightningCollected() override { events.push_back("lightning"); }
    std::vector<std::string> events;
};

// The power-up scene plus the runner's body collider and movement, the sounds, and a journal
// of the collected events.
class PowerUpTest : public tovrin_test::PowerUpScene {
protected:
    void BuildMore() override {
        engine::GameObject* runner = runManager->player.get();
        // The box reaches well above the runner's origin. That matters for the homing test, whose
        // pick-up flies to a point 5 above the origin and has to touch this collider there.
        runnerBody = runner->AddComponent<engine::BoxCollider>(Vector3{6, 8, 6}, Vector3{0, 4, 0});
        runner->AddComponent<tovrin::PlayerMovement>();
        collects = Make("Collects")->AddComponent<CollectJournal>();
        auto* audioObject = Make("Audio");
        audio = audioObject->AddComponent<tovrin::WorldAudioManager>();
        tovrin_test::AddAudioRig();
        // Two clips with different names let a test tell which pick-up sound was chosen: a plain
        // contact plays PickupB, a homing pick-up PickupA.
        audio->powerUpPickupClip = engine::AudioClip::Create("PickupA", 0.3f);
        audio->powerUpPickupClip2 = engine::AudioClip::Create("PickupB", 0.3f);
        other = Make("Stone");
        // Something other than the runner to bump into, used to show that such a contact does not
        // collect.
        other->tag(std::string(tovrin::tags::kObstacle));
        otherCollider = other->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
    }

    void SetUp() override {
        PowerUpScene::SetUp();
        // The journal is created in BuildMore, which runs inside the base SetUp. Registering any
        // earlier would hand over a null listener.
        runManager->AddEnergyCollectedListener(collects);
        runManager->AddBoneCollectedListener(collects);
        runManager->AddFeatherCollectedListener(collects);
        runManager->AddEggCollectedListener(collects);
        runManager->AddFireCollectedListener(collects);
        runManager->AddLightningCollectedListener(collects);
    }

public:
    // A pick-up on the track ahead, carried by a mover, started.
    template <class T>
    T* Place(const Vector3& at = {0, 0, 100}, bool withBody = true) {
        // Public because the case table's lambdas call it through a PowerUpTest reference, which
        // protected access would not allow. The pick-up component goes on last, when tag, body,
        // collider and mover are already there for it to find, and the single frame lets it start.
        // With withBody false the object has no Rigidbody, the case in which a pick-up must manage
        // without one.
        auto* object = Make("PickUp");
        object->tag(std::string(tovrin::tags::kPowerUp));
        object->transform()->position(at);
        if (withBody) object->AddComponent<engine::Rigidbody>()->isKinematic(true);
        object->AddComponent<engine::BoxCollider>(Vector3{4, 4, 4})->isTrigger(true);
        auto* mover = object->AddComponent<tovrin::Mover>();
        mover->SetMoving(true);
        T* pickUp = object->AddComponent<T>();
        Step();
        return pickUp;
    }

protected:
    std::vector<std::string> Sounds() const {
        // Clip names in the order played since the recorder was last cleared, so a comparison
        // checks the number of sounds as well as the choice.
        std::vector<std::string> out;
        for (const auto& e : sounds.Played()) out.push_back(e.clipName);
        return out;
    }

    engine::BoxCollider* runnerBody = nullptr;
    CollectJournal* collects = nullptr;
    tovrin::WorldAudioManager* audio = nullptr;
    engine::GameObject* other = nullptr;
    engine::BoxCollider* otherCollider = nullptr;
    engine::AudioRecorder sounds;
};

// What one kind is expected to do. The pick-up is made by a function rather than held in the
// table, so it enters the scene only when its turn comes and cannot touch anything during the
// earlier cases.
struct ContactCase {
    const char* kind;
    std::function<PowerUp*(PowerUpTest&)> place;
    std::vector<std::string> events;  // collected events after two contacts in one frame
    int pickupSounds;
    std::function<bool(const tovrin::PowerUpManager&)> switchedOn;  // null: the manager is not asked
    bool stops;  // the mover no longer carries it
};

// Two overlapping triggers touch the pick-up in the same frame: the kinds that mark themselves
// collected react once, the others twice. Every kind hides itself and stands still.
TEST_F(PowerUpTest, EachKindReactsToTheRunnerWithItsOwnEventsSoundsAndSwitches) {
    using M = const tovrin::PowerUpManager&;
    // The sound counts are totals for two contacts. A feather ignores the second one and gives 1,
    // a shield answers both and gives 2, and a magnet gives 4, two for each contact. Energy
    // likewise reports its event twice. A kind with an empty event list informs no collected
    // listener, so its switch in the manager is what shows that it worked.
    const ContactCase cases[] = {
        {"feather", [](PowerUpTest& t) { return t.Place<tovrin::Feather>(); }, {"feather"}, 1, nullptr, true},
        {"fire", [](PowerUpTest& t) { return t.Place<tovrin::Fire>(); }, {"fire"}, 1, nullptr, true},
        {"bone", [](PowerUpTest& t) { return t.Place<tovrin::Bone>({0, 0, 100}, false); }, {"bone"}, 1, nullptr, true},
        {"egg", [](PowerUpTest& t) { return t.Place<tovrin::Egg>(); }, {"egg"}, 1, nullptr, true},
        {"lightning", [](PowerUpTest& t) { return t.Place<tovrin::Lightning>(); }, {"lightning"}, 1,
         [](M m) { return m.IsLightningActive(); }, true},
        {"dash potion", [](PowerUpTest& t) { return t.Place<tovrin::DashPotion>(); }, {}, 1,
         [](M m) { return m.IsDashActive(); }, true},
        {"magnet", [](PowerUpTest& t) { return t.Place<tovrin::KoloMagnet>(); }, {}, 4,
         [](M m) { return m.IsMagnetActive(); }, false},
        {"shield", [](PowerUpTest& t) { return t.Place<tovrin::ShieldPowerUp>(); }, {}, 2,
         [](M m) { return m.IsShieldActive(); }, false},
        {"energy", [](PowerUpTest& t) { return t.Place<tovrin::EnergyPowerUp>(); }, {"energy", "energy"}, 2,
         nullptr, false},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PowerUp* pickUp = c.place(*this);
        collects->events.clear();
        sounds.Clear();
        // The stone comes first, while the pick-up is still fresh. Had it been taken by this
        // contact, the journal and the recorder, cleared just before, would show too many entries
        // below.
        pickUp->OnTriggerEnter(*otherCollider);
        EXPECT_TRUE(pickUp->gameObject()->activeSelf()) << "only the runner collects";
        pickUp->OnTriggerEnter(*runnerBody);
        pickUp->OnTriggerEnter(*runnerBody);
        EXPECT_EQ(collects->events, c.events);
        EXPECT_EQ(Sounds(), std::vector<std::string>(static_cast<std::size_t>(c.pickupSounds), "PickupB"));
        if (c.switchedOn) {
            EXPECT_TRUE(c.switchedOn(*powerUps));
        }
        EXPECT_FALSE(pickUp->gameObject()->activeSelf());
        EXPECT_FALSE(pickUp->collected) << "hiding makes it ready for the next hand-out";
        // The magnet, the shield and the energy leave their mover switched on when taken, hence
        // the negated flag; for the other kinds the contact itself turns it off.
        EXPECT_EQ(pickUp->GetComponent<tovrin::Mover>()->IsMoving(), !c.stops);
    }
    // Over all nine kinds, only the dash potion touches the dash, and its second contact must not
    // announce it again. One entry, switched on, is therefore the whole record.
    EXPECT_EQ(journal->Of("dash").size(), 1u);
    EXPECT_TRUE(journal->Of("dash")[0].on);
}

// The pools hand a taken pick-up out again later in the run: it rides the track toward the
// runner once more instead of hanging, active for good, where it was placed.
TEST_F(PowerUpTest, APickUpHandedOutAgainDuringARunRidesTheTrackAgain) {
    auto* feather = Place<tovrin::Feather>();
    runManager->EnterState(tovrin::GameManager::RUNNING);
    // The speed is set before the change is announced, so listeners that react to the announcement
    // find the new value.
    runManager->runSpeed = 40;
    runManager->NotifySpeedChanged();
    feather->OnTriggerEnter(*runnerBody);
    ASSERT_FALSE(feather->gameObject()->activeSelf());
    // Imitates a hand-out from a pool: moved while hidden, then shown. In one second at speed 40
    // it should ride from 300 to 260; a pick-up whose mover stayed off after the first contact
    // would still be at 300.
    feather->transform()->position({0, 0, 300});
    feather->gameObject()->SetActive(true);
    StepSeconds(1);
    EXPECT_NEAR(feather->transform()->position().z, 260, 1);
}

TEST_F(PowerUpTest, TheDurationIsReadOnceForAPickUpTouchedTwice) {
    auto* feather = Place<tovrin::Feather>();
    Saved().SetFeatherTimeLevel(2);
    feather->OnTriggerEnter(*runnerBody);
    // The level changes between the two contacts. The first one reads level 2 and stores 18, and
    // the second must keep that number although level 4 is saved by then.
    Saved().SetFeatherTimeLevel(4);
    feather->OnTriggerEnter(*runnerBody);
    EXPECT_EQ(feather->cachedDuration, 18.0f);
}

TEST_F(PowerUpTest, AHomingPickUpFliesToAPointAboveTheRunnerAndIsTakenWithSoundA) {
    // With the runner's collider off, the flight can be watched to its end; otherwise the pick-up
    // would be taken on touching the box, before it reached the aim point.
    runnerBody->enabled(false);
    auto* energy = Place<tovrin::EnergyPowerUp>({20, 3, 200});
    energy->homing = true;
    energy->moveSpeed = 2;
    StepSeconds(3);
    const Vector3 aim = runManager->player->transform()->position() + Vector3{0, 5, 0};
    EXPECT_LT(Vector3::Distance(energy->transform()->position(), aim), 0.1f);
    EXPECT_FALSE(energy->GetComponent<tovrin::Mover>()->IsMoving());
    // Turning the collider back on lets the engine report the contact by itself. Energy reacts to
    // every contact it gets, so a single event also shows that the overlap was reported just once.
    runnerBody->enabled(true);
    Step(2);
    EXPECT_EQ(collects->events, std::vector<std::string>{"energy"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"PickupA"});
}

TEST_F(PowerUpTest, ALanePickUpSettlesIntoItsLaneAtGroundHeightAndStandsStillWhilePaused) {
    auto* shield = Place<tovrin::ShieldPowerUp>({5, 6, 300});
    // Stops the ride along the track, so that any movement left is the pick-up settling into its
    // lane and z can be expected to stay at 300.
    shield->GetComponent<tovrin::Mover>()->SetMoving(false);
    // Any of the three lanes is accepted, so the test does not depend on which one was picked. The
    // pick-up starts 6 above the ground, which makes the drop to height 0 visible.
    EXPECT_TRUE(shield->laneX == shield->laneXPositions[0] || shield->laneX == shield->laneXPositions[1] ||
                shield->laneX == shield->laneXPositions[2]);
    Time::timeScale(0);
    const Vector3 before = shield->transform()->position();
    StepSeconds(1);
    EXPECT_EQ(shield->transform()->position(), before);
    Time::timeScale(1);
    StepSeconds(3);
    const Vector3 now = shield->transform()->position();
    EXPECT_NEAR(now.x, shield->laneX, 0.05f);
    EXPECT_NEAR(now.y, 0, 0.05f);
    EXPECT_NEAR(now.z, 300, 1e-3) << "sideways and down only";
}

TEST_F(PowerUpTest, ThePickUpsThatStopKeepTheirBodyStillAndOneWithoutABodyStillHides) {
    auto* fire = Place<tovrin::Fire>();
    // Gives the body a speed first, so that the zero velocity after the contact is the work of the
    // pick-up and not simply the starting value.
    fire->body->velocity({0, 0, -50});
    fire->OnTriggerEnter(*runnerBody);
    EXPECT_EQ(fire->body->velocity(), Vector3::zero());
    auto* egg = Place<tovrin::Egg>({0, 0, 100}, false);
    egg->OnTriggerEnter(*runnerBody);
    EXPECT_FALSE(egg->gameObject()->activeSelf());
}

// A dash potion during a dash is announced first, then goes to the stock.
TEST_F(PowerUpTest, ADashPotionDuringADashIsAnnouncedThenStockedWithoutASecondDash) {
    auto* first = Place<tovrin::DashPotion>();
    auto* second = Place<tovrin::DashPotion>();
    const double start = Time::time();
    first->OnTriggerEnter(*runnerBody);
    StepTo(start, 4);
    HintPlayed(DASH);
    // These values are noted 4 s into the first dash, just before the second potion. No frame
    // passes between its contact and the checks, so the running timer can be compared for exact
    // equality: the second potion must not restart it.
    const int stock = tovrin::SharedPreferences::GetTotalDashPotionsPurchasd();
    const float progress = TimerOf(DASH).progress;
    const int refreshes = panel->refreshes;
    second->OnTriggerEnter(*runnerBody);
    ASSERT_EQ(journal->Of("dash").size(), 2u);
    EXPECT_TRUE(journal->Of("dash")[1].on);
    EXPECT_EQ(tovrin::SharedPreferences::GetTotalDashPotionsPurchasd(), stock + 1);
    EXPECT_TRUE(HintPlayed(DASH));
    EXPECT_EQ(panel->refreshes, refreshes + 1);
    EXPECT_EQ(TimerOf(DASH).progress, progress);
    StepTo(start, 20);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the first dash ends on its own time";
    StepTo(start, 40);
    // The journal holds on, on and off: the first dash, the announcement of the second potion and
    // the end of the dash. A second dash would end as well and add a fourth entry.
    EXPECT_EQ(journal->Of("dash").size(), 3u) << "one dash-off, from the one dash";
}

// Every pick-up that ever started hides at the run end, shown or not, and time runs normally.
TEST_F(PowerUpTest, AtTheRunEndEveryStartedPickUpHidesAndTimeRunsNormally) {
    auto* shown = Place<tovrin::Feather>();
    auto* hidden = Place<tovrin::EnergyPowerUp>();
    // Already hidden when the run ends, which must neither cause trouble nor bring it back.
    hidden->gameObject()->SetActive(false);
    auto* gone = Place<tovrin::Egg>();
    // Destroyed before the run end, so the hiding of all started pick-ups has to cope with one
    // that no longer exists. The frame stepped below completes the destruction.
    engine::Destroy(gone->gameObject());
    Step();
    // A dash is running as the run ends, so the end has to switch it off as well as leave time at
    // its normal rate.
    powerUps->SetDashActive(true);
    runManager->NotifyRunEnded();
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(powerUps->IsDashActive());
}

TEST_F(PowerUpTest, ABoneGoesAtATrainingStepAndADestroyedBoneLeavesTheList) {
    auto* bone = Place<tovrin::Bone>();
    // Held as a Ref because the training step destroys the whole object; the plain bone pointer
    // could not be asked afterwards whether it is gone.
    engine::Ref<engine::GameObject> boneObject = bone->gameObject();
    runManager->NotifyTrainingStep();
    Step();
    EXPECT_FALSE(boneObject);
    runManager->NotifyTrainingStep();  // nobody left to tell
    auto* kept = Place<tovrin::Bone>();
    // This bone goes by a direct Destroy and not by the training step, so it has to leave the
    // listeners on its own. An entry left behind would make one of the two notifications below
    // call into a destroyed object; getting through them is the whole check.
    engine::Destroy(kept->gameObject());
    Step();
    runManager->NotifyTrainingStep();
    runManager->NotifyRunEnded();
    SUCCEED() << "a destroyed bone is never called";
}

}  // namespace
