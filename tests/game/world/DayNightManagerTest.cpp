/*
 * Checks that switching between day and night changes the whole look together: colours, sunlight,
 * skybox, visible objects, pigeon, info icon and ambience. The fixture wires up a manager with all
 * its references, and the tests call SetDay, SetNight or ApplyCurrentPhase and read the results
 * back from the render settings, the objects, the level driver and a sound recorder. Render
 * settings are shared by the whole engine, so ResetSceneLook puts known values there before a test
 * compares colours. The last test uses a second manager with most references left out.
 */
#include "game/world/DayNightManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/WorldAudioManager.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"
#include "tests/game/track/TrackScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSettings;
using tovrin::DayNightManager;
using tovrin::InfoPanelIcon;

// The scene colours differ from the day, night and fog colours below, so a setting nobody wrote
// can be told from one the manager wrote.
constexpr Color kSceneAmbient{0.11f, 0.12f, 0.13f, 1};
constexpr Color kSceneFog{0.21f, 0.22f, 0.23f, 1};
constexpr Color kDayAmbient{0.9f, 0.9f, 0.8f, 1};
constexpr Color kNightAmbient{0.1f, 0.1f, 0.3f, 1};
constexpr Color kLevel3NightAmbient{0.05f, 0.0f, 0.1f, 1};
constexpr Color kFog{0.7f, 0.8f, 0.9f, 1};
// Level 3 has its own fog for both phases and its own night ambient, but shares the day ambient
// and both sunlight colours with levels 1 and 2.
constexpr Color kLevel3Fog{0.3f, 0.2f, 0.1f, 1};
constexpr Color kSceneSun{0.5f, 0.5f, 0.5f, 1};
constexpr Color kDaySun{1.0f, 0.95f, 0.85f, 1};
constexpr Color kNightSun{0.3f, 0.35f, 0.6f, 1};

// The run manager's object with the level driver, the look, the pigeon controller and the
// audio manager's sources; two object sets with an unassigned entry each; two pigeons.
class DayNightScene : public tovrin_test::TrackScene {
protected:
    void SetUp() override {
        BeginBuild();
        MakeTrackServices(false);
        GameObject* controller = driver->gameObject();
        look = controller->AddComponent<DayNightManager>();
        pigeons = controller->AddComponent<tovrin::PigeonController>();
        for (const char* name : {"Sun", "Cows"}) dayList.push_back(Make(name));
        nightList.push_back(Make("Moon"));
        // The gaps stand before or between real entries, so a loop that stopped at the first null
        // would leave Cows or Moon unswitched and show up in Shown.
        look->dayObjects = {dayList[0], nullptr, dayList[1]};
        look->nightObjects = {nullptr, nightList[0]};
        look->dayObject = Make("DayWorld");
        look->nightObject = Make("NightWorld");
        look->dayExtraObject = Make("DayExtra");
        look->nightExtraObject = Make("NightExtra");
        look->daySkybox = engine::Material::Create("DaySky", "Skybox/Procedural");
        look->nightSkybox = engine::Material::Create("NightSky", "Skybox/Procedural");
        look->dayAmbientColor = kDayAmbient;
        look->nightAmbientColor = kNightAmbient;
        look->level3NightAmbientColor = kLevel3NightAmbient;
        look->fogColor = kFog;
        look->level3FogColor = kLevel3Fog;
        look->daySunColor = kDaySun;
        look->nightSunColor = kNightSun;
        look->pigeonController = pigeons;
        look->dayPigeon = Make("DayPigeon")->AddComponent<tovrin::PigeonAnimationManager>();
        look->nightPigeon = Make("NightPigeon")->AddComponent<tovrin::PigeonAnimationManager>();
        EndBuild();
        Step();
    }

    engine::AudioSource* Day() const { return sources.controller[tovrin::WorldAudioManager::kDayAmbience]; }
    engine::AudioSource* Night() const { return sources.controller[tovrin::WorldAudioManager::kNightAmbience]; }

    // Needed before each colour check, since levels without a look of their own leave the colours
    // as they find them, and would otherwise show those of the case before. Object visibility is
    // not reset.
    void ResetSceneLook() {
        RenderSettings::ambientLight(kSceneAmbient);
        RenderSettings::fogColor(kSceneFog);
        RenderSettings::sunColor(kSceneSun);
        RenderSettings::skybox(nullptr);
        pigeons->SetPigeon(nullptr);
    }

    // Which objects show, as a string: day set, night set.
    std::string Shown() const {
        // Both lists hold real objects only, without the null entries given to the manager, so
        // nothing here needs a null check. Full day reads DDDD|---: Sun, Cows, DayWorld and
        // DayExtra shown, with Moon, NightWorld and NightExtra hidden.
        std::string s;
        for (GameObject* g : dayList) s += g->activeSelf() ? "D" : "-";
        for (const auto& g : {look->dayObject, look->dayExtraObject}) s += g->activeSelf() ? "D" : "-";
        s += "|";
        for (GameObject* g : nightList) s += g->activeSelf() ? "N" : "-";
        for (const auto& g : {look->nightObject, look->nightExtraObject}) s += g->activeSelf() ? "N" : "-";
        return s;
    }

    // Clip names started since the last clear.
    std::vector<std::string> AmbienceStarted() const {
        std::vector<std::string> names;
        for (const auto& e : sounds.entries()) {
            // One-shot sounds are recorded under another kind and are left out, so only started
            // sources count as ambience.
            if (e.kind == engine::AudioRecorder::Kind::Play) names.push_back(e.clipName);
        }
        return names;
    }

    DayNightManager* look = nullptr;
    tovrin::PigeonController* pigeons = nullptr;
    std::vector<GameObject*> dayList;
    std::vector<GameObject*> nightList;
    engine::AudioRecorder sounds;
};

// Alpha is not compared, so a difference there goes unnoticed. The text names the failing case, as
// the line number is the same for all of them.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
}

TEST_F(DayNightScene, TheLookByLevelAndPhase) {
    struct Case {
        int level;
        bool day;
        Color ambient;
        Color fog;
        Color sun;
    };
    // Levels outside 1 to 3 keep the scene's ambient, fog and sunlight. The rest of the look still
    // switches for them, as the checks in the loop ask the same of all rows.
    const Case cases[] = {
        {1, true, kDayAmbient, kFog, kDaySun},
        {1, false, kNightAmbient, kFog, kNightSun},
        {2, true, kDayAmbient, kFog, kDaySun},
        {2, false, kNightAmbient, kFog, kNightSun},
        {3, true, kDayAmbient, kLevel3Fog, kDaySun},
        {3, false, kLevel3NightAmbient, kLevel3Fog, kNightSun},
        {0, true, kSceneAmbient, kSceneFog, kSceneSun},
        {0, false, kSceneAmbient, kSceneFog, kSceneSun},
        {4, true, kSceneAmbient, kSceneFog, kSceneSun},
        {4, false, kSceneAmbient, kSceneFog, kSceneSun},
        {-1, true, kSceneAmbient, kSceneFog, kSceneSun},
        {-1, false, kSceneAmbient, kSceneFog, kSceneSun},
    };
    // The rows alternate day and night, so each call has to turn the previous row's objects,
    // skybox and pigeon around and cannot pass on what was already there.
    for (const Case& c : cases) {
        const std::string what = "level " + std::to_string(c.level) + (c.day ? " day" : " night");
        ResetSceneLook();
        sounds.Clear();
        if (c.day) {
            look->SetDay(c.level);
        } else {
            look->SetNight(c.level);
        }
        ExpectColor(RenderSettings::ambientLight(), c.ambient, what);
        ExpectColor(RenderSettings::fogColor(), c.fog, what);
        ExpectColor(RenderSettings::sunColor(), c.sun, what + " sunlight");
        EXPECT_EQ(Shown(), c.day ? "DDDD|---" : "----|NNN") << what;
        EXPECT_EQ(RenderSettings::skybox(), c.day ? look->daySkybox : look->nightSkybox) << what;
        EXPECT_EQ(pigeons->GetPigeon(), (c.day ? look->dayPigeon : look->nightPigeon).get()) << what;
        EXPECT_EQ(driver->GetInfoPanelIcon(), c.day ? InfoPanelIcon::DAY_ICON : InfoPanelIcon::NIGHT_ICON) << what;
        // Comparing the whole list also fails if the other ambience starts too, or if the right
        // one starts twice.
        EXPECT_EQ(AmbienceStarted(), std::vector<std::string>{c.day ? "DayAmbience" : "NightAmbience"}) << what;
        EXPECT_EQ(look->appliedPhase(), c.day ? DayNightManager::TimeOfDay::Day : DayNightManager::TimeOfDay::Night);
    }
    // The null entries in the object lists count as allowed gaps: they are skipped without a
    // message.
    EXPECT_FALSE(log.Contains("DayNightManager")) << "a full scene reports nothing";
}

TEST_F(DayNightScene, EachLookStartsOnlyItsOwnAmbienceFromItsStart) {
    look->SetDay(1);
    // Two seconds of play put the day source well past the 1.5 s checked below, so a restart by
    // SetNight would be seen as a time near zero.
    StepSeconds(2);
    sounds.Clear();
    look->SetNight(1);
    EXPECT_EQ(AmbienceStarted(), std::vector<std::string>{"NightAmbience"});
    EXPECT_TRUE(Day()->isPlaying()) << "the day ambience is left as it was";
    EXPECT_GT(Day()->time(), 1.5f);

    look->SetDay(1);
    StepSeconds(2);
    sounds.Clear();
    // Asking for the phase already in force is not a no-op: the ambience starts over, so its
    // position falls from about two seconds to below 0.1.
    look->SetDay(1);
    EXPECT_EQ(AmbienceStarted(), std::vector<std::string>{"DayAmbience"});
    EXPECT_LT(Day()->time(), 0.1f) << "restarted from its beginning";
}

TEST_F(DayNightScene, WithSoundEffectsOffTheAmbienceStartsMutedUntilTheyAreSwitchedOn) {
    audio->SetSfxMuted(true);
    look->SetNight(2);
    // Muting does not hold back the start. The source runs silently, so switching effects on only
    // has to lift the mute for the ambience to be heard.
    ASSERT_TRUE(Night()->isPlaying());
    EXPECT_TRUE(Night()->mute());
    audio->SetSfxMuted(false);
    EXPECT_FALSE(Day()->mute());
    EXPECT_FALSE(Night()->mute());
}

TEST_F(DayNightScene, TheCurrentPhaseFollowsTheRunManagersTimeOfDayWithTheScenesColours) {
    ResetSceneLook();
    // No level is passed here, and the colours stay as the scene set them; objects and skybox
    // follow the phase.
    look->ApplyCurrentPhase();  // the test level answers day
    EXPECT_EQ(Shown(), "DDDD|---");
    EXPECT_EQ(RenderSettings::skybox(), look->daySkybox);
    ExpectColor(RenderSettings::ambientLight(), kSceneAmbient, "scene start");
    ExpectColor(RenderSettings::fogColor(), kSceneFog, "scene start");
}

TEST_F(DayNightScene, MissingReferencesAreReportedOnceAndTheRestOfTheLookApplied) {
    BeginBuild();
    // This manager sits on its own object, apart from the level driver. The driver is still alive
    // in the scene, yet the missing Level1GameManager is expected to be reported.
    auto* bare = Make("Bare")->AddComponent<DayNightManager>();
    bare->nightSkybox = look->nightSkybox;
    bare->nightAmbientColor = kNightAmbient;
    bare->fogColor = kFog;
    bare->nightObjects = {nightList[0]};
    EndBuild();
    // The destroyed audio object is gone only after the step, so the step must come before the
    // first SetNight for the missing audio manager to be noticed.
    engine::Destroy(audio->gameObject());
    Step();
    ResetSceneLook();
    // Hidden first, so that finding it active after SetNight proves that the call showed it.
    nightList[0]->SetActive(false);

    bare->SetNight(1);
    EXPECT_TRUE(nightList[0]->activeSelf());
    EXPECT_EQ(RenderSettings::skybox(), look->nightSkybox);
    ExpectColor(RenderSettings::ambientLight(), kNightAmbient, "night ambient");
    ExpectColor(RenderSettings::fogColor(), kFog, "fog");
    // Repeated calls run into the same missing references again, and the counts below must still
    // be one for each message. SetDay also has to hide the night object although this manager has
    // no day objects at all.
    bare->SetNight(1);
    bare->SetDay(2);
    EXPECT_FALSE(nightList[0]->activeSelf());
    for (const char* missing : {"no dayObject", "no nightObject", "no pigeonController", "no Level1GameManager",
                                "no world audio manager"}) {
        EXPECT_EQ(log.Count(missing), 1) << missing;
    }
}

}  // namespace
