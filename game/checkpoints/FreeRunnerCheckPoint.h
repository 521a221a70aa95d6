#pragma once
// The free-runner mode's one checkpoint: no goal and no count, only the reward power-up the
// player chose before the run, whose pick-up the power-up spawner drops and whose picture
// the in-run display shows.
#include <memory>

#include "engine/core/Object.h"
#include "game/checkpoints/CheckPoint.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace tovrin {

class EscapeCheckPointOptionsManager;
class GameManager;

class FreeRunnerCheckPoint : public CheckPoint {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void Begin() override;
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    // Nothing in the mode raises it.
    int CurrentCount() override { return currentCount; }

    // Hides the checkpoint's object and opens the options panel, which freezes the game.
    void ShowOptions();
    // The chosen kind's drop template and picture (a kind without one keeps those before);
    // closes the panel.
    void SelectReward(int powerUpKind);

    // References the scene sets: the pick-up and the picture of each choosable kind.
    engine::Ref<PowerUp> bonePowerUp;
    engine::Ref<PowerUp> dashPotionPowerUp;
    engine::Ref<PowerUp> eggPowerUp;
    engine::Ref<PowerUp> featherPowerUp;
    engine::Ref<PowerUp> firePowerUp;
    engine::Ref<PowerUp> lightningPowerUp;
    std::shared_ptr<engine::Sprite> boneIcon;
    std::shared_ptr<engine::Sprite> dashPotionIcon;
    std::shared_ptr<engine::Sprite> eggIcon;
    std::shared_ptr<engine::Sprite> featherIcon;
    std::shared_ptr<engine::Sprite> fireIcon;
    std::shared_ptr<engine::Sprite> lightningIcon;
    engine::Ref<EscapeCheckPointOptionsManager> optionsPanel;
    // Hidden while the choice is open.
    engine::Ref<engine::GameObject> checkPointObject;
    // Switched off when the run begins.
    engine::Ref<engine::Image> beginHiddenImage;

    // State.
    engine::Ref<GameManager> gameManager;
};

}  // namespace tovrin
