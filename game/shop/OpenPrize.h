#pragma once
// The prize-chest screen: switches to its own camera, presents each prize in a chest that the
// player opens, speeds up and collects with taps, credits it on collection, and tells its
// listener when every prize is taken.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/player/SwipeDetector.h"
#include "game/shop/IOpenPrizeListener.h"
#include "game/shop/PrizeManager.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace tovrin {

class GameManager;
class TextNumberCountAnimator;

class OpenPrize : public engine::Component, public ITapListener {
public:
    enum class ChestState : int { READY = 0, OPENED = 1, SPED_UP = 2, COLLECTING = 3 };

    // The chest screen of the loaded scene; null when it has none.
    static OpenPrize* Instance() { return instance.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Called before every opening; showReturnPanel shows mReturnPanel once the chest closes.
    void Init(bool showReturnPanel);
    // count drawn Kolo prizes. Below 1 nothing shows and the listener hears at once that all
    // prizes are collected. A chest already up takes the new prizes after its own.
    void OpenRandomPrizes(int count);
    // One Kolo prize of this amount.
    void OpenPrizeOfKind(int amount);
    // One gem prize of this amount, with the once-only reward it pays for, if any.
    void OpenGivenPrize(int amount, PrizeManager::OnceOnly onceOnly = {});
    // The one listener, owned here; a later call replaces it.
    void SetListener(std::shared_ptr<IOpenPrizeListener> listener);

    // Any tap advances the chest one step.
    void OnTap(int tapCount) override;

    ChestState GetState() const { return mState; }
    bool IsOpen() const { return open; }
    int PrizesLeft() const { return static_cast<int>(mPrizes.size()); }
    engine::GameObject* ShownPrize() const { return mShownPrize.get(); }
    // What this chest has credited since the scene was loaded.
    int ClaimedCount() const { return claimedCount; }
    long long ClaimedAmount(PrizeManager::PrizeKind kind) const {
        return kind == PrizeManager::PrizeKind::KOLO ? claimedKolo : claimedGems;
    }

    // Scene values.
    engine::Ref<engine::GameObject> mChest;  // its animator and the collider taps are tested on
    engine::Ref<engine::ParticleSystem> mOpenParticles;
    engine::Ref<engine::Camera> mChestCamera;
    engine::Ref<engine::GameObject> mPrizeHolder;  // parent of the prize display, with its animator
    float mPrizeScale = 1;
    engine::Ref<TextNumberCountAnimator> mRewardText;
    engine::Ref<engine::GameObject> mTapHint;  // a text with an animator
    engine::Ref<engine::GameObject> mReturnPanel;
    engine::Ref<engine::GameObject> mHiddenWhileOpen;

private:
    // Shows the screen and takes the tap listener the first time; a chest already up keeps its
    // own prize, camera and registration and only queues the new prizes.
    void BeginOpening();
    void Append(PrizeManager::Prize prize);
    void ShowChestScreen();
    void BindAnimators();
    void PresentPrize();
    engine::Routine PrizeSoundRoutine();
    void ShowTapHint();
    void Advance();
    void CollectPrize();
    void Finish();
    PrizeManager::Prize MakePrize(PrizeManager::PrizeKind kind) const;
    bool ReleasedOverChest() const;

    static engine::Ref<OpenPrize> instance;

    engine::Ref<engine::Camera> mMainCamera;
    ChestState mState = ChestState::READY;
    engine::Ref<engine::GameObject> mShownPrize;
    std::shared_ptr<IOpenPrizeListener> mListener;
    engine::Ref<engine::Animator> mChestAnimator;
    engine::Ref<engine::Animator> mPrizeAnimator;
    std::vector<PrizeManager::Prize> mPrizes;  // front = the prize presented
    engine::Ref<GameManager> mGameManager;
    engine::Ref<PrizeManager> mPrizeManager;
    int mCurrentAmount = 0;
    bool mShowReturnPanel = false;
    bool open = false;
    int claimedCount = 0;
    long long claimedKolo = 0;
    long long claimedGems = 0;
    std::string rewardLine;
};

}  // namespace tovrin
