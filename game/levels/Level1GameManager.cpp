#include "game/levels/Level1GameManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/hud/GUIManager.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/levels/Level.h"
#include "game/media/Ads.h"
#include "game/online/AnalyticsUtils.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/shop/NotEnoughCurrencyPanel.h"
#include "game/track/ObjectPooler.h"
#include "game/track/ObstacleSpawner.h"
#include "game/world/ChaserMover.h"
#include "game/world/Mover.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

struct LevelDriverTuning {
    float speedStep = 2.5f;                  // added to the run speed at each ramp step below the maximum
    float distanceTick = 0.01f;              // game seconds between two distance points
    float spawnResumeDelay = 1.0f;           // game seconds from a revive to obstacles being laid again
    float saveMeOpenDelay = 1.0f;            // game seconds from the hit to the save-me panel
    float saveMeCountdownStart = 100.0f;     // what the offer starts with; the slider shows it
    float saveMeCountdownStep = 1.6666665f;  // taken off at each tick (100/60 in single precision)
    float saveMeTick = 0.01f;                // real seconds between ticks, so the offer runs whatever the time scale
    float saveMeCloseDelay = 1.0f;           // game seconds from the closed panel to the end of the run
    int saveMePriceStep = 2;                 // gems added to the price by each paid save-me
    int koloPerPickUp = 1;                   // run Kolo for each Kolo picked up
    int koloPerPickUpDoubled = 2;            // while the saved double-Kolo flag is set
    float runTimeScale = 1.0f;               // the time scale a run starts and resumes at
};

constexpr LevelDriverTuning kTuning{};

// The power-up kind of each option button of the Kolo meter (index = option); anything
// else counts as the first.
constexpr int kBoneKind = 8;
constexpr int kOptionKinds[] = {kBoneKind, kBoneKind, 11, 10, 9, 6, 5};

constexpr const char* kSaveMeItem = "SaveMe";  // the analytics item a paid save-me buys
constexpr const char* kSaveMePricePhrase = "{0}Gems";
constexpr const char* kSaveMeFontPhrase = "ScaffoldingObject";

// The translated price line; a language table without the phrase shows it as keyed, so the
// price is never blank.
void WriteSaveMePriceLine(std::string& out, int price) {
    const std::string& phrase = platform::Localization::GetTranslation(kSaveMePricePhrase);
    platform::FormatPhraseInto(out, phrase.empty() ? std::string_view(kSaveMePricePhrase) : std::string_view(phrase),
                               {std::to_string(price)});
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void DestroyObject(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* go = object.get()) engine::Destroy(go);
}

}  // namespace

void Level1GameManager::Start() {
    if (engine::GameObject* runner = player.get()) {
        mPlayerMovement = runner->GetComponent<PlayerMovement>();
        mPlayerAction = runner->GetComponent<PlayerAction>();
        mTovrinAnimationManager = runner->GetComponent<TovrinAnimationManager>();
    } else {
        engine::Debug::LogError("Level1GameManager: no player set; the runner is not driven");
    }
    mPowerUpManager = GetComponent<PowerUpManager>();
    if (!mFreeRunnerManager) mFreeRunnerManager = GetComponent<FreeRunnerManager>();

    SetRunState(HOME);
    AddRunStartedListener(this);

    run.currentLevel = LevelFromProgress();
    if (!run.currentLevel) engine::Debug::LogError("Level1GameManager: no levels set; no level can start");

    // Hidden until a level chooses one. A hidden world has had no first frame, so its mover
    // joins the run's lists now and hears the run start and every speed change.
    for (const engine::Ref<engine::GameObject>* world : {&mLevel1World, &mLevel2World, &mLevel3World}) {
        engine::GameObject* go = world->get();
        if (Mover* mover = go ? go->GetComponent<Mover>() : nullptr) mover->RegisterListeners();
    }
    SetShown(mLevel1World, false);
    SetShown(mLevel2World, false);
    SetShown(mLevel3World, false);
    SetShown(mLevel3Extra, false);

    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayMenuMusic();
}

void Level1GameManager::RemapReferences(const engine::CloneMap& map) {
    GameManager::RemapReferences(map);
    for (auto& level : mLevels) level = map.Map(level);
    map.MapAll(mFreeRunnerManager, mLevel1World, mLevel2World, mLevel3World, mLevel3Extra, mLevel1Chaser, mLevel2Chaser,
               mLevel3Chaser, mSaveMePriceText, mWatchAdButton, mSaveMePanel, mSaveMeSlider, mNotEnoughCurrencyPanel,
               mAds, mObstacleSpawner, mTovrinSkinnedMeshRenderer, mGUIManager, mTovrinAnimationManager,
               mPlayerMovement, mPlayerAction, mPowerUpManager);
}

Level* Level1GameManager::LevelFromProgress() const {
    if (mLevels.empty()) return nullptr;
    const PersistentManager* saved = PersistentManager::GetInstance();
    const int completed = saved ? saved->GetLevelsComplete() : 0;
    // More completed levels than there are stay at the last one; a damaged negative count
    // reads as none completed.
    const int last = static_cast<int>(mLevels.size()) - 1;
    return mLevels[static_cast<std::size_t>(std::clamp(completed, 0, last))].get();
}

void Level1GameManager::StartLevel(int levelNumber) {
    if (levelNumber < 1 || levelNumber > static_cast<int>(mLevels.size()) || !mLevels[levelNumber - 1]) {
        engine::Debug::LogError("Level1GameManager: no level " + std::to_string(levelNumber) +
                                " in the level list; nothing started");
        return;
    }
    SetRunState(STARTING);
    run.currentLevel = mLevels[levelNumber - 1];
    engine::Time::timeScale(kTuning.runTimeScale);
    SetUpWorld(levelNumber, false);
    // The pools come first: the level may begin the run, and lay the first wave, at once.
    InitLevelPools();
    run.currentLevel->StartLevel(powerUpSpawner.get());
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->levelStarted = true;
}

void Level1GameManager::StartFreeRunner(int environment) {
    FreeRunnerManager* freeRunner = mFreeRunnerManager.get();
    if (freeRunner) {
        run.currentLevel = freeRunner;
    } else {
        engine::Debug::LogWarning("Level1GameManager: no free-runner mode set; the current level stays");
    }
    engine::Time::timeScale(kTuning.runTimeScale);
    SetUpWorld(environment, environment == 1 || environment == 2);
    if (freeRunner) {
        freeRunner->SetEnvironment(environment);
        // The pools come first here too: the free run begins at once.
        InitLevelPools();
        freeRunner->BeginRun(powerUpSpawner.get());
    } else {
        InitLevelPools();
    }
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->levelStarted = true;
}

void Level1GameManager::SetUpWorld(int levelNumber, bool keepLevel3Extra) {
    const engine::Ref<engine::GameObject>* worlds[] = {&mLevel1World, &mLevel2World, &mLevel3World};
    const engine::Ref<engine::GameObject>* chasers[] = {&mLevel1Chaser, &mLevel2Chaser, &mLevel3Chaser};
    if (levelNumber < 1 || levelNumber > 3) return;
    const int chosen = levelNumber - 1;

    SetShown(*worlds[chosen], true);
    SetShown(*chasers[chosen], true);
    if (chosen == 2) SetShown(mLevel3Extra, true);
    for (int i = 0; i < 3; ++i) {
        if (i == chosen) continue;
        DestroyObject(*chasers[i]);
        DestroyObject(*worlds[i]);
    }
    if (chosen != 2 && !keepLevel3Extra) DestroyObject(mLevel3Extra);

    engine::GameObject* chaserObject = chasers[chosen]->get();
    ChaserMover* chaser = chaserObject ? chaserObject->GetComponent<ChaserMover>() : nullptr;
    if (!chaser) engine::Debug::LogWarning("Level1GameManager: the level's chaser has no ChaserMover");
    if (PlayerMovement* movement = mPlayerMovement.get()) movement->chaser = chaser;
    mActiveWorld = *worlds[chosen];
}

void Level1GameManager::InitLevelPools() {
    if (ObjectPooler* pooler = ObjectPooler::Instance()) {
        pooler->InitLevelPools();
    } else {
        engine::Debug::LogWarning("Level1GameManager: no object pooler in the scene; no level pools built");
    }
}

void Level1GameManager::OnRunStarted() {
    SetRunState(RUNNING);
    StartRunRoutines();
    ShowGems();
}

void Level1GameManager::ShowGems() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (GUIManager* screen = mGUIManager.get(); screen && saved) screen->SetGemText(saved->GetTotalGems());
}

void Level1GameManager::ShowRunKolo() {
    if (GUIManager* screen = mGUIManager.get()) screen->SetKoloText(run.runKolo);
}

void Level1GameManager::ShowDistance() {
    if (GUIManager* screen = mGUIManager.get()) screen->SetDistanceText(run.distanceScore);
}

void Level1GameManager::StartRunRoutines() {
    // A second run-started (the tutorial announces one before it hands back to the level)
    // must not leave two ramps raising the speed.
    StopRunRoutines();
    run.speedUpRoutine = StartRoutine(SpeedUpRoutine());
    run.distanceRoutine = StartRoutine(DistanceRoutine());
}

void Level1GameManager::StopRunRoutines() {
    StopRoutine(run.speedUpRoutine);
    StopRoutine(run.distanceRoutine);
}

engine::Routine Level1GameManager::SpeedUpRoutine() {
    for (;;) {
        if (GetRunState() != RUNNING || run.isDead) co_return;
        if (runSpeed < mMaxSpeed) {
            if (!mHoldSpeed) runSpeed += kTuning.speedStep;
            NotifySpeedChanged();
            ++run.difficultyLevel;
        }
        co_await engine::WaitForSeconds{mSpeedUpInterval};
    }
}

engine::Routine Level1GameManager::DistanceRoutine() {
    for (;;) {
        if (GetRunState() != RUNNING || run.isDead) co_return;
        ++run.distanceScore;
        ShowDistance();
        co_await engine::WaitForSeconds{kTuning.distanceTick};
    }
}

void Level1GameManager::StopDifficultyRamp() { StopRoutine(run.speedUpRoutine); }

void Level1GameManager::StopDistanceCount() { StopRoutine(run.distanceRoutine); }

void Level1GameManager::StartActiveMover() {
    engine::GameObject* world = mActiveWorld.get();
    Mover* mover = world ? world->GetComponent<Mover>() : nullptr;
    if (!mover) {
        engine::Debug::LogWarning("Level1GameManager: the active world has no Mover; the world stands still");
        return;
    }
    mover->SetSpeed(runSpeed);
    mover->SetMoving(true);
}

void Level1GameManager::AddScore(int points) {
    if (GetRunState() == RUNNING) run.distanceScore += points;
}

void Level1GameManager::AddKolo() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    const bool doubled = saved && saved->GetDoubleKoloFlag();
    run.runKolo += doubled ? kTuning.koloPerPickUpDoubled : kTuning.koloPerPickUp;
    ShowRunKolo();
}

void Level1GameManager::AddKolo(int amount) {
    if (amount <= 0) {
        engine::Debug::LogWarning("Level1GameManager: Kolo stack of " + std::to_string(amount) + " ignored");
        return;
    }
    run.runKolo += amount;
    ShowRunKolo();
    AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Source, AnalyticsUtils::kKolo, static_cast<float>(amount),
                                     AnalyticsUtils::kCollection, AnalyticsUtils::kGamePlay);
    // Written at once so a stack is kept even if the run never ends properly; the run end
    // adds only what was not written yet.
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        saved->AddTotalKolos(amount);
        run.koloStoredDuringRun += amount;
    }
}

void Level1GameManager::AddGem() {
    ++run.gemsPickedUp;
    AddGem(1);
}

void Level1GameManager::AddGem(int amount) {
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        saved->AddTotalGems(amount);
        ShowGems();
    } else {
        engine::Debug::LogWarning("Level1GameManager: no saved progress; a gem pick-up is lost");
    }
    AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Source, AnalyticsUtils::kGem, static_cast<float>(amount),
                                     AnalyticsUtils::kCollection, AnalyticsUtils::kGamePlay);
}

int Level1GameManager::GetHighScore() const { return SharedPreferences::GetHighScore(); }

DayNightManager::TimeOfDay Level1GameManager::GetCurrentTimeOfDay() const {
    // The level the player stands at in the campaign, also during a free run.
    const Level* level = LevelFromProgress();
    return level ? level->CurrentTimeOfDay() : DayNightManager::TimeOfDay::Day;
}

void Level1GameManager::onKoloMeterPowerupSelected(int option) {
    const bool known = option >= 1 && option < static_cast<int>(std::size(kOptionKinds));
    const int kind = known ? kOptionKinds[option] : kBoneKind;
    if (Level* level = run.currentLevel.get()) level->RestartEscape(kind);
}

void Level1GameManager::GameOver(bool caught) {
    // A second hit during the offer, or any hit once the run is over, changes nothing.
    if (run.gameOverHandled || run.runEnded) return;
    run.gameOverHandled = true;
    run.saveMeTaken = false;

    if (runSpeed != 0) run.speedBeforeGameOver = runSpeed;
    runSpeed = 0;
    StopRunRoutines();
    NotifySpeedChanged();

    StopRoutine(run.resumeSpawningRoutine);
    if (ObstacleSpawner* spawner = mObstacleSpawner.get()) spawner->DisableSpawning();
    if (PowerUpSpawner* drops = powerUpSpawner.get()) drops->SetPaused(true);

    ++run.offerNumber;
    run.saveMeRoutine = StartRoutine(SaveMeCountdown());
    run.isDead = true;

    if (caught) {
        if (engine::SkinnedMeshRenderer* body = mTovrinSkinnedMeshRenderer.get()) body->gameObject()->SetActive(false);
        if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayPool3Sound();
    } else {
        if (PlayerMovement* movement = mPlayerMovement.get()) movement->ShowCollision();
        if (TovrinAnimationManager* animation = mTovrinAnimationManager.get()) animation->SetIsDead(true);
    }

    if (PlayerMovement* movement = mPlayerMovement.get()) {
        movement->StopListeningForSwipes();
        movement->runOver = true;
    }
    if (PlayerAction* action = mPlayerAction.get()) action->StopListeningForTaps();

    Level* level = run.currentLevel.get();
    run.gameOverCheckPoint = level ? level->CurrentCheckPoint() : nullptr;
    if (auto* escape = dynamic_cast<EscapeCheckPoint*>(run.gameOverCheckPoint.get())) escape->PauseProgress();

    StoreHighScore();
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) {
        audio->StopRunLoop();
        audio->PlayCrashSound();
    }
}

engine::Routine Level1GameManager::SaveMeCountdown() {
    co_await engine::WaitForSeconds{kTuning.saveMeOpenDelay};

    SetShown(mSaveMePanel, true);
    run.offerOpen = true;
    if (engine::Text* price = mSaveMePriceText.get()) {
        price->font(platform::Localization::GetTranslatedObject(kSaveMeFontPhrase));
        WriteSaveMePriceLine(run.priceLine, saveMePrice);
        price->text(run.priceLine);
    }
    if (engine::Button* watchAd = mWatchAdButton.get()) watchAd->gameObject()->SetActive(run.adReviveAvailable);
    run.saveMeCountdown = kTuning.saveMeCountdownStart;
    engine::Slider* slider = mSaveMeSlider.get();
    if (slider) slider->value(slider->maxValue());

    do {
        co_await engine::WaitForSecondsRealtime{kTuning.saveMeTick};
        // The not-enough-currency panel holds the offer where it stands.
        if (!run.notEnoughCurrencyOpen) run.saveMeCountdown -= kTuning.saveMeCountdownStep;
        if ((slider = mSaveMeSlider.get())) slider->value(run.saveMeCountdown);
    } while (run.saveMeCountdown > 0);

    if ((slider = mSaveMeSlider.get())) slider->value(0);
    CloseOffer();

    co_await engine::WaitForSeconds{kTuning.saveMeCloseDelay};
    if (!run.saveMeTaken) FinalGameOver();
}

void Level1GameManager::CloseOffer() {
    run.offerOpen = false;
    SetShown(mSaveMePanel, false);
}

void Level1GameManager::OnGameOverSaveGem() {
    // Only while the panel is up: a second press must not charge again. A video that was
    // skipped or failed leaves this button usable.
    if (!run.offerOpen || run.runEnded) return;
    PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        engine::Debug::LogError("Level1GameManager: no saved progress; the save-me cannot be paid");
        return;
    }
    const int gems = saved->GetTotalGems();
    if (gems < saveMePrice) {
        NotEnoughCurrencyPanel* notice = mNotEnoughCurrencyPanel.get();
        if (!notice) {
            // Holding the offer for a notice that cannot be dismissed would end the run never.
            engine::Debug::LogWarning("Level1GameManager: no not-enough-currency panel set; " + std::to_string(gems) +
                                      " gems, the save-me costs " + std::to_string(saveMePrice));
            return;
        }
        run.notEnoughCurrencyOpen = true;
        notice->ShowCopy(static_cast<int>(CurrencyKind::GEM), NotEnoughCurrencyPanel::kCallerSaveMe, gameObject());
        return;
    }
    run.saveMeTaken = true;
    StopRoutine(run.saveMeRoutine);
    saved->SetTotalGems(gems - saveMePrice);
    run.saveMeGemsSpent += saveMePrice;
    ShowGems();
    AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Sink, AnalyticsUtils::kGem, static_cast<float>(saveMePrice),
                                     AnalyticsUtils::kPurchase, kSaveMeItem);
    saveMePrice += kTuning.saveMePriceStep;
    CloseOffer();
    Revive();
}

void Level1GameManager::OnGameOverWatchAdClicked() {
    // Pressed once the panel has closed it would hold off the end of the run for good.
    if (!run.offerOpen || run.runEnded || !run.adReviveAvailable) return;
    Ads* ads = mAds.get();
    if (!ads) {
        engine::Debug::LogWarning("Level1GameManager: no ads set; the save-me video cannot be shown");
        return;
    }
    run.saveMeTaken = true;
    run.videoOfferNumber = run.offerNumber;
    // The service keeps the action and may run it again later, so it finds the run manager
    // afresh; capturing nothing, it also costs no allocation during the offer.
    ads->ShowAdsWithCallBack([] {
        if (auto* driver = dynamic_cast<Level1GameManager*>(GameManager::instance.get())) driver->OnVideoRewarded();
    });
    StopRoutine(run.saveMeRoutine);
}

void Level1GameManager::OnVideoRewarded() {
    // Only the offer the video was asked in revives.
    if (run.videoOfferNumber == run.offerNumber) OnWatchAdFinished();
}

void Level1GameManager::OnWatchAdFinished() {
    // A result after the panel closed, or after the gems paid, revives nothing.
    if (!run.offerOpen || run.runEnded) return;
    Revive();
    run.adReviveAvailable = false;
    CloseOffer();
}

void Level1GameManager::Revive() {
    // Only a game over in force can be revived; a finished run stays finished.
    if (!run.gameOverHandled || run.runEnded) return;
    run.gameOverHandled = false;
    run.offerOpen = false;
    ++run.revives;
    StopRoutine(run.saveMeRoutine);

    if (engine::SkinnedMeshRenderer* body = mTovrinSkinnedMeshRenderer.get()) body->gameObject()->SetActive(true);
    run.isDead = false;

    if (PlayerMovement* movement = mPlayerMovement.get()) {
        movement->ListenForSwipes();
        movement->runOver = false;
    }
    if (PlayerAction* action = mPlayerAction.get()) action->ListenForTaps();
    TovrinAnimationManager* animation = mTovrinAnimationManager.get();
    if (animation) animation->SetIsDead(false);

    if (PowerUpManager* powerUps = mPowerUpManager.get()) powerUps->SetGracePeriod(true);
    if (auto* escape = dynamic_cast<EscapeCheckPoint*>(run.gameOverCheckPoint.get())) escape->ResumeProgress();

    StopRoutine(run.resumeSpawningRoutine);
    run.resumeSpawningRoutine = StartRoutine(ResumeSpawningRoutine());

    if (animation) {
        animation->SetIsDead(false);
        animation->TriggerRollDown();
    }

    // Told at once: at the maximum speed the ramp's first step would say nothing, and the
    // world that game over stopped would never move again.
    runSpeed = run.speedBeforeGameOver;
    NotifySpeedChanged();

    if (PowerUpSpawner* drops = powerUpSpawner.get()) drops->SetPaused(false);

    StopRunRoutines();
    run.distanceRoutine = StartRoutine(DistanceRoutine());
    run.speedUpRoutine = StartRoutine(SpeedUpRoutine());

    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayRunLoop();
}

engine::Routine Level1GameManager::ResumeSpawningRoutine() {
    co_await engine::WaitForSeconds{kTuning.spawnResumeDelay};
    if (run.isDead) co_return;
    if (ObstacleSpawner* spawner = mObstacleSpawner.get()) spawner->EnableSpawning();
}

void Level1GameManager::FinalGameOver() {
    if (GUIManager* screen = mGUIManager.get()) screen->StartResultsSequence();
    StoreHighScore();
    // The results count up to the distance the counter showed last.
    ShowDistance();
    StoreRunKolo();
    AnnounceRunEnded();
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->StopRunLoop();
}

void Level1GameManager::CompleteLevel() {
    if (Level* level = run.currentLevel.get()) {
        level->CheckpointCompleted();
        level->LevelCompleted();
        run.levelWon = true;
    } else {
        engine::Debug::LogError("Level1GameManager: no current level to complete");
    }
    EndRunCompleted();
}

void Level1GameManager::EndRunCompleted() {
    SetRunState(HOME);
    StopRunRoutines();
    // A win during the offer closes it: no later final game over.
    StopRoutine(run.saveMeRoutine);
    CloseOffer();
    runSpeed = 0;
    NotifySpeedChanged();
    AnnounceRunEnded();
    StoreHighScore();
    ShowDistance();
    StoreRunKolo();
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->StopRunLoop();
}

void Level1GameManager::AnnounceRunEnded() {
    // A win answered from inside the final game over's announcement must not end the run
    // a second time; listeners still in that walk hear it once.
    if (run.runEnded) return;
    run.runEnded = true;
    NotifyRunEnded();
}

void Level1GameManager::StoreHighScore() {
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        saved->SetHighScore(run.distanceScore);
    } else {
        engine::Debug::LogWarning("Level1GameManager: no saved progress; the score is not kept");
    }
}

void Level1GameManager::StoreRunKolo() {
    if (run.runKoloStored) return;
    PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        engine::Debug::LogWarning("Level1GameManager: no saved progress; the run's Kolo are not kept");
        return;
    }
    run.runKoloStored = true;
    saved->AddTotalKolos(run.runKolo - run.koloStoredDuringRun);
    // Reported with the credit, so a win answered from inside the final game over reports once.
    AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Source, AnalyticsUtils::kKolo,
                                     static_cast<float>(run.runKolo), AnalyticsUtils::kCollection,
                                     AnalyticsUtils::kGamePlay);
}

void Level1GameManager::ReportConfiguration(std::vector<std::string>& out) const {
    if (mLevels.size() < 3) out.emplace_back("fewer than three campaign levels: the later levels cannot start");
    for (const auto& level : mLevels) {
        if (!level) out.emplace_back("a campaign level of the list is missing: it cannot start");
    }
    engine::ReportUnset(out, mFreeRunnerManager, "no free-runner mode: free runs cannot start");
    const engine::Ref<engine::GameObject>* worlds[] = {&mLevel1World, &mLevel2World, &mLevel3World};
    const engine::Ref<engine::GameObject>* chasers[] = {&mLevel1Chaser, &mLevel2Chaser, &mLevel3Chaser};
    // Once a level has chosen its world the others are gone by design.
    for (int i = 0; i < 3 && !mActiveWorld; ++i) {
        if (!*worlds[i]) out.push_back("no world for level " + std::to_string(i + 1) + ": that level runs on nothing");
        if (!*chasers[i]) out.push_back("no chaser for level " + std::to_string(i + 1) + ": nothing chases the runner");
    }
    engine::ReportUnset(out, mSaveMePanel, "no save-me panel: a crash ends the run at once");
    engine::ReportUnset(out, mSaveMeSlider, "no save-me slider: the offer shows no countdown");
    engine::ReportUnset(out, mSaveMePriceText, "no save-me price text: the offer shows no price");
    engine::ReportUnset(out, mWatchAdButton, "no watch-video button: the offer has no video");
    engine::ReportUnset(out, mNotEnoughCurrencyPanel, "no not-enough-currency panel: a short balance says nothing");
    engine::ReportUnset(out, mAds, "no ads: the save-me video cannot be shown");
    engine::ReportUnset(out, mObstacleSpawner, "no obstacle spawner: nothing is laid on the track");
    engine::ReportUnset(out, mGUIManager, "no in-run screen: counters and results are not shown");
    engine::ReportUnset(out, mPlayerMovement, "no runner movement: the runner does not move");
    engine::ReportUnset(out, mPlayerAction, "no runner action: nothing is thrown");
    engine::ReportUnset(out, mPowerUpManager, "no power-up manager: pick-ups do nothing");
}

}  // namespace tovrin
