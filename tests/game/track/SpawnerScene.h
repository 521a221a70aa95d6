#pragma once
// A small track scene for the spawner's tests: a run manager whose difficulty the test
// sets, the real object pools with a few obstacle kinds, Kolo and prize-box templates, the
// spawner on its spawn line and an end-of-wave marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace track_test {

struct ObstacleKind {
    tovrin::Obstacle::Span span = tovrin::Obstacle::ONE;
    bool needsRoom = false;
    bool sideOnly = false;
    float halfWidth = 12.5f;
};

// One obstacle the spawner has laid: its kind (index in the pools) and where it stands.
struct Laid {
    int kind;
    float x;
    float z;
};

class SpawnerScene : public tovrin_test::SceneFixture {
protected:
    static constexpr float kSpawnZ = 200.0f;
    // Templates start turned, so a placement that sets the identity rotation shows.
    const engine::Quaternion kTurned = engine::Quaternion::Euler(0, 90, 0);

    void Build(const std::vector<ObstacleKind>& kinds = {ObstacleKind{}}) {
        BeginBuild();
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        manager = controller->AddComponent<tovrin_test::TestRunManager>();

        auto* pools = Make("Pools");
        pooler = pools->AddComponent<tovrin::ObjectPooler>();
        pooler->obstaclePoolSize = 1;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto* tpl = engine::GameObject::CreateTemplate("Kind" + std::to_string(i));
            tpl->tag(tovrin::tags::kObstacle);
            auto* obstacle = tpl->AddComponent<tovrin::Obstacle>();
            obstacle->span = kinds[i].span;
            obstacle->needsRoom = kinds[i].needsRoom;
            obstacle->sideOnly = kinds[i].sideOnly;
            obstacle->halfWidth = kinds[i].halfWidth;
            pooler->obstacleTemplatesOther.emplace_back(obstacle);
        }
        pooler->specialKoloTemplate = Template<tovrin::Kolo>("SpecialKolo");
        pooler->koloTemplate = Template<tovrin::Kolo>("Kolo");
        pooler->prizeBoxTemplate = Template<tovrin::PrizeBox>("PrizeBox");

        auto* spawnerObject = Make("ObstacleSpawner");
        spawnerObject->tag(tovrin::tags::kObstacleSpawner);
        spawnerObject->transform()->position({0, 0, kSpawnZ});
        spawner = spawnerObject->AddComponent<tovrin::ObstacleSpawner>();
        spawner->waveWaitSeconds = 2;
        spawner->baseSpacing = 50;
        spawner->fillerStepDistance = 10;
        spawner->fillerSpeedScale = 1;

        marker = Make("EndOfWave");
        marker->tag(tovrin::tags::kLastObstacleFlag);
        markerCollider = marker->AddComponent<engine::BoxCollider>();
        markerCollider->isTrigger(true);
        spawner->endOfWaveMarker = marker;
        EndBuild();
        marker->SetActive(false);
        manager->runSpeed = 40;
        Step();
    }

    template <class T>
    engine::Ref<T> Template(const std::string& name) {
        auto* tpl = engine::GameObject::CreateTemplate(name);
        tpl->transform()->rotation(kTurned);
        return tpl->AddComponent<T>();
    }

    // Every obstacle of the pools that stands active on the track.
    std::vector<Laid> Active() const {
        std::vector<Laid> out;
        const auto& families = pooler->obstaclePools();
        for (std::size_t kind = 0; kind < families.size(); ++kind) {
            for (const auto& ref : families[kind].instances) {
                tovrin::Obstacle* o = ref.get();
                if (!o || !o->gameObject()->activeInHierarchy()) continue;
                const engine::Vector3 p = o->transform()->position();
                out.push_back({static_cast<int>(kind), p.x, p.z});
            }
        }
        return out;
    }

    // Puts every laid obstacle back into its pool.
    void ClearTrack() {
        for (const auto& family : pooler->obstaclePools()) {
            for (const auto& ref : family.instances) {
                if (tovrin::Obstacle* o = ref.get()) o->gameObject()->SetActive(false);
            }
        }
    }

    // The end-of-wave marker comes back to the spawn line.
    void MarkerArrives() {
        marker->SetActive(true);
        spawner->OnTriggerEnter(*markerCollider);
    }

    tovrin_test::TestRunManager* manager = nullptr;
    tovrin::ObjectPooler* pooler = nullptr;
    tovrin::ObstacleSpawner* spawner = nullptr;
    engine::GameObject* marker = nullptr;
    engine::BoxCollider* markerCollider = nullptr;
};

}  // namespace track_test
