#pragma once
// The escape checkpoint: from the third checkpoint of a level the player first picks the
// run's power-up on the options panel, then runs the escape distance from the level's
// chaser. Until its distance count lands it only opens and closes the panel and keeps
// what the level tells it.
#include <string>

#include "engine/core/Object.h"
#include "game/checkpoints/CheckPoint.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class EscapeCheckPoint : public CheckPoint {
public:
    void RemapReferences(const engine::CloneMap& map) override;

    void Begin() override;
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }

    // Hides the checkpoint's object and opens the options panel.
    void ShowOptions();
    // The distance to run: the target and its text.
    void SetTarget(int distance);
    // The phrase key of the chaser's name that the escape hint shows.
    void SetChaserNameKey(const std::string& key) { chaserNameKey = key; }
    // The power-up kind chosen on the panel; closes the panel.
    void SelectOption(int powerUpKind);
    // Game over holds the distance count; a revive lets it run on.
    void PauseProgress() { isPaused = true; }
    void ResumeProgress() { isPaused = false; }
    void OnRunEnded() {}

    bool OptionsShown() const { return optionsShown; }
    int ChosenKind() const { return chosenKind; }
    const std::string& GetChaserNameKey() const { return chaserNameKey; }
    bool IsPaused() const { return isPaused; }

    // References the scene sets.
    engine::Ref<engine::GameObject> checkPointObject;
    engine::Ref<engine::GameObject> optionsPanel;

private:
    std::string chaserNameKey;
    bool optionsShown = false;
    bool isPaused = false;
    int chosenKind = -1;
};

}  // namespace tovrin
