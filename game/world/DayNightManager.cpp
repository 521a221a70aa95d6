/*
 * Applies a day or night look through one path: SetDay, SetNight and ApplyCurrentPhase all end in
 * ApplyLook, which switches the objects, colours, sky, pigeon, panel picture and ambience in turn.
 * ApplyCurrentPhase first asks the run manager which phase is due. A missing collaborator costs
 * only its own step, and reported_ remembers which ones have already been warned about.
 */
#include "game/world/DayNightManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/hud/InfoPanelIcon.h"
#include "game/levels/Level1GameManager.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"

namespace tovrin {
namespace {

struct DayNightTuning {
    int level3 = 3;              // the underground level, with colours of its own
    int firstSharedLevel = 1;    // levels 1 and 2 share the day and night colours
    int lastSharedLevel = 2;
    int sceneStartLevel = 0;     // ApplyCurrentPhase keeps the scene's colours
};
constexpr DayNightTuning kTuning{};

// Bits of DayNightManager::reported_.
enum Missing : unsigned {
    // One bit for each collaborator lets a single unsigned hold any combination: DAY_OBJECT and
    // AUDIO together are 1 + 16 = 17.
    DAY_OBJECT = 1u << 0,
    NIGHT_OBJECT = 1u << 1,
    PIGEON_CONTROLLER = 1u << 2,
    LEVEL_DRIVER = 1u << 3,
    AUDIO = 1u << 4,
    RUN_MANAGER = 1u << 5,
};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void DayNightManager::SetDay(int levelNumber) { ApplyLook(TimeOfDay::Day, levelNumber); }

void DayNightManager::SetNight(int levelNumber) { ApplyLook(TimeOfDay::Night, levelNumber); }

void DayNightManager::ApplyCurrentPhase() {
    const GameManager* manager = GameManager::instance.get();
    if (!manager) ReportMissing(RUN_MANAGER, "no run manager to ask for the time of day; the day look is applied");
    const TimeOfDay phase = manager ? manager->GetCurrentTimeOfDay() : TimeOfDay::Day;
    if (phase == TimeOfDay::Day) {
        // Level 0 matches neither colour branch in ApplyLook, so the sun colour also stays as it
        // is; the sky is still replaced.
        SetDay(kTuning.sceneStartLevel);
    } else {
        SetNight(kTuning.sceneStartLevel);
    }
}

void DayNightManager::RemapReferences(const engine::CloneMap& map) {
    for (auto& object : dayObjects) object = map.Map(object);
    for (auto& object : nightObjects) object = map.Map(object);
    // The skyboxes are shared materials, not scene references, so they take no part in the
    // remapping.
    map.MapAll(dayObject, nightObject, nightExtraObject, dayExtraObject, pigeonController, nightPigeon, dayPigeon);
}

// The steps run in the same order for both looks; each missing piece is skipped so the rest
// of the look still shows.
void DayNightManager::ApplyLook(TimeOfDay phase, int levelNumber) {
    const bool day = phase == TimeOfDay::Day;
    // Recorded before any object is switched, so code that runs during the switching and asks
    // appliedPhase() gets the new look.
    appliedPhase_ = phase;
    for (const auto& object : dayObjects) SetShown(object, day);
    // The night list is applied after the day list, so an object in both is left hidden by day and
    // shown by night.
    for (const auto& object : nightObjects) SetShown(object, !day);

    if (levelNumber == kTuning.level3) {
        engine::RenderSettings::ambientLight(day ? dayAmbientColor : level3NightAmbientColor);
        engine::RenderSettings::sunColor(day ? daySunColor : nightSunColor);
        // By day this fog is the only colour that differs from levels 1 and 2; by night the
        // ambient light differs too.
        engine::RenderSettings::fogColor(level3FogColor);
    } else if (levelNumber >= kTuning.firstSharedLevel && levelNumber <= kTuning.lastSharedLevel) {
        engine::RenderSettings::ambientLight(day ? dayAmbientColor : nightAmbientColor);
        engine::RenderSettings::sunColor(day ? daySunColor : nightSunColor);
        engine::RenderSettings::fogColor(fogColor);
    }

    // These two tests only warn; SetShown makes its own null check, so the calls below need no
    // guard.
    if (!dayObject) ReportMissing(DAY_OBJECT, "no dayObject set; it is not switched");
    if (!nightObject) ReportMissing(NIGHT_OBJECT, "no nightObject set; it is not switched");
    SetShown(dayObject, day);
    SetShown(nightExtraObject, !day);
    SetShown(nightObject, !day);
    SetShown(dayExtraObject, day);

    engine::RenderSettings::skybox(day ? daySkybox : nightSkybox);

    if (PigeonController* pigeons = pigeonController.get()) {
        pigeons->SetPigeon((day ? dayPigeon : nightPigeon).get());
    } else {
        ReportMissing(PIGEON_CONTROLLER, "no pigeonController set; the power-up drops keep the pigeon they had");
    }

    // The driver is looked up on this same object at each call, so there is no stored reference to
    // set or remap.
    if (auto* driver = GetComponent<Level1GameManager>()) {
        driver->SetInfoPanelIcon(day ? InfoPanelIcon::DAY_ICON : InfoPanelIcon::NIGHT_ICON);
    } else {
        ReportMissing(LEVEL_DRIVER, "no Level1GameManager beside it; the information panels keep their picture");
    }

    if (WorldAudioManager* audio = WorldAudioManager::Instance()) {
        if (day) {
            audio->PlayAmbienceA();
        } else {
            audio->PlayAmbienceB();
        }
    } else {
        ReportMissing(AUDIO, "no world audio manager; the look has no ambience");
    }
}

void DayNightManager::ReportMissing(unsigned what, const char* line) {
    // With reported_ at 17, another AUDIO report (16) returns here, while a first LEVEL_DRIVER
    // report (8) is logged and raises the value to 25.
    if (reported_ & what) return;
    reported_ |= what;
    engine::Debug::LogWarning(std::string("DayNightManager: ") + line);
}

}  // namespace tovrin
