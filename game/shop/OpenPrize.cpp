/*
 * Runs the chest screen as a queue of prizes worked through by taps. The opening methods append to
 * mPrizes; the first one to find the screen closed also switches cameras, starts listening for
 * taps and presents the front prize. Taps from the run manager and releases over the chest both
 * end in Advance, which moves mState from ready to opened, sped up and collected. CollectPrize
 * claims the front prize and presents the next, or calls Finish once the queue is empty. Init has
 * to come before an opening, since it fetches the two managers.
 */
#include "game/shop/OpenPrize.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/hud/TextNumberCountAnimator.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

struct ChestTuning {
    float revealSoundDelay = 0.95f;  // game seconds from presenting a prize to its reveal sound
    float tapHintDelay = 0.5f;       // game seconds from presenting a prize to the tap hint
    float chestSpeedUp = 2.0f;
    float prizeSpeedUp = 4.0f;
    // The queue can still grow past this; a 17th waiting prize just costs a reallocation.
    int reservedPrizes = 16;  // room kept for the queue, so opening a chest allocates nothing
};
constexpr ChestTuning kTuning{};

// These names must match the animators' parameters letter for letter, including the space in "Open
// Chest".
constexpr int kLaunch = engine::Animator::StringToHash("Launch");
constexpr int kOpenChest = engine::Animator::StringToHash("Open Chest");
constexpr int kReleasePrize = engine::Animator::StringToHash("Release Prize");
constexpr int kSpeed = engine::Animator::StringToHash("Speed");
constexpr int kFadeAway = engine::Animator::StringToHash("FadeAway");
// Compared with the prize animator's current state name, so renaming that state would leave the
// prize impossible to collect.
constexpr std::string_view kPrizeEmerged = "PrizeEmerged";
constexpr std::string_view kRewardPhrase = "RewardReceived";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void EnableCamera(engine::Camera* camera, bool on) {
    if (camera) camera->enabled(on);
}

WorldAudioManager* Audio() { return WorldAudioManager::Instance(); }

}  // namespace

engine::Ref<OpenPrize> OpenPrize::instance;

void OpenPrize::Awake() {
    // If several chests wake, the last one is the instance.
    instance = this;
    mPrizes.reserve(static_cast<std::size_t>(kTuning.reservedPrizes));
}

void OpenPrize::OnDestroy() {
    // The tap listener is registered between BeginOpening and Finish, so open tells whether the
    // manager still holds a pointer to this object.
    if (open) {
        if (GameManager* manager = mGameManager.get()) manager->RemoveTapListener(this);
    }
}

void OpenPrize::Init(bool showReturnPanel) {
    mGameManager = GameManager::instance;
    mPrizeManager = GetComponent<PrizeManager>();
    if (!mPrizeManager) engine::Debug::WarnFor(*this, "no PrizeManager beside the chest; prizes show no display");
    mShowReturnPanel = showReturnPanel;
}

void OpenPrize::SetListener(std::shared_ptr<IOpenPrizeListener> listener) { mListener = std::move(listener); }

// Without a PrizeManager the prize has a kind but no display, and the opening still runs. Any kind
// other than KOLO gets a gem prize.
PrizeManager::Prize OpenPrize::MakePrize(PrizeManager::PrizeKind kind) const {
    const PrizeManager* prizes = mPrizeManager.get();
    if (!prizes) return PrizeManager::Prize(kind, nullptr);
    return kind == PrizeManager::PrizeKind::KOLO ? prizes->CreateKoloPrize() : prizes->CreateGemPrize();
}

void OpenPrize::OpenRandomPrizes(int count) {
    if (count < 1) {
        engine::Debug::LogWarning("OpenPrize: " + std::to_string(count) + " prizes asked for; nothing to open");
        // An opening under way reports its own end, so the listener is told here just when the
        // screen is closed.
        if (open) return;
        // Held for the call: the listener may replace itself.
        if (std::shared_ptr<IOpenPrizeListener> told = mListener) told->OnAllPrizesCollected();
        return;
    }
    // Must be read before BeginOpening sets open. Three prizes on a closed chest are queued and
    // the first is presented; on an open chest they wait until CollectPrize reaches them.
    const bool presenting = !open;
    BeginOpening();
    for (int i = 0; i < count; ++i) mPrizes.push_back(MakePrize(PrizeManager::PrizeKind::KOLO));
    if (presenting) PresentPrize();
}

void OpenPrize::OpenPrizeOfKind(int amount) {
    PrizeManager::Prize prize = MakePrize(PrizeManager::PrizeKind::KOLO);
    prize.SetAmount(amount);
    Append(std::move(prize));
}

// Queues one gem prize; the once-only value travels with it.
void OpenPrize::OpenGivenPrize(int amount, PrizeManager::OnceOnly onceOnly) {
    PrizeManager::Prize prize = MakePrize(PrizeManager::PrizeKind::GEM);
    prize.SetAmount(amount);
    prize.SetOnceOnly(onceOnly);
    Append(std::move(prize));
}

void OpenPrize::Append(PrizeManager::Prize prize) {
    const bool presenting = !open;
    BeginOpening();
    mPrizes.push_back(std::move(prize));
    // The prize has to be in the queue by now, because PresentPrize reads its front.
    if (presenting) PresentPrize();
}

void OpenPrize::BeginOpening() {
    // Later calls during one opening stop here, so the tap listener is added once and the
    // remembered main camera is not replaced while it is off.
    if (open) return;
    open = true;
    ShowChestScreen();
    BindAnimators();
    if (GameManager* manager = mGameManager.get()) {
        manager->AddTapListener(this);
    } else {
        engine::Debug::WarnFor(*this, "no run manager (Init not called?); only presses on the chest open it");
    }
}

void OpenPrize::ShowChestScreen() {
    // The screen's own routines and pointer test need it active, whoever opened it.
    gameObject()->SetActive(true);
    SetShown(mHiddenWhileOpen.get(), false);
    // Remembered before it is switched off, so that Finish can turn this same camera back on.
    mMainCamera = engine::Camera::main();
    EnableCamera(mChestCamera.get(), true);
    EnableCamera(mMainCamera.get(), false);
}

// Looks the animators up afresh for each opening; either may end up null, and the code that uses
// them checks for that.
void OpenPrize::BindAnimators() {
    engine::GameObject* chest = mChest.get();
    engine::GameObject* holder = mPrizeHolder.get();
    mChestAnimator = chest ? chest->GetComponent<engine::Animator>() : nullptr;
    mPrizeAnimator = holder ? holder->GetComponent<engine::Animator>() : nullptr;
}

void OpenPrize::PresentPrize() {
    const PrizeManager::Prize& prize = mPrizes.front();
    mCurrentAmount = prize.GetAmount();
    if (const engine::GameObject* display = prize.GetObject()) {
        engine::GameObject* shown = engine::Instantiate(display, mPrizeHolder.get());
        engine::Transform* at = shown->transform();
        at->localPosition(engine::Vector3::zero());
        // Multiplies the display's own scale and does not replace it: 0.5 with an mPrizeScale of 2
        // gives 1.
        at->localScale(at->localScale() * mPrizeScale);
        mShownPrize = shown;
    }
    if (engine::Animator* chest = mChestAnimator.get()) chest->SetBool(kLaunch, true);
    StartRoutine(PrizeSoundRoutine());
    // Advance cancels this call when the chest is opened within the half second.
    Invoke(&OpenPrize::ShowTapHint, kTuning.tapHintDelay);
}

engine::Routine OpenPrize::PrizeSoundRoutine() {
    co_await engine::WaitForSeconds{kTuning.revealSoundDelay};
    if (WorldAudioManager* audio = Audio()) audio->PlayPrizeRevealSound();
}

void OpenPrize::ShowTapHint() { SetShown(mTapHint.get(), true); }

void OpenPrize::OnTap(int /*tapCount*/) { Advance(); }

void OpenPrize::Update() {
    if (open && ReleasedOverChest()) Advance();
}

bool OpenPrize::ReleasedOverChest() const {
    if (!engine::Input::GetMouseButtonUp(0)) return false;
    const engine::Camera* camera = mChestCamera.get();
    const engine::GameObject* chest = mChest.get();
    if (!camera || !chest) return false;
    engine::RaycastHit hit;
    // The ray starts from the chest camera, the one the player is looking through while the screen
    // is open.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) return false;
    // The collider hit must sit on the chest object itself; one on a child object, or one in front
    // that takes the ray, does not count.
    return hit.collider && hit.collider->gameObject() == chest;
}

void OpenPrize::Advance() {
    // The steps below read the front of the queue, so an empty one has to stop here.
    if (mPrizes.empty()) return;
    engine::Animator* chest = mChestAnimator.get();
    engine::Animator* prize = mPrizeAnimator.get();
    WorldAudioManager* audio = Audio();
    // With its animator present a prize takes at least three taps: the first opens the chest, the
    // second speeds the animations up, and the third collects the prize if it has emerged.
    switch (mState) {
        case ChestState::READY: {
            if (chest) chest->SetBool(kOpenChest, true);
            if (engine::ParticleSystem* particles = mOpenParticles.get()) particles->Play();
            if (audio) audio->PlayPrizeOpenSound();
            if (prize) prize->SetBool(kReleasePrize, true);
            if (audio) audio->PlayPrizeSound3();
            // A tap quicker than the hint's delay keeps it hidden for good.
            CancelInvoke(&OpenPrize::ShowTapHint);
            engine::GameObject* hint = mTapHint.get();
            SetShown(hint, false);
            TextNumberCountAnimator* reward = mRewardText.get();
            SetShown(reward ? reward->gameObject() : nullptr, true);
            // Switching the text on is not enough when a parent is inactive, and then the count is
            // left out.
            if (reward && reward->gameObject()->activeInHierarchy()) {
                platform::FormatPhraseInto(rewardLine, platform::Localization::GetTranslation(kRewardPhrase),
                                           {mPrizes.front().GetAmountFormat()});
                // The line is built from the prize's amount format, while the number itself goes
                // in as the target of the count.
                reward->CountTo(mCurrentAmount, rewardLine);
            }
            if (engine::Animator* fade = hint ? hint->GetComponent<engine::Animator>() : nullptr) fade->SetTrigger(kFadeAway);
            // The state moves on before the listener is told, so a call back into Advance would
            // take the next step and not open the chest twice.
            mState = ChestState::OPENED;
            if (std::shared_ptr<IOpenPrizeListener> told = mListener) told->OnChestOpened();
            return;
        }
        case ChestState::OPENED:
            if (chest) chest->SetFloat(kSpeed, kTuning.chestSpeedUp);
            if (prize) prize->SetFloat(kSpeed, kTuning.prizeSpeedUp);
            engine::Debug::Log("Opening sped up");
            mState = ChestState::SPED_UP;
            if (std::shared_ptr<IOpenPrizeListener> told = mListener) told->OnOpeningSpedUp();
            return;
        // A tap that comes before the prize has emerged is dropped, not saved up; the player has
        // to tap again.
        case ChestState::SPED_UP:
            // Without its animator the prize counts as out.
            if (prize && prize->GetCurrentStateName(0) != kPrizeEmerged) return;
            mState = ChestState::COLLECTING;
            CollectPrize();
            return;
        case ChestState::COLLECTING:
            CollectPrize();
            return;
    }
}

void OpenPrize::CollectPrize() {
    if (engine::GameObject* shown = mShownPrize.get()) engine::Destroy(shown);
    // Cleared because a following prize without a display would not overwrite it.
    mShownPrize.reset();
    // Nothing else here takes back the bools and speeds that Advance set, so the next prize relies
    // on Rebind for a fresh start.
    if (engine::Animator* chest = mChestAnimator.get()) chest->Rebind();
    if (engine::Animator* prize = mPrizeAnimator.get()) prize->Rebind();

    // A reference into the queue, good until the erase below, so claiming and counting come first.
    // Taking 50 Kolos and then 3 gems adds 2 to claimedCount, 50 to claimedKolo and 3 to
    // claimedGems.
    const PrizeManager::Prize& taken = mPrizes.front();
    taken.Claim();
    ++claimedCount;
    if (taken.GetKind() == PrizeManager::PrizeKind::KOLO) claimedKolo += taken.GetAmount();
    if (taken.GetKind() == PrizeManager::PrizeKind::GEM) claimedGems += taken.GetAmount();
    mPrizes.erase(mPrizes.begin());

    if (TextNumberCountAnimator* reward = mRewardText.get()) {
        // Emptied so that the old line does not reappear when the text is switched on for the next
        // prize.
        if (auto* text = reward->GetComponent<engine::Text>()) text->text("");
        SetShown(reward->gameObject(), false);
    }
    SetShown(mTapHint.get(), false);
    // Back to ready before the next prize is presented, so the next tap opens the chest again.
    mState = ChestState::READY;
    if (mPrizes.empty()) {
        Finish();
    } else {
        PresentPrize();
    }
}

void OpenPrize::Finish() {
    open = false;
    if (std::shared_ptr<IOpenPrizeListener> told = mListener) told->OnAllPrizesCollected();
    SetShown(mHiddenWhileOpen.get(), true);
    EnableCamera(mChestCamera.get(), false);
    EnableCamera(mMainCamera.get(), true);
    if (mShowReturnPanel) {
        SetShown(mReturnPanel.get(), true);
        // The request from Init is used up by one opening; a later one shows the panel only after
        // another Init asks for it.
        mShowReturnPanel = false;
    }
    if (GameManager* manager = mGameManager.get()) manager->RemoveTapListener(this);
}

void OpenPrize::RemapReferences(const engine::CloneMap& map) {
    // Covers the references set in the scene. Managers, the main camera and the animators are
    // fetched at run time by Init, ShowChestScreen and BindAnimators.
    map.MapAll(mChest, mOpenParticles, mChestCamera, mPrizeHolder, mRewardText, mTapHint, mReturnPanel,
               mHiddenWhileOpen);
}

void OpenPrize::ReportConfiguration(std::vector<std::string>& out) const {
    // Without a chest ReleasedOverChest is false, yet taps sent by the run manager still move the
    // opening on.
    engine::ReportUnset(out, mChest, "no chest: no animation plays and presses on the screen open nothing");
    engine::ReportUnset(out, mOpenParticles, "no opening particles: the chest opens without them");
    engine::ReportUnset(out, mChestCamera, "no chest camera: the chest is never seen");
    engine::ReportUnset(out, mPrizeHolder, "no prize holder: prizes show no display");
    engine::ReportUnset(out, mRewardText, "no reward text: the prize's amount is never shown");
    engine::ReportUnset(out, mTapHint, "no tap hint: nothing asks the player to tap");
    engine::ReportUnset(out, mReturnPanel, "no return panel: rewards that ask for it end on the chest's own view");
    engine::ReportUnset(out, mHiddenWhileOpen, "nothing hidden while open: the screen shows through the chest");
}

}  // namespace tovrin
