#pragma once
// Base of the checkpoint runs: one goal of a level (or of the free runner or the tutorial)
// with a count to reach, the count so far, its picture and texts for the in-run display
// and the panels, the look it is played under and the pick-up dropped while it runs.
// The level binds the power-up spawner to it, then calls SetLevel, then Begin.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/DayNightManager.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tovrin {

class InformationPanelManager;
class Level;
class PowerUp;

class CheckPoint : public engine::Component {
public:
    static constexpr int kDefaultTargetCount = 25;

    // Starts this checkpoint as the current one; level and spawner binding are set already.
    virtual void Begin() = 0;
    virtual DayNightManager::TimeOfDay GetTimeOfDay() = 0;
    // The progress figure the panels show (a stored total of the kind, a distance).
    virtual int CurrentCount() = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    void SetLevel(Level* owner);
    // Full opacity and white tint again, then the icon and the count.
    void ResetIconDisplay();
    // Prints currentCount as it is, also past the target.
    void RefreshIcon();
    // Neither count text is drawn any more; their contents are still written.
    void HideCountTexts();
    void MarkReached() { isReached = true; }
    const std::string& GetTitle() const { return title; }
    const std::shared_ptr<engine::Sprite>& GetIcon() const { return icon; }
    const std::string& GetDescription() const { return description; }
    Level* GetLevel() const { return level.get(); }

    // Scene values.
    // Position in the level's sequence, from 0.
    int checkpointIndex = 0;
    int targetCount = kDefaultTargetCount;
    std::shared_ptr<engine::Sprite> icon;
    // The look the level applies when this checkpoint starts.
    DayNightManager::TimeOfDay timeOfDay = DayNightManager::TimeOfDay::Day;

    // References the scene sets.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> targetText;
    // What the power-up spawner drops while this checkpoint is current.
    engine::Ref<PowerUp> powerUpTemplate;
    // The modal panel for the start text and first-time hints.
    engine::Ref<InformationPanelManager> infoPanel;

    // State.
    bool isReached = false;
    int currentCount = 0;
    // Translated by the kind; the completion banner carries the title.
    std::string title;
    std::string description;
    // The first-time hint of this kind was shown; each kind loads it from its own flag.
    bool hintShown = false;

protected:
    engine::Ref<Level> level;
};

}  // namespace tovrin
