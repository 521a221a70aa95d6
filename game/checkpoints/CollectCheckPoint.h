#pragma once
// The collect checkpoints: gather a target number of one power-up kind over as many runs as
// it takes. The six members differ only in their row of the kind table (event, stored total,
// hint flag, texts, multipliers, reward); the steps they share live here.
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/GameManagerListeners.h"
#include "game/hud/IInfoPanelClosedListener.h"
#include "game/hud/InfoPanelIcon.h"

namespace tovrin {

class GameManager;
class PersistentManager;
class PowerupTimer;

// One member's row: what it counts, where it keeps the total, what it says and gives.
struct CollectKind {
    std::string_view analyticsName;
    // 1 to 3; picks the stored count of passed checkpoints of that level.
    int levelNumber = 1;
    // Bones and dash potions find the run manager by its tag, the others by its instance.
    bool managerByTag = false;
    std::int32_t (PersistentManager::*runningTotal)() const = nullptr;
    void (PersistentManager::*storeRunningTotal)(std::int32_t) = nullptr;
    bool (*startHintSeen)() = nullptr;
    void (*markStartHintSeen)() = nullptr;
    std::string_view startHintKey;
    InfoPanelIcon startHintIcon = InfoPanelIcon::DAY_ICON;
    // Empty when the member has no first-use hint.
    std::string_view useHintKey;
    InfoPanelIcon useHintIcon = InfoPanelIcon::DAY_ICON;
    std::string_view titleKey;
    std::string_view descriptionKey;
    float difficultyAtTarget = 0;
    float speedGainAtTarget = 0;
    // Null when completion unlocks no special power-up.
    void (PersistentManager::*storeStock)(std::int32_t) = nullptr;
};

class CollectCheckPoint : public CheckPoint,
                          public IRunStartedListener,
                          public IRunEndedListener,
                          public IInfoPanelClosedListener {
public:
    // The stock a completed checkpoint leaves of its special power-up, whatever it held.
    static constexpr std::int32_t kRewardStock = 3;

    explicit CollectCheckPoint(const CollectKind& kind);

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void Begin() override;
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    // The stored running total, also kept in currentCount.
    int CurrentCount() override;

    void OnRunStarted() override;
    void OnRunEnded() override {}
    void OnInfoPanelClosed() override;

    const CollectKind& Kind() const { return *kind; }

    // Scene values, from the kind's row unless the scene changes them.
    float difficultyAtTarget = 0;
    float speedGainAtTarget = 0;
    // The special power-up's widget in the in-run bar; unused by the egg checkpoint.
    engine::Ref<PowerupTimer> powerupTimer;

    // State.
    engine::Ref<GameManager> gameManager;

protected:
    // One event of the member's kind; counts it unless the checkpoint is passed.
    void Count();
    // Registers the member's own event listener with the run manager.
    virtual void ListenForEvents(GameManager& manager) = 0;
    // The start hint, at once unless the member delays it.
    virtual void ScheduleStartHint() { ShowStartHintIfUnseen(); }
    // What the member adds after the shared completion steps and before the analytics.
    virtual void OnCompleted() {}
    void ShowStartHintIfUnseen();
    void ShowPanel(std::string_view key, InfoPanelIcon icon, bool withTarget);

private:
    void Complete();
    void ScaleRunFromProgress(GameManager& manager);

    const CollectKind* kind;
    engine::LogOnce noRunManagerLog;
};

}  // namespace tovrin
