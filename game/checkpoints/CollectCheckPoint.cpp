/*
 * Runs a collect checkpoint from its row in the kind table: Start loads what is already passed,
 * Begin registers listeners and scales the run, Count adds one pick-up and Complete pays out.
 * Totals live in PersistentManager and are written at each counted pick-up, so progress carries
 * over from run to run. Start must come before Begin, because Begin uses the run manager and hint
 * flag that Start finds. The run manager, level, panel and widget may each be missing; the step
 * that needs one is then skipped.
 */
#include "game/checkpoints/CollectCheckPoint.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level.h"
#include "game/online/AnalyticsUtils.h"
#include "game/powerups/PowerupTimer.h"
#include "game/powerups/SpecialPowerupsManager.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

// ceil(count x atTarget / target) in double, so whole results stay whole (15 of 25 at 50 is
// 30, not 31 as a float progress would give). A target of 0 or less counts as full progress.
// Empty when the result is not a finite int.
bool ScaledByProgress(int count, int target, float atTarget, int& out) {
    // Not capped at the target: 30 of 25 at 50 gives 60.
    const double scaled = target > 0 ? std::ceil(static_cast<double>(count) * atTarget / target)
                                     : std::ceil(static_cast<double>(atTarget));
    // Checked before the cast, since converting an out-of-range double to int is undefined
    // behaviour.
    if (!std::isfinite(scaled) || scaled < std::numeric_limits<int>::min() ||
        scaled > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(scaled);
    return true;
}

// Any number other than 1 and 2 reads level 3.
int StoredLevelProgress(const PersistentManager& saved, int levelNumber) {
    switch (levelNumber) {
        case 1: return saved.GetLevel1CheckPoint();
        case 2: return saved.GetLevel2CheckPoint();
        default: return saved.GetLevel3CheckPoint();
    }
}

}  // namespace

// Keeps a pointer to the row, so the row must outlive the component; the two multipliers are
// copies, which the scene can change without touching the row.
CollectCheckPoint::CollectCheckPoint(const CollectKind& row)
    : difficultyAtTarget(row.difficultyAtTarget), speedGainAtTarget(row.speedGainAtTarget), kind(&row) {}

void CollectCheckPoint::RemapReferences(const engine::CloneMap& map) {
    CheckPoint::RemapReferences(map);
    map.MapAll(powerupTimer, gameManager);
}

void CollectCheckPoint::Start() {
    if (kind->managerByTag) {
        engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
        gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    } else {
        gameManager = GameManager::instance;
    }
    if (!gameManager) engine::Debug::WarnFor(*this, "no run manager; the checkpoint hears no pick-ups");
    if (const PersistentManager* saved = PersistentManager::GetInstance()) {
        // The stored figure is how many checkpoints are passed: at 1, index 0 is reached and index
        // 1 is not.
        isReached = checkpointIndex < StoredLevelProgress(*saved, kind->levelNumber);
    }
    hintShown = kind->startHintSeen && kind->startHintSeen();
}

void CollectCheckPoint::Begin() {
    GameManager* manager = gameManager.get();
    if (manager) {
        ListenForEvents(*manager);
        manager->AddRunEndedListener(this);
        manager->AddRunStartedListener(this);
    } else if (noRunManagerLog.First()) {
        engine::Debug::WarnFor(*this, "no run manager; this run counts nothing");
    }
    if (!hintShown) ScheduleStartHint();
    currentCount = CurrentCount();
    if (engine::Text* text = targetText.get()) text->text(std::to_string(targetCount));
    ResetIconDisplay();
    if (manager) ScaleRunFromProgress(*manager);
    const Level* owner = level.get();
    AnalyticsUtils::NewProgressionEvent(AnalyticsUtils::ProgressionStatus::Start,
                                        owner ? owner->AnalyticsName() : std::string(), kind->analyticsName);
}

// Difficulty is replaced but speed is added to: with 10 of 25 and multipliers 21 and 50,
// difficulty becomes 9 (8.4 rounded up) and runSpeed grows by 20. Both figures are worked out
// first, so a failure in either leaves the run unchanged.
void CollectCheckPoint::ScaleRunFromProgress(GameManager& manager) {
    const int count = CurrentCount();
    int difficulty = 0;
    int speedGain = 0;
    if (!ScaledByProgress(count, targetCount, difficultyAtTarget, difficulty) ||
        !ScaledByProgress(count, targetCount, speedGainAtTarget, speedGain)) {
        engine::Debug::WarnFor(*this, "difficulty or speed multiplier out of range; the run keeps its own");
        return;
    }
    manager.SetDifficultyLevel(difficulty);
    manager.runSpeed += static_cast<float>(speedGain);
}

// Reads the total through the row's member pointer; without saved data the last known count
// stands.
int CollectCheckPoint::CurrentCount() {
    if (const PersistentManager* saved = PersistentManager::GetInstance()) currentCount = (saved->*kind->runningTotal)();
    return currentCount;
}

void CollectCheckPoint::ShowStartHintIfUnseen() {
    // Tested here as well as in Begin, because a member may delay this call.
    if (hintShown) return;
    ShowPanel(kind->startHintKey, kind->startHintIcon, true);
}

void CollectCheckPoint::ShowPanel(std::string_view key, InfoPanelIcon picture, bool withTarget) {
    InformationPanelManager* panel = infoPanel.get();
    if (!panel) {
        engine::Debug::Log(engine::Debug::PrefixFor(*this) + "no information panel; a hint is skipped");
        return;
    }
    const std::string& phrase = platform::Localization::GetTranslation(key);
    panel->Show(withTarget ? platform::FormatPhrase(phrase, {std::to_string(targetCount)}) : phrase, picture, this);
}

void CollectCheckPoint::Count() {
    // Once passed, further pick-ups leave the stored total alone and cannot complete the
    // checkpoint twice.
    if (isReached) return;
    if (!kind->useHintKey.empty() && !SharedPreferences::GetScaffoldingFirstFeatherControl()) {
        ShowPanel(kind->useHintKey, kind->useHintIcon, false);
        SharedPreferences::SetScaffoldingFirstFeatherControl();
    }
    ++currentCount;
    if (PersistentManager* saved = PersistentManager::GetInstance()) (saved->*kind->storeRunningTotal)(currentCount);
    RefreshIcon();
    // At or above, not equal: a total stored past a since-lowered target still completes.
    if (currentCount >= targetCount) Complete();
}

void CollectCheckPoint::Complete() {
    PersistentManager* saved = PersistentManager::GetInstance();
    if (kind->storeStock && saved) (saved->*kind->storeStock)(kRewardStock);
    if (GameManager* manager = gameManager.get()) manager->NotifyNotification(title, icon);
    // Marked before the level is told, so code that CheckpointCompleted runs already finds this
    // checkpoint passed.
    MarkReached();
    if (Level* owner = level.get()) owner->CheckpointCompleted();
    isReached = true;
    // A null storeStock, as in the egg's row, means there is no widget to show.
    if (kind->storeStock) {
        if (PowerupTimer* widget = powerupTimer.get()) {
            widget->gameObject()->SetActive(true);
            widget->hideWhenDone = false;
            if (auto* bar = widget->GetComponentInParent<SpecialPowerupsManager>()) bar->refreshTexts();
            if (auto* animator = widget->GetComponent<ScaffoldingAnimationManager>()) animator->PlayBobbing();
        } else {
            engine::Debug::Log(engine::Debug::PrefixFor(*this) + "no power-up widget; the bar is not refreshed");
        }
    }
    OnCompleted();
    const Level* owner = level.get();
    AnalyticsUtils::NewProgressionEvent(AnalyticsUtils::ProgressionStatus::Complete,
                                        owner ? owner->AnalyticsName() : std::string(), kind->analyticsName);
}

// Complete sends the title built here, so Begin has to register the listener before the
// run-started event goes out.
void CollectCheckPoint::OnRunStarted() {
    title = platform::FormatPhrase(platform::Localization::GetTranslation(kind->titleKey), {std::to_string(targetCount)});
    description = platform::Localization::GetTranslation(kind->descriptionKey);
}

// ShowPanel hands this object to the panel as its listener. The time scale becomes 1 whatever it
// was, and the start hint is stored as seen on closing, not on showing.
void CollectCheckPoint::OnInfoPanelClosed() {
    engine::Time::timeScale(1);
    if (kind->markStartHintSeen) kind->markStartHintSeen();
}

}  // namespace tovrin
