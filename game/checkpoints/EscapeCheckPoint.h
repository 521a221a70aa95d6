#pragma once
// The escape checkpoint, from the third checkpoint of a level: the player picks the run's
// power-up on the options panel, then runs a distance in cubits ahead of the level's chaser,
// counted by game time while the run lasts. Reaching it shows the banner and the button
// that completes the level; a run that ends after reaching it completes the level too. The
// distance reached is stored as the escape's progress for the panels and the level select.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tovrin {

class EscapeCheckPointOptionsManager;
class GameManager;

class EscapeCheckPoint : public CheckPoint, public IRunEndedListener, public IRunQuitListener {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void Begin() override;
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    // The distance of this run while it goes on; once it has ended or was quit, the stored one.
    int CurrentCount() override;

    // Hides the checkpoint's object and opens the options panel, which freezes the game.
    void ShowOptions();
    // The distance to run, its banner title and its target text.
    void SetTarget(int distance);
    // The phrase key of the chaser's name that the start text shows.
    void SetChaserNameKey(const std::string& key) { chaserNameKey = key; }
    // The drop template of the chosen power-up kind (others keep the one before); closes the panel.
    void SelectOption(int powerUpKind);
    // Adds cubits up to the target; reaching it shows the banner and the complete button.
    void AddDistance(int cubits);
    // Game over holds the count during the save-me offer; a revive lets it go on.
    void PauseProgress() { isPaused = true; }
    void ResumeProgress() { isPaused = false; }

    void OnRunEnded() override;
    void OnRunQuit() override { isFinished = runOver = true; }

    const std::string& GetChaserNameKey() const { return chaserNameKey; }
    // The options panel is up, waiting for the player's choice.
    bool OptionsShown() const { return optionsShown; }
    // The kind last handed to SelectOption, -1 before any.
    int ChosenKind() const { return chosenKind; }
    bool IsPaused() const { return isPaused; }

    // References the scene sets.
    engine::Ref<engine::Button> completeButton;
    engine::Ref<PowerUp> bonePowerUp;
    engine::Ref<PowerUp> dashPotionPowerUp;
    engine::Ref<PowerUp> eggPowerUp;
    engine::Ref<PowerUp> featherPowerUp;
    engine::Ref<PowerUp> firePowerUp;
    engine::Ref<PowerUp> lightningPowerUp;
    engine::Ref<EscapeCheckPointOptionsManager> optionsPanel;
    // Hidden while the options panel is up.
    engine::Ref<engine::GameObject> checkPointObject;

    // State.
    engine::Ref<GameManager> gameManager;
    // Counting is over (distance reached, run ended or quit); never cleared, so an object
    // counts once per scene load.
    bool isFinished = false;
    bool isPaused = false;
    std::string chaserNameKey;

private:
    engine::Routine CountDistance();

    // The run has ended or was quit: from then on the panels read the stored distance.
    bool runOver = false;
    bool optionsShown = false;
    int chosenKind = -1;
    engine::RoutineHandle countRoutine;
    std::string startText;
    engine::LogOnce noRunManagerLog;
};

}  // namespace tovrin
