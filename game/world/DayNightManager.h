#pragma once
// Dresses the scene in the day or the night look in one call: one set of objects shown and
// the other hidden, the sky, the ambient light and fog of the level, the pigeon that drops
// the power-ups, the information panels' picture and the ambience sound. There is no cycle:
// a look stays until the next call.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace tovrin {

class PigeonAnimationManager;
class PigeonController;

class DayNightManager : public engine::Component {
public:
    enum class TimeOfDay : int { Day = 0, Night = 1 };

    // The level number only picks the colours: 1 and 2 share theirs, 3 has its own, and any
    // other number (0 at scene start) leaves the scene's ambient light and fog as they are.
    void SetDay(int levelNumber);
    void SetNight(int levelNumber);
    // The look of the checkpoint to be played next, with the scene's own colours.
    void ApplyCurrentPhase();
    void RemapReferences(const engine::CloneMap& map) override;

    // The look last applied; Day until one is.
    TimeOfDay appliedPhase() const { return appliedPhase_; }

    // References the scene sets; unassigned list entries and extra objects are skipped.
    std::vector<engine::Ref<engine::GameObject>> dayObjects;
    std::vector<engine::Ref<engine::GameObject>> nightObjects;
    engine::Ref<engine::GameObject> dayObject;
    engine::Ref<engine::GameObject> nightObject;
    engine::Ref<engine::GameObject> nightExtraObject;
    engine::Ref<engine::GameObject> dayExtraObject;
    std::shared_ptr<engine::Material> daySkybox;
    std::shared_ptr<engine::Material> nightSkybox;
    // Scene values.
    engine::Color nightAmbientColor;        // levels 1 and 2
    engine::Color dayAmbientColor;          // levels 1 to 3
    engine::Color level3NightAmbientColor;
    engine::Color daySunColor{1, 1, 1, 1};  // the sun's light with each look
    engine::Color nightSunColor{1, 1, 1, 1};
    engine::Color fogColor;                 // levels 1 and 2, by day and by night
    engine::Color level3FogColor;
    // References the scene sets.
    engine::Ref<PigeonController> pigeonController;
    engine::Ref<PigeonAnimationManager> nightPigeon;
    engine::Ref<PigeonAnimationManager> dayPigeon;

private:
    void ApplyLook(TimeOfDay phase, int levelNumber);
    // Each missing reference is reported the first time a look needs it.
    void ReportMissing(unsigned what, const char* line);

    TimeOfDay appliedPhase_ = TimeOfDay::Day;
    unsigned reported_ = 0;
};

}  // namespace tovrin
