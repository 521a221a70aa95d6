#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/shop/OpenPrize.h"
#include "game/shop/PrizeBox.h"
#include "game/shop/PrizeManager.h"
#include "game/checkpoints/CollectCheckPoint.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/checkpoints/FreeRunnerCheckPoint.h"
#include "game/levels/Level.h"
#include "game/hud/BreakScore.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/LaneLayout.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/KoloMeter.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/track/ShiftyObstacle.h"
#include "game/tutorial/TrainingManager.h"
#include "game/tutorial/TrainingObstalce.h"
#include "game/world/ChaserMover.h"
#include "game/world/DayNightManager.h"
#include "game/world/FarmerController.h"
#include "game/world/Mover.h"
#include "game/world/UndergroundKoloSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/Tags.h"

namespace tovrin::app {
namespace {

struct PickUpTuning {
    float reachSeconds = 2.5f;  // a pick-up this close in time is worth a change of lane
};
constexpr PickUpTuning kPickUps{};

struct PlayerTuning {
    float reactionSeconds = 2.0f / 60.0f;  // from seeing to the swipe acting: the press, then the move a frame later
    float dodgeAheadSeconds = 1.0f;        // a blocked lane is left this long before the obstacle arrives
    float laneChangeSeconds = 0.35f;       // a lane is safe to enter when nothing reaches it sooner
    float slideLeadSeconds = 0.12f;        // a slide starts this long before the high obstacle arrives
    float slideShare = 0.85f;              // of the slide time, what is counted on to keep the head down
    float centreAfterSeconds = 1.2f;       // with nothing this close, the runner drifts back to the middle lane
    float throwAheadSeconds = 1.5f;        // a breakable obstacle this close is worth a throw
    float projectileReach = 3.0f;          // above or below an obstacle's face, a projectile still meets it
    double homeSeconds = 0.5;              // real time on the home screen before tapping start
    double restartSeconds = 1.0;           // real time spent on the results before tapping to play again
    float jumpableShare = 0.5f;            // of the jump's height: obstacles up to this are jumped
    float sunkTop = 0.5f;                  // an obstacle whose top is this low has gone under the track
    float laneMargin = 1.0f;               // beside the runner's radius, when telling which lanes an obstacle covers
    float swipeStepShare = 0.16f;          // of the shorter screen side, per frame of a swipe's move
    float groundedHeight = 1.0f;           // below this the runner counts as on the ground
    double specialPressSeconds = 6;        // game time between two presses of a special power-up
    double saveMeSeconds = 0.3;            // real time the save-me panel or its notice shows before a press
    double optionSeconds = 0.5;            // real time the power-up choice shows before a press
    double tileSeconds = 0.3;              // real time a panel of tiles shows before a tile's press
    double completeSeconds = 0.3;          // real time the complete-level button shows before a press
    double infoPanelSeconds = 0.5;         // real time a checkpoint's information panel is read before OK
    double firstLaunchSeconds = 0.5;       // real time each first-launch panel is read before its answer
    double leaveSeconds = 0.5;             // real time between a passed checkpoint and each press that leaves its run
    double chestTapSeconds = 0.6;          // game time between two taps on the prize chest
    double chestFirstTapSeconds = 1.0;     // game time the chest shows before the first tap
};
constexpr PlayerTuning kTuning{};

constexpr int kFinger = 0;
constexpr float kNoThreat = 1e30f;

}  // namespace

AutoPlayer::AutoPlayer(uint32_t seed, double skill) : rng_(seed), skill_(std::clamp(skill, 0.0, 1.0)) {
    pickUps_.reserve(64);
    prizeBoxes_.reserve(8);
}

AutoPlayer::~AutoPlayer() { Listen(driver_.get(), false); }

void AutoPlayer::Listen(GameManager* manager, bool on) {
    if (!manager) return;
    if (on) {
        manager->AddEnergyCollectedListener(this);
        manager->AddBoneCollectedListener(this);
        manager->AddFeatherCollectedListener(this);
        manager->AddEggCollectedListener(this);
        manager->AddFireCollectedListener(this);
        manager->AddLightningCollectedListener(this);
        manager->AddShieldStateListener(this);
        manager->AddMagnetStateListener(this);
        manager->AddDashStateListener(this);
        manager->AddKoloStackCollectedListener(this);
        manager->AddRunEndedListener(this);
    } else {
        manager->RemoveEnergyCollectedListener(this);
        manager->RemoveBoneCollectedListener(this);
        manager->RemoveFeatherCollectedListener(this);
        manager->RemoveEggCollectedListener(this);
        manager->RemoveFireCollectedListener(this);
        manager->RemoveLightningCollectedListener(this);
        manager->RemoveShieldStateListener(this);
        manager->RemoveMagnetStateListener(this);
        manager->RemoveDashStateListener(this);
        manager->RemoveKoloStackCollectedListener(this);
        manager->RemoveRunEndedListener(this);
    }
}

bool AutoPlayer::PressSpecial(engine::InputFrame& frame, Level1GameManager& driver, double now) {
    PowerUpSpawner* dropper = driver.powerUpSpawner.get();
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!dropper || !saved || now < nextSpecialAt_) return false;
    nextSpecialAt_ = now + kTuning.specialPressSeconds;
    // The kinds in turn, the next one in stock, leaving the random draws of the rest of the
    // play alone; the dropper itself refuses a kind already running.
    const int stock[] = {saved->GetTotalBonesPurchased(), saved->GetTotalDashPotionsPurchased(),
                         saved->GetTotalFeatherPurchased(), saved->GetTotalFirePurchased(),
                         saved->GetTotalLightningPurchased()};
    for (int tries = 0; tries < 5; ++tries) {
        const int kind = specialTurn_++ % 5;
        if (stock[kind] <= 0) continue;
        // A kind's button is on screen once campaign progress unlocks it; it is pressed there.
        // A locked kind's is hidden, and the player asks the dropper as the button would.
        const std::string_view name = objects::kSpecialPowerUpButtons[kind];
        const engine::GameObject* button = engine::GameObject::Find(name);
        const auto* box = button ? button->GetComponent<engine::RectTransform>() : nullptr;
        const auto* canvas = button ? button->GetComponentInParent<engine::Canvas>() : nullptr;
        if (box && canvas) {
            pressAt_ = box->CanvasRect().center() * canvas->scaleFactor();
            gesture_ = Gesture::TAP;
            gestureFrame_ = 0;
            frame.TouchDown(kFinger, pressAt_);
            return true;
        }
        switch (kind) {
            case 0: dropper->onBoneSelected(); break;
            case 1: dropper->onDashPotionSelected(); break;
            case 2: dropper->onFeatherSelected(); break;
            case 3: dropper->onFireSelected(); break;
            default: dropper->onLightningSelected(); break;
        }
        return false;
    }
    return false;
}

// Uniform in [0, 1) from the player's own generator, mapped here so every library gives the same.
double AutoPlayer::Draw() { return static_cast<double>(rng_()) / 4294967296.0; }

void AutoPlayer::Poll(engine::InputFrame& frame) {
    FollowScene();
    Level1GameManager* driver = driver_.get();
    if (driver && GameManager::GetRunState() == GameManager::RUNNING && !driver->IsDead()) {
        done_.distance += static_cast<double>(driver->runSpeed) * engine::Time::deltaTime();
    }
    if (gesture_ != Gesture::NONE) {
        ContinueGesture(frame);
        return;
    }
    if (driver) {
        Play(frame, *driver);
    } else {
        // No game scene yet: the start screen's start control leads into it.
        TapWhenShown(frame, objects::kStarterStartButton, kTuning.homeSeconds);
    }
}

const AutoPlayer::CheckPointKind& AutoPlayer::KindOf(const Level* level) {
    static const CheckPointKind kNone{};
    CheckPoint* checkPoint = level ? level->CurrentCheckPoint() : nullptr;
    if (!checkPoint) return kNone;
    if (checkPointKind_.of.get() != checkPoint) {
        checkPointKind_.of = checkPoint;
        checkPointKind_.escape = dynamic_cast<const EscapeCheckPoint*>(checkPoint);
        checkPointKind_.freeRun = dynamic_cast<const FreeRunnerCheckPoint*>(checkPoint);
        checkPointKind_.collect = dynamic_cast<const CollectCheckPoint*>(checkPoint);
    }
    return checkPointKind_;
}

void AutoPlayer::FollowScene() {
    // The run manager is cast once per scene, not every frame.
    GameManager* manager = GameManager::instance.get();
    Level1GameManager* current = driver_.get();
    if (manager != sceneManager_.get()) {
        sceneManager_ = manager;
        current = dynamic_cast<Level1GameManager*>(manager);
    }
    if (current != driver_.get()) {
        // A new scene: what the last one gathered is final.
        done_.score += live_.score;
        done_.kolo += live_.kolo;
        done_.gems += live_.gems;
        done_.koloMeterFills += live_.meterFills;
        done_.obstaclesPlaced += live_.placed;
        done_.throws += live_.throws;
        done_.popUps += live_.popUps;
        done_.eggDives += live_.eggDives;
        done_.undergroundKolo += live_.undergroundKolo;
        done_.dropsPeriodic += live_.dropsPeriodic;
        done_.dropsMeterReward += live_.dropsMeterReward;
        done_.dropsOnDemand += live_.dropsOnDemand;
        done_.revives += live_.revives;
        done_.gemsSpent += live_.gemsSpent;
        done_.tutorialCrashes += live_.tutorialCrashes;
        done_.tutorialPlaces += live_.tutorialPlaces;
        done_.prizeBoxes += live_.prizeBoxes;
        done_.prizesClaimed += live_.prizesClaimed;
        done_.prizeKolo += live_.prizeKolo;
        done_.prizeGems += live_.prizeGems;
        live_ = {};
        course_.clear();
        courseRootsSeen_ = 0;
        placedSeen_ = 0;
        Listen(driver_.get(), false);
        driver_ = current;
        training_ = current ? current->GetComponent<TrainingManager>() : nullptr;
        Listen(current, true);
        pickUps_.clear();
        prizeBoxes_.clear();
        rootsSeen_ = 0;
        nextChestTapAt_ = 0;
        chestSeen_ = false;
        runCounted_ = false;
        runEndCounted_ = false;
        winCounted_ = false;
        wasDead_ = false;
        tapped_ = {};
        shownSince_ = -1;
        judged_ = nullptr;
        judgedPickUp_ = nullptr;
        // A finger still down belongs to the old scene; lifting it is harmless in the new one.
    }
    Observe();
}

void AutoPlayer::Observe() {
    Level1GameManager* driver = driver_.get();
    if (!driver) return;
    live_.score = driver->GetDistanceScore();
    live_.kolo = driver->GetRunKolo();
    live_.gems = driver->GetRunGems();
    live_.revives = driver->GetRevives();
    live_.gemsSpent = driver->GetSaveMeGemsSpent();
    live_.prizeBoxes = driver->GetPrizeBoxCount();
    if (const OpenPrize* chest = OpenPrize::Instance()) {
        live_.prizesClaimed = chest->ClaimedCount();
        live_.prizeKolo = chest->ClaimedAmount(PrizeManager::PrizeKind::KOLO);
        live_.prizeGems = chest->ClaimedAmount(PrizeManager::PrizeKind::GEM);
    }
    if (checkpointsAtStart_ < 0) checkpointsAtStart_ = StoredCheckpoints();
    if (const KoloMeter* meter = driver->koloMeter.get()) live_.meterFills = meter->FillCount();
    if (const ObstacleSpawner* spawner = driver->mObstacleSpawner.get()) live_.placed = spawner->placedObstacles();
    if (live_.placed > placedSeen_) {
        const ObjectPooler* pools = ObjectPooler::Instance();
        const auto level = static_cast<std::size_t>(std::clamp(pools ? pools->levelNumber : 0, 0, 3));
        done_.obstaclesByLevel[level] += live_.placed - placedSeen_;
        placedSeen_ = static_cast<int>(live_.placed);
    }
    if (const PlayerAction* action = driver->mPlayerAction.get()) live_.throws = action->throwCount();
    if (const BreakScore* popUp = BreakScore::Instance()) live_.popUps = popUp->shownCount();
    if (const PowerUpSpawner* dropper = driver->powerUpSpawner.get()) {
        live_.dropsPeriodic = dropper->drops().periodic;
        live_.dropsMeterReward = dropper->drops().meterReward;
        live_.dropsOnDemand = dropper->drops().onDemand;
    }
    if (const PlayerMovement* movement = driver->mPlayerMovement.get()) {
        if (const UndergroundKoloSpawner* rows = movement->undergroundKoloSpawner.get()) {
            live_.eggDives = rows->SpawningStarts();
            live_.undergroundKolo = rows->KoloPlaced();
        }
    }
    // The course is not a run: runs begin with the one it hands over to.
    const TrainingManager* training = training_.get();
    if (training) {
        live_.tutorialCrashes = training->CrashCount();
        live_.tutorialPlaces = training->PlacesMade();
    }
    const bool inCourse = training && training->IsRunning();
    if (!runCounted_ && !inCourse && GameManager::GetRunState() == GameManager::RUNNING) {
        runCounted_ = true;
        ++done_.runs;
        const auto* looks = driver->GetComponent<DayNightManager>();
        const bool night = looks && looks->appliedPhase() == DayNightManager::TimeOfDay::Night;
        done_.looks.emplace_back(night ? "night" : "day");
        const Level* level = driver->GetCurrentLevel();
        const CheckPoint* checkPoint = level ? level->CurrentCheckPoint() : nullptr;
        const bool freeRun = KindOf(level).freeRun != nullptr;
        done_.levels.push_back(level ? level->LevelNumber() : 0);
        done_.checkpoints.push_back(checkPoint && !freeRun ? checkPoint->checkpointIndex : -1);
    }
    if (!runEndCounted_ && driver->HasRunEnded()) {
        runEndCounted_ = true;
        const PlayerMovement* movement = driver->mPlayerMovement.get();
        const ChaserMover* chaser = movement ? movement->chaser.get() : nullptr;
        const auto* grip = chaser ? chaser->GetComponent<FarmerController>() : nullptr;
        if (grip && grip->HasCaught()) ++done_.carriedAway;
    }
    // Read while the run goes on: the escape's run end puts its own count back to 0.
    if (const Level* level = driver->GetCurrentLevel()) {
        if (const auto* escape = KindOf(level).escape) {
            done_.escapeBest = std::max(done_.escapeBest, escape->currentCount);
        }
    }
    const bool dead = driver->IsDead();
    if (dead && !wasDead_) ++done_.crashes;
    wasDead_ = dead;
}

AutoPlayTally AutoPlayer::Tally() const {
    AutoPlayTally t = done_;
    t.score += live_.score;
    t.kolo += live_.kolo;
    t.gems += live_.gems;
    t.koloMeterFills += live_.meterFills;
    t.obstaclesPlaced += live_.placed;
    t.throws += live_.throws;
    t.popUps += live_.popUps;
    t.eggDives += live_.eggDives;
    t.undergroundKolo += live_.undergroundKolo;
    t.dropsPeriodic += live_.dropsPeriodic;
    t.dropsMeterReward += live_.dropsMeterReward;
    t.dropsOnDemand += live_.dropsOnDemand;
    t.revives += live_.revives;
    t.gemsSpent += live_.gemsSpent;
    t.tutorialCrashes += live_.tutorialCrashes;
    t.tutorialPlaces += live_.tutorialPlaces;
    if (const PersistentManager* saved = PersistentManager::GetInstance()) t.tutorialDone = saved->IsTrainingFinished();
    t.prizeBoxes += live_.prizeBoxes;
    t.prizesClaimed += live_.prizesClaimed;
    t.prizeKolo += live_.prizeKolo;
    t.prizeGems += live_.prizeGems;
    if (checkpointsAtStart_ >= 0) t.checkpointsPassed = StoredCheckpoints() - checkpointsAtStart_;
    return t;
}

int AutoPlayer::StoredCheckpoints() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    return saved ? saved->GetLevel1CheckPoint() + saved->GetLevel2CheckPoint() + saved->GetLevel3CheckPoint() : 0;
}

void AutoPlayer::Play(engine::InputFrame& frame, Level1GameManager& driver) {
    // The screens are played through their controls, as a finger would: start on the home
    // screen, the tap-to-play-again area on the results.
    // A checkpoint's message holds the game still until it is read and put away with OK.
    if (PlayFirstLaunch(frame)) return;
    const InformationPanelManager* info = InformationPanelManager::Instance();
    if (info && info->gameObject()->activeInHierarchy()) {
        TapWhenShown(frame, objects::kInformationPanelOk, kTuning.infoPanelSeconds);
        return;
    }
    if (tapped_ == objects::kInformationPanelOk) {
        tapped_ = {};
        shownSince_ = -1;
    }
    // The choice comes first: a free run waits for it on the home state.
    if (PlayOptions(frame, driver)) return;
    if (GameManager::GetRunState() == GameManager::HOME) {
        PlayHome(frame, driver);
        return;
    }
    if (driver.HasRunEnded()) {
        if (PlayChest(frame)) return;
        TapWhenShown(frame, objects::kRestartTouchArea, kTuning.restartSeconds);
        return;
    }
    if (driver.IsDead()) {
        PlaySaveMe(frame, driver);
        return;
    }
    // Each offer gets its own press.
    if (tapped_ == objects::kSaveMeGemButton || tapped_ == objects::kSaveMeVideoButton ||
        tapped_ == objects::kNotEnoughCurrencyNoButton) {
        tapped_ = {};
        shownSince_ = -1;
    }
    if (GameManager::GetRunState() != GameManager::RUNNING) return;
    if (leavePassedRuns_ && LeavePassedRun(frame, driver)) return;
    // The escape's distance is run: the level is won at once.
    const Level* level = driver.GetCurrentLevel();
    const auto* escape = KindOf(level).escape;
    if (const engine::Button* complete = escape ? escape->completeButton.get() : nullptr;
        complete && complete->gameObject()->activeInHierarchy()) {
        TapWhenShown(frame, objects::kCompleteLevelButton, kTuning.completeSeconds);
        if (gesture_ != Gesture::NONE) return;
    }
    const PlayerMovement* movement = driver.mPlayerMovement.get();
    const float speed = driver.runSpeed;
    if (!movement || !(speed > 0)) return;

    ReadTrack(driver);
    const double now = engine::Time::time();
    const int lane = movement->GetLane();
    const bool grounded = movement->transform()->position().y < kTuning.groundedHeight;
    const Threat* ahead = NextThreat(lane, now);

    // Each approach of an obstacle is judged once; a miss lets that one come on unanswered.
    if (ahead && ahead->obstacle != judged_.get()) {
        judged_ = ahead->obstacle;
        letPass_ = Draw() >= skill_;
    }
    if (ahead && !letPass_ && ahead->speed > 0) {
        const float arrives = ahead->nearZ / ahead->speed;
        const Threat* then = NextThreat(lane, now, ahead);
        auto dodge = [&]() {
            const int to = ChooseDodgeLane(lane, speed, now);
            if (to == lane) return false;
            StartSwipe(frame, {to > lane ? 1.0f : -1.0f, 0});
            return true;
        };
        switch (ahead->answer) {
            case Answer::DODGE:
                if (arrives < kTuning.dodgeAheadSeconds && dodge()) return;
                break;
            case Answer::JUMP: {
                // Timed so the top of the jump comes as the obstacle's middle passes.
                const float middle = 0.5f * (ahead->nearZ + ahead->farZ) / ahead->speed;
                const bool due = middle <= 0.5f * airSeconds_ + kTuning.reactionSeconds;
                if (!grounded) {
                    // Still up from the last jump, and this one comes before the landing.
                    if (now + arrives < landsAt_ && arrives < kTuning.dodgeAheadSeconds && dodge()) return;
                    break;
                }
                if (!due) break;
                // A jump that would still be in the air when the next one must begin, or that
                // would lift the body into a high obstacle, is worse than another lane.
                const float landing = kTuning.reactionSeconds + airSeconds_;
                bool landsOnNext = false;
                if (then && then->answer == Answer::JUMP && then->speed > 0) {
                    const float thenMiddle = 0.5f * (then->nearZ + then->farZ) / then->speed;
                    const float thenDue = thenMiddle - 0.5f * airSeconds_ - kTuning.reactionSeconds;
                    landsOnNext = thenDue < landing && !JumpClears(*then, *movement);
                }
                bool underHigh = false;
                for (int i = 0; i < threatCount_[lane]; ++i) {
                    const Threat& t = threats_[lane][i];
                    if (t.answer == Answer::SLIDE && t.speed > 0 && t.nearZ / t.speed < landing) underHigh = true;
                }
                if ((landsOnNext || underHigh) && dodge()) return;
                if (underHigh) break;
                landsAt_ = now + kTuning.reactionSeconds + airSeconds_;
                return StartSwipe(frame, {0, 1});
            }
            case Answer::SLIDE:
                if (arrives <= kTuning.slideLeadSeconds + kTuning.reactionSeconds) {
                    headUpAt_ = now + kTuning.reactionSeconds + slideSeconds_;
                    return StartSwipe(frame, {0, -1});
                }
                break;
            case Answer::NONE:
                break;
        }
    }

    const PlayerAction* action = driver.mPlayerAction.get();
    const bool throwing = action && (action->boneActive || action->fireActive);
    if (!ahead || ahead->obstacle != thrownAt_.get()) thrownAt_ = nullptr;
    // A projectile flies straight on from the hand: thrown from the top of a jump or halfway
    // to the next lane, it misses what it was aimed at.
    const engine::Transform* hand = action ? action->throwPoint.get() : nullptr;
    const engine::Vector3 from = (hand ? hand : movement->transform())->position();
    if (throwing && ahead && ahead->breakable && ahead->nearZ < speed * kTuning.throwAheadSeconds &&
        now > action->nextThrowTime && !thrownAt_ && Meets(*ahead, from) && !ProjectileOnItsWay(*ahead)) {
        thrownAt_ = ahead->obstacle;
        return StartTap(frame);
    }

    // With the way ahead clear, to a pick-up coming in a lane free to enter, else back to the
    // middle lane, which has a way out on both sides.
    const float clear = speed * kTuning.centreAfterSeconds;
    if ((!ahead || ahead->nearZ > clear) && PressSpecial(frame, driver, now)) return;
    if (grounded && (!ahead || ahead->nearZ > clear)) {
        const int target = PickUpLane(movement->transform()->position().z, speed);
        if (target == lane) return;
        if (target >= 0 && goForPickUp_) {
            const int to = lane + (target > lane ? 1 : -1);
            if (LaneIsSafe(to, speed)) return StartSwipe(frame, {to > lane ? 1.0f : -1.0f, 0});
        }
    }
    if (lane != LaneLayout::kMiddleLane && grounded && (!ahead || ahead->nearZ > clear)) {
        const Threat* middle = NextThreat(LaneLayout::kMiddleLane, now);
        if (!middle || middle->nearZ > clear) StartSwipe(frame, {lane < LaneLayout::kMiddleLane ? 1.0f : -1.0f, 0});
    }
}

bool AutoPlayer::Meets(const Threat& t, const engine::Vector3& at) {
    return at.x >= t.left && at.x <= t.right && at.y >= t.bottom - kTuning.projectileReach &&
           at.y <= t.top + kTuning.projectileReach;
}

// A fire projectile flies on through what it burns, so one already in the lane takes the
// next obstacles too; a bone on its way breaks the first it meets.
bool AutoPlayer::ProjectileOnItsWay(const Threat& t) {
    const ObjectPooler* pools = ObjectPooler::Instance();
    if (!pools) return false;
    for (const ObjectPooler::Pool<ThrowAble>* pool : {&pools->bonePool(), &pools->firePool()}) {
        for (const engine::Ref<ThrowAble>& ref : pool->instances) {
            const ThrowAble* projectile = ref.get();
            if (!projectile || !projectile->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 at = projectile->transform()->position();
            if (at.z < t.nearWorldZ && Meets(t, at)) {
                return true;
            }
        }
    }
    return false;
}

int AutoPlayer::PickUpLane(float runnerZ, float speed) {
    const Level1GameManager* driver = driver_.get();
    engine::Scene* scene = driver ? driver->gameObject()->scene() : nullptr;
    if (!scene) return -1;
    const auto& roots = scene->GetRootGameObjects();
    if (roots.size() != rootsSeen_) {
        rootsSeen_ = roots.size();
        pickUps_.clear();
        prizeBoxes_.clear();
        for (engine::GameObject* root : roots) {
            if (root->CompareTag(tags::kPowerUp)) {
                if (PowerUp* p = root->GetComponent<PowerUp>()) pickUps_.emplace_back(p);
            } else if (root->CompareTag(tags::kPrizeBox)) {
                if (PrizeBox* box = root->GetComponent<PrizeBox>()) prizeBoxes_.emplace_back(box);
            }
        }
    }
    int lane = -1;
    engine::Component* nearestPickUp = nullptr;
    float nearest = speed * kPickUps.reachSeconds;
    const auto consider = [&](engine::Component* p, float laneX) {
        const float ahead = p->transform()->position().z - runnerZ;
        if (ahead <= 0 || ahead >= nearest) return;
        nearest = ahead;
        nearestPickUp = p;
        lane = std::clamp(static_cast<int>(std::lround(laneX / LaneLayout::kLaneSpacing)) + LaneLayout::kMiddleLane, 0,
                          kLanes - 1);
    };
    for (const auto& ref : pickUps_) {
        PowerUp* p = ref.get();
        if (!p || p->homing || p->collected || !p->gameObject()->activeInHierarchy()) continue;
        consider(p, p->laneX);
    }
    for (const auto& ref : prizeBoxes_) {
        PrizeBox* box = ref.get();
        if (!box || !box->gameObject()->activeInHierarchy()) continue;
        consider(box, box->transform()->position().x);
    }
    // Like an obstacle, each pick-up is judged once: a careless player lets it pass.
    if (nearestPickUp && nearestPickUp != judgedPickUp_.get()) {
        judgedPickUp_ = nearestPickUp;
        goForPickUp_ = Draw() < skill_;
    }
    return lane;
}

bool AutoPlayer::PlayChest(engine::InputFrame& frame) {
    const OpenPrize* chest = OpenPrize::Instance();
    if (!chest || !chest->IsOpen()) {
        chestSeen_ = false;
        return false;
    }
    const double now = engine::Time::time();
    // A look at the closed chest first, as a person takes.
    if (!chestSeen_) {
        chestSeen_ = true;
        nextChestTapAt_ = now + kTuning.chestFirstTapSeconds;
    }
    if (now < nextChestTapAt_) return true;
    nextChestTapAt_ = now + kTuning.chestTapSeconds;
    StartTap(frame);
    return true;
}

// Whether a jump starting a reaction from now keeps the body above the threat while it passes.
bool AutoPlayer::JumpClears(const Threat& t, const PlayerMovement& movement) const {
    const float j = movement.jumpVelocity, g = movement.gravity, scale = movement.moveScale;
    if (!(g > 0) || !(scale > 0) || !(t.speed > 0)) return false;
    const float root = j * j - 2 * g * t.top / scale;
    if (root <= 0) return false;
    const float rises = kTuning.reactionSeconds + (j - std::sqrt(root)) / g;
    const float falls = kTuning.reactionSeconds + (j + std::sqrt(root)) / g;
    return t.nearZ / t.speed > rises && t.farZ / t.speed < falls;
}

bool AutoPlayer::InHand(const Threat& t, double now) const {
    if (t.nearZ < 0) return true;  // alongside already: too late to change anything
    if (!(t.speed > 0)) return true;
    const double clears = now + t.farZ / t.speed;
    if (t.answer == Answer::JUMP) return clears < landsAt_;
    // The head goes down a reaction after the swipe and comes up slideSeconds_ later.
    if (t.answer == Answer::SLIDE) return now + t.nearZ / t.speed >= headUpAt_ - slideSeconds_ && clears < headUpAt_;
    return false;
}

const AutoPlayer::Threat* AutoPlayer::NextThreat(int lane, double now, const Threat* after) const {
    bool pastAfter = after == nullptr;
    for (int i = 0; i < threatCount_[lane]; ++i) {
        const Threat& t = threats_[lane][i];
        if (!pastAfter) {
            pastAfter = &t == after;
            continue;
        }
        if (!InHand(t, now)) return &t;
    }
    return nullptr;
}

void AutoPlayer::ReadTrack(const Level1GameManager& driver) {
    for (int& count : threatCount_) count = 0;
    const PlayerMovement* movement = driver.mPlayerMovement.get();
    const engine::CharacterController* body = movement ? movement->controller.get() : nullptr;
    if (!body) return;
    const engine::Bounds b = body->bounds();
    runnerRadius_ = b.extents.x;
    bodyTop_ = b.max().y - movement->transform()->position().y;
    // The jump clears what is below a share of its height; anything whose foot is above the
    // body is slid under.
    const float g = movement->gravity;
    jumpTop_ = g > 0 ? kTuning.jumpableShare * movement->moveScale * movement->jumpVelocity * movement->jumpVelocity /
                           (2 * g)
                     : 0;
    airSeconds_ = g > 0 ? 2 * movement->jumpVelocity / g : 0;
    slideSeconds_ = movement->slideTime * kTuning.slideShare;
    const float runnerZ = b.center.z;
    const float runSpeed = driver.runSpeed;

    if (const ObjectPooler* pools = ObjectPooler::Instance()) {
        for (const auto& pool : pools->obstaclePools()) {
            for (const auto& ref : pool.instances) {
                Obstacle* obstacle = ref.get();
                if (obstacle && obstacle->gameObject()->activeInHierarchy()) Consider(*obstacle, runnerZ, runSpeed);
            }
        }
    }
    if (const ObstacleSpawner* spawner = driver.mObstacleSpawner.get()) {
        Obstacle* special = spawner->specialObstacle.get();
        if (special && special->gameObject()->activeInHierarchy()) Consider(*special, runnerZ, runSpeed);
    }
    ConsiderCourse(driver, runnerZ, runSpeed);
}

void AutoPlayer::Consider(Obstacle& obstacle, float runnerZ, float runSpeed) {
    if (obstacle.handled || obstacle.ignoresContacts) return;
    ConsiderShape(obstacle, obstacle.CompareTag(tags::kObstacle), obstacle.GetComponent<ShiftyObstacle>() != nullptr,
                  runnerZ, runSpeed);
}

void AutoPlayer::ConsiderCourse(const Level1GameManager& driver, float runnerZ, float runSpeed) {
    const TrainingManager* training = training_.get();
    if (!training || !training->IsRunning()) return;
    // Rescanned when the roots change or a kept one has gone: a rewind destroys one and
    // places another in the same frame.
    engine::Scene* scene = driver.gameObject()->scene();
    if (!scene) return;
    const auto& roots = scene->GetRootGameObjects();
    bool stale = roots.size() != courseRootsSeen_;
    for (const engine::Ref<TrainingObstalce>& kept : course_) stale = stale || !kept;
    if (stale) {
        courseRootsSeen_ = roots.size();
        course_.clear();
        for (engine::GameObject* root : roots) {
            if (auto* placed = root->GetComponent<TrainingObstalce>()) course_.emplace_back(placed);
        }
    }
    for (const engine::Ref<TrainingObstalce>& kept : course_) {
        TrainingObstalce* placed = kept.get();
        if (placed && !placed->hit && placed->gameObject()->activeInHierarchy()) {
            ConsiderShape(*placed, true, false, runnerZ, runSpeed);
        }
    }
}

void AutoPlayer::ConsiderShape(engine::Component& obstacle, bool breakable, bool shifts, float runnerZ,
                               float runSpeed) {
    const engine::Collider* collider = obstacle.GetComponent<engine::Collider>();
    if (!collider || !collider->enabled()) return;
    const engine::Bounds b = collider->bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    // A sunk lane-shifting stone comes up again where it is: it counts at its full height.
    if (hi.y <= kTuning.sunkTop && !shifts) return;
    const float farZ = hi.z - (runnerZ - runnerRadius_);
    if (farZ < 0) return;  // passed

    Threat t;
    t.obstacle = &obstacle;
    t.nearZ = lo.z - (runnerZ + runnerRadius_);
    t.farZ = farZ;
    t.top = hi.y;
    t.bottom = lo.y;
    t.left = lo.x;
    t.right = hi.x;
    t.nearWorldZ = lo.z;
    t.breakable = breakable;
    const Mover* mover = obstacle.GetComponent<Mover>();
    t.speed = mover ? mover->GetSpeed() + (mover->addExtraSpeed ? mover->extraSpeed : 0.0f) : runSpeed;
    if (mover && !mover->IsMoving()) t.speed = 0;
    if (shifts || hi.y <= jumpTop_) {
        t.answer = Answer::JUMP;
    } else if (lo.y >= bodyTop_) {
        t.answer = Answer::SLIDE;
    } else {
        t.answer = Answer::DODGE;
    }

    const float reach = runnerRadius_ + kTuning.laneMargin;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = LaneLayout::LaneX(lane);
        if (hi.x < x - reach || lo.x > x + reach) continue;
        // Kept nearest first; past the last slot only nearer ones get in.
        Threat* list = threats_[lane];
        int& count = threatCount_[lane];
        int at = count;
        while (at > 0 && list[at - 1].nearZ > t.nearZ) --at;
        if (at >= kPerLane) continue;
        for (int i = std::min(count, kPerLane - 1); i > at; --i) list[i] = list[i - 1];
        list[at] = t;
        count = std::min(count + 1, kPerLane);
    }
}

bool AutoPlayer::LaneIsSafe(int lane, float speed) const {
    for (int i = 0; i < threatCount_[lane]; ++i) {
        const Threat& t = threats_[lane][i];
        const float comes = t.speed > 0 ? t.nearZ / t.speed : kNoThreat;
        if (t.nearZ < speed * kTuning.laneChangeSeconds || comes < kTuning.laneChangeSeconds) return false;
        if (t.answer == Answer::DODGE && comes < kTuning.dodgeAheadSeconds) return false;
    }
    return true;
}

// One lane at a time; the farther-reaching free neighbour wins, a tie goes to a coin.
int AutoPlayer::ChooseDodgeLane(int lane, float speed, double now) {
    int best = lane;
    float bestReach = -kNoThreat;
    for (int to : {lane - 1, lane + 1}) {
        if (to < 0 || to >= kLanes || !LaneIsSafe(to, speed)) continue;
        const Threat* next = NextThreat(to, now);
        const float reach = next ? next->nearZ : kNoThreat;
        if (reach > bestReach || (reach == bestReach && Draw() < 0.5)) {
            best = to;
            bestReach = reach;
        }
    }
    return best;
}

void AutoPlayer::OnRunEnded() {
    const Level1GameManager* driver = driver_.get();
    if (!driver || winCounted_) return;
    // Told before the escape hears it, a run that reached the distance is about to win.
    const Level* level = driver->GetCurrentLevel();
    const auto* escape = KindOf(level).escape;
    const bool escapeWins = escape && !escape->isReached && escape->currentCount >= escape->targetCount;
    if (driver->HasWonLevel() || escapeWins) {
        winCounted_ = true;
        ++done_.levelsWon;
        done_.levelsWonAt.push_back(engine::Time::realtimeSinceStartup());
    }
}

bool AutoPlayer::LeavePassedRun(engine::InputFrame& frame, const Level1GameManager& driver) {
    // Only a collect checkpoint is passed while its run goes on; the escape's passing wins the
    // level through its own button, and a free run passes nothing.
    const Level* level = driver.GetCurrentLevel();
    const auto* collect = KindOf(level).collect;
    if (!collect || !collect->isReached) return false;
    const engine::GameObject* paused = engine::GameObject::Find(objects::kPausePanel);
    if (paused && paused->activeInHierarchy()) {
        TapWhenShown(frame, objects::kPauseHomeButton, kTuning.leaveSeconds);
    } else {
        TapWhenShown(frame, objects::kPauseButton, kTuning.leaveSeconds);
    }
    return true;
}

bool AutoPlayer::PlayFirstLaunch(engine::InputFrame& frame) {
    const engine::GameObject* panel = engine::GameObject::Find(objects::kFirstOpeningPanel);
    if (!panel || !panel->activeInHierarchy()) return false;
    done_.firstLaunch = true;
    const auto shown = [](std::string_view name) {
        const engine::GameObject* g = engine::GameObject::Find(name);
        return g && g->activeInHierarchy();
    };
    if (shown(objects::kConsentPanel)) {
        TapWhenShown(frame, consent_ ? objects::kConsentYesButton : objects::kConsentNoButton, kTuning.firstLaunchSeconds);
    } else if (shown(objects::kLanguagePanel)) {
        const engine::GameObject* english = engine::GameObject::Find(objects::kLanguageToggles[0]);
        const auto* square = english ? english->GetComponentInChildren<engine::Toggle>() : nullptr;
        TapWhenShown(frame, square && square->isOn() ? objects::kLanguageContinueButton : objects::kLanguageToggles[0],
                     kTuning.firstLaunchSeconds);
    } else if (shown(objects::kGenderPanel)) {
        TapWhenShown(frame, objects::kGenderSkipButton, kTuning.firstLaunchSeconds);
    }
    return true;
}

void AutoPlayer::PlayHome(engine::InputFrame& frame, const Level1GameManager& driver) {
    // A rate prompt is put off: the computer never rates, and so never opens a link.
    const engine::GameObject* prompt = engine::GameObject::Find(objects::kRateUsPanel);
    if (prompt && prompt->activeInHierarchy()) {
        TapWhenShown(frame, objects::kRateLaterButton, kTuning.homeSeconds);
        return;
    }
    if (freeRun_ > 0) {
        const engine::GameObject* panel = engine::GameObject::Find(objects::kFreeRunnerPanel);
        if (panel && panel->activeInHierarchy()) {
            TapWhenShown(frame, objects::kEnvironmentSelectButtons[freeRun_ - 1], kTuning.tileSeconds);
        } else {
            TapWhenShown(frame, objects::kOpenFreeRunnerButton, kTuning.homeSeconds);
        }
        return;
    }
    // The level the saved progress selects, as the run manager chose it at its first frame. A
    // first play goes straight in; with progress stored the player picks it on the level select.
    const Level* level = driver.GetCurrentLevel();
    const int number = std::clamp(level ? level->LevelNumber() : 1, 1, 3);
    const PersistentManager* saved = PersistentManager::GetInstance();
    const bool returning = saved && (saved->GetLevelsComplete() > 0 || StoredCheckpoints() > 0);
    // Find sees shown objects only: the panel once it is open, its button while home shows.
    const engine::GameObject* levels = engine::GameObject::Find(objects::kLevelSelectPanel);
    if (levels && levels->activeInHierarchy()) {
        TapWhenShown(frame, objects::kLevelTilePlayButtons[number - 1], kTuning.tileSeconds);
    } else if (returning && engine::GameObject::Find(objects::kOpenLevelSelectButton)) {
        TapWhenShown(frame, objects::kOpenLevelSelectButton, kTuning.homeSeconds);
    } else {
        TapWhenShown(frame, objects::kStartLevelButtons[number - 1], kTuning.homeSeconds);
    }
}

bool AutoPlayer::PlayOptions(engine::InputFrame& frame, const Level1GameManager& driver) {
    // The panel is the one the current checkpoint opens: no search of the scene each frame.
    const Level* level = driver.GetCurrentLevel();
    const CheckPointKind& kind = KindOf(level);
    const EscapeCheckPointOptionsManager* panel = nullptr;
    if (kind.escape) panel = kind.escape->optionsPanel.get();
    if (kind.freeRun) panel = kind.freeRun->optionsPanel.get();
    if (!panel || !panel->gameObject()->activeInHierarchy()) {
        optionChoice_ = 0;
        return false;
    }
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) return true;
    if (optionChoice_ == 0) {
        // The options the panel leaves open and the gems pay for; the bone is always among them.
        const engine::Ref<engine::Button>* slots[] = {&panel->optionButton1, &panel->optionButton2,
                                                      &panel->optionButton3, &panel->optionButton4,
                                                      &panel->optionButton5};
        int open[EscapeCheckPointOptionsManager::kOptions] = {1};
        int count = 1;
        for (int option = 2; option <= EscapeCheckPointOptionsManager::kOptions; ++option) {
            const engine::Button* control = slots[option - 2]->get();
            const int price = panel->gemPrices[static_cast<std::size_t>(option - 1)];
            if (control && control->interactable() && price <= saved->GetTotalGems()) open[count++] = option;
        }
        if (option_ > 0 && std::find(open, open + count, option_) != open + count) {
            optionChoice_ = option_;
        } else {
            optionChoice_ = option_ > 0 ? 1 : open[std::min(count - 1, static_cast<int>(Draw() * count))];
        }
    }
    TapWhenShown(frame, objects::kEscapeOptionButtons[optionChoice_ - 1], kTuning.optionSeconds);
    return true;
}

void AutoPlayer::PlaySaveMe(engine::InputFrame& frame, const Level1GameManager& driver) {
    // A run whose checkpoint is passed has nothing left to play for: the offer runs out.
    const Level* level = driver.GetCurrentLevel();
    const auto* collect = KindOf(level).collect;
    if (leavePassedRuns_ && collect && collect->isReached) return;
    switch (revive_) {
        case AutoRevive::NONE:
            return;
        case AutoRevive::GEMS:
            // Short of gems the notice comes up; No lets the countdown run out.
            if (tapped_ == objects::kNotEnoughCurrencyNoButton) return;
            if (driver.IsNotEnoughCurrencyOpen()) {
                TapWhenShown(frame, objects::kNotEnoughCurrencyNoButton, kTuning.saveMeSeconds);
            } else {
                TapWhenShown(frame, objects::kSaveMeGemButton, kTuning.saveMeSeconds);
            }
            return;
        case AutoRevive::VIDEO:
            // Hidden once the run's video revive is used: the offer then runs out.
            TapWhenShown(frame, objects::kSaveMeVideoButton, kTuning.saveMeSeconds);
            return;
    }
}

void AutoPlayer::TapWhenShown(engine::InputFrame& frame, std::string_view control, double afterSeconds) {
    if (tapped_ == control) return;
    const engine::GameObject* target = engine::GameObject::Find(control);
    const auto* box = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    const auto* canvas = target ? target->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!box || !canvas || !target->activeInHierarchy()) {
        shownSince_ = -1;
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (shownSince_ < 0) shownSince_ = now;
    if (now - shownSince_ < afterSeconds) return;
    tapped_ = control;
    // The next control waits its own time from when it shows.
    shownSince_ = -1;
    // Canvas units to screen pixels: where the control is drawn is where it is pressed.
    pressAt_ = box->CanvasRect().center() * canvas->scaleFactor();
    gesture_ = Gesture::TAP;
    gestureFrame_ = 0;
    frame.TouchDown(kFinger, pressAt_);
}

void AutoPlayer::StartSwipe(engine::InputFrame& frame, engine::Vector2 direction) {
    const float w = static_cast<float>(engine::Input::screenWidth());
    const float h = static_cast<float>(engine::Input::screenHeight());
    pressAt_ = {0.5f * w, 0.5f * h};
    swipeStep_ = direction * (kTuning.swipeStepShare * std::min(w, h));
    gesture_ = Gesture::SWIPE;
    gestureFrame_ = 0;
    frame.TouchDown(kFinger, pressAt_);
}

void AutoPlayer::StartTap(engine::InputFrame& frame) {
    const float w = static_cast<float>(engine::Input::screenWidth());
    const float h = static_cast<float>(engine::Input::screenHeight());
    pressAt_ = {0.5f * w, 0.5f * h};
    gesture_ = Gesture::TAP;
    gestureFrame_ = 0;
    frame.TouchDown(kFinger, pressAt_);
}

// A swipe moves for two frames and lifts on the third; a tap lifts on the next frame.
void AutoPlayer::ContinueGesture(engine::InputFrame& frame) {
    ++gestureFrame_;
    if (gesture_ == Gesture::SWIPE && gestureFrame_ <= 2) {
        frame.TouchMove(kFinger, pressAt_ + swipeStep_ * static_cast<float>(gestureFrame_));
        return;
    }
    frame.TouchUp(kFinger);
    gesture_ = Gesture::NONE;
}

}  // namespace tovrin::app
