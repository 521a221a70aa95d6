#pragma once
// A small track for the track's tests: the run manager's object (a level driver that
// records game overs, and the recording power-up manager), the
// spawner's object, the points pop-up with a camera, and the world audio, plus object templates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/hud/BreakScore.h"
#include "game/levels/Level.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/track/ObstacleSpawner.h"
#include "tests/support/AudioRig.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/RecordingPowerUps.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {

// The real level driver's scoring, with game overs recorded instead of played out.
class RecordingLevelDriver : public tovrin::Level1GameManager {
public:
    void Start() override {}
    void GameOver(bool caught) override { gameOvers.push_back(caught); }
    tovrin::Level* GetCurrentLevel() const override { return level.get(); }
    void EnterState(RunState state) { SetRunState(state); }

    engine::Ref<tovrin::Level> level;
    std::vector<bool> gameOvers;
};

class TrackScene : public tovrin_test::SceneFixture {
protected:
    // Inside a build: the run manager's object, the spawner's object, the pop-up and the audio.
    void MakeTrackServices(bool withSpawner = true) {
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        driver = controller->AddComponent<RecordingLevelDriver>();
        powerUps = controller->AddComponent<RecordingPowerUps>();
        level = Make("Level")->AddComponent<RecordingLevel>();
        level->beginsRun = false;
        driver->level = level;
        if (withSpawner) {
            auto* spawnerObject = Make("ObstacleSpawner");
            spawnerObject->tag(tovrin::tags::kObstacleSpawner);
            spawner = spawnerObject->AddComponent<tovrin::ObstacleSpawner>();
        }
        popUp = Make("BreakScore")->AddComponent<tovrin::BreakScore>();
        // Behind the track, so every broken obstacle is in front of it and gets its pop-up.
        auto* cameraObject = Make(std::string(tovrin::objects::kMainCamera));
        cameraObject->tag(tovrin::tags::kMainCamera);
        cameraObject->transform()->position({0, 10, -100});
        cameraObject->AddComponent<engine::Camera>();
        audio = Make("WorldAudio")->AddComponent<tovrin::WorldAudioManager>();
        sources = AddAudioRig();
    }

    // An inactive object template carrying one component of T.
    template <class T>
    static T* Template(const std::string& name, std::string_view tag = tovrin::tags::kUntagged) {
        auto* object = engine::GameObject::CreateTemplate(name);
        object->tag(tag);
        return object->template AddComponent<T>();
    }

    RecordingLevelDriver* driver = nullptr;
    RecordingPowerUps* powerUps = nullptr;
    RecordingLevel* level = nullptr;
    tovrin::ObstacleSpawner* spawner = nullptr;
    tovrin::BreakScore* popUp = nullptr;
    tovrin::WorldAudioManager* audio = nullptr;
    AudioRig sources;
};

}  // namespace tovrin_test
