#include "scenes/FullGameRoadside.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"
#include "game/audio/WorldAudioManager.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/world/BatDisperse.h"
#include "game/world/CarnivorousPlantRegion.h"
#include "game/world/CarnivourousPlantManager.h"
#include "game/world/DarkCloudMover.h"
#include "game/world/DayNightManager.h"
#include "game/world/Platform.h"
#include "game/world/TerrainRotator.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

void Dress(GameObject* go, PrimitiveType shape, const Vector3& at, const Vector3& size, const engine::Color& color,
           const std::string& name) {
    GameObject* look = GameObject::Create(name + "Look", go);
    look->transform()->localPosition(at);
    auto* r = look->AddComponent<engine::MeshRenderer>();
    r->shape(shape);
    r->size(size);
    auto material = engine::Material::Create(name);
    material->color(color);
    r->sharedMaterial(material);
}

engine::BoxCollider* Zone(GameObject* go, const Vector3& size, const Vector3& center) {
    auto* c = go->AddComponent<engine::BoxCollider>(size, center);
    c->isTrigger(true);
    return c;
}

// The plant's states: it waits, snaps at the runner and waits again, and dies when broken
// until its pool revives it.
std::shared_ptr<const engine::AnimatorController> PlantStates() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("CarnivorousPlant");
        c->AddTrigger("EatTovrin");
        c->AddTrigger("Destroy");
        c->AddBool("Dead");
        c->AddState("Waiting", 1.0f, true);
        c->AddState("Snapping", 0.6f);
        c->AddState("Dying", 0.5f);
        c->AddState("Dead", 1.0f, true);
        c->AddAnyStateTransition("Snapping").If("EatTovrin");
        c->AddTransition("Snapping", "Waiting").ExitTime(1);
        c->AddAnyStateTransition("Dying").If("Destroy");
        c->AddTransition("Dying", "Dead").ExitTime(1);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// A plant obstacle beside the track whose snap zone reaches into the nearest lane.
void BuildPlant(const FullGameValues::Roadside& values, GameObject* world, float x, float z) {
    GameObject* plant = GameObject::Create("CarnivorousPlant", world);
    plant->tag(tags::kObstacle);
    plant->transform()->localPosition({x, 0, z});
    plant->AddComponent<Obstacle>()->sideOnly = true;
    Zone(plant, values.plantSize, {0, 0.5f * values.plantSize.y, 0});
    plant->AddComponent<engine::Animator>(PlantStates());
    plant->AddComponent<CarnivourousPlantManager>();
    plant->AddComponent<ObstacleAnimationManager>()->mIsCarnivorousPlant = true;
    Dress(plant, PrimitiveType::Sphere, {0, 0.5f * values.plantSize.y, 0}, values.plantSize, values.plant, "Plant");
    GameObject* snap = GameObject::Create("SnapZone", plant);
    const float inward = x > 0 ? -1.0f : 1.0f;
    const Vector3 zone = values.snapZoneSize;
    Zone(snap, zone, {inward * 0.5f * (zone.x + values.plantSize.x), 0.5f * zone.y, 0});
    snap->AddComponent<CarnivorousPlantRegion>();
}

// A platform; it takes a prize box onto its marker each time it is shown.
Platform* DressPlatform(const FullGameValues::Roadside& values, GameObject* go) {
    go->tag(tags::kPlatform);
    Zone(go, values.platformSize, {0, 0.5f * values.platformSize.y, 0});
    Dress(go, PrimitiveType::Box, {0, 0.5f * values.platformSize.y, 0}, values.platformSize, values.platform,
          "PlatformTop");
    GameObject* marker = GameObject::Create("PrizeBoxMarker", go);
    marker->transform()->localPosition(values.prizeBoxMarker);
    auto* platform = go->AddComponent<Platform>();
    platform->prizeBoxMarker = marker->transform();
    return platform;
}

// One beside the track of each world it is built into.
void BuildPlatform(const FullGameValues::Roadside& values, GameObject* world) {
    GameObject* go = GameObject::Create("Platform", world);
    go->transform()->localPosition({values.platformX, 0, values.platformZ});
    DressPlatform(values, go);
}

// Circling bats over every high bar the pools hand out, and the burst that scatters them.
void AddBats(const FullGameValues::Roadside& values, ObjectPooler* pools) {
    for (const auto& ref : pools->obstacleTemplatesLevel1) {
        Obstacle* bar = ref.get();
        if (!bar || bar->gameObject()->name() != "HighBar") continue;
        auto* bats = bar->gameObject()->AddComponent<BatDisperse>();
        GameObject* circling = GameObject::Create("CirclingBats", bar->gameObject());
        circling->transform()->localPosition({0, values.batsHeight, 0});
        auto* flying = circling->AddComponent<engine::ParticleSystem>();
        flying->emission().rateOverTime(values.batsRate);
        flying->main().startLifetime(values.batsLifetime);
        bats->flyingBats.emplace_back(flying);
        GameObject* burst = GameObject::Create("ScatteringBats", bar->gameObject());
        burst->transform()->localPosition({0, values.batsHeight, 0});
        auto* system = burst->AddComponent<engine::ParticleSystem>();
        system->main().loop(false);
        system->main().playOnAwake(false);
        system->main().duration(1);
        bats->disperseBursts.emplace_back(system);
    }
}

// Untagged, so the recycler removes it once it is behind the runner.
void BuildTurningSign(const FullGameValues::Roadside& values, GameObject* world) {
    GameObject* sign = GameObject::Create("TurningSign", world);
    sign->transform()->localPosition({0, 0, values.turningSignZ});
    Zone(sign, values.turningZoneSize, {0, 0.5f * values.turningZoneSize.y, 0});
    Dress(sign, PrimitiveType::Box, values.turningSignAt, values.turningSignSize, values.turningSign, "TurningSign");
    sign->AddComponent<TerrainRotator>();
}

void BuildDarkCloud(const FullGameValues::Roadside& values, DayNightManager* looks) {
    GameObject* anchor = GameObject::Create("DarkCloudAnchor");
    anchor->transform()->position(values.darkCloudAnchor);
    GameObject* cloud = GameObject::Create("DarkCloud", anchor);
    Dress(cloud, PrimitiveType::Sphere, Vector3::zero(), values.darkCloudSize, values.darkCloud, "DarkCloud");
    auto* mover = cloud->AddComponent<DarkCloudMover>();
    mover->targetZ = values.darkCloudTargetZ;
    mover->easeRate = values.darkCloudEaseRate;
    cloud->SetActive(false);
    looks->nightObjects.emplace_back(cloud);
}

}  // namespace

void BuildRoadside(const FullGameValues::Roadside& values, const RoadsideHooks& hooks) {
    for (GameObject* world : {hooks.level1World, hooks.level2World}) {
        for (int i = 0; i < values.plantsPerWorld; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            BuildPlant(values, world, side * values.plantX,
                       values.firstPlantZ + values.plantSpacing * static_cast<float>(i));
        }
        BuildPlatform(values, world);
        BuildTurningSign(values, world);
    }
    // The pools keep one more for a level build, the same platform as a template.
    hooks.pools->platformTemplates.emplace_back(DressPlatform(values, GameObject::CreateTemplate("Platform")));
    AddBats(values, hooks.pools);
    BuildDarkCloud(values, hooks.looks);
    hooks.audio->plantClips.push_back(engine::AudioClip::Create("PlantSnap", values.plantClipSeconds));
}

}  // namespace tovrin::scenes
