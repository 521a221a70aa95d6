#include "scenes/FullGameScene.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GamePauser.h"
#include "game/core/PersistentManager.h"
#include "game/hud/BreakScore.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/LevelOne.h"
#include "game/player/CameraAnimationManager.h"
#include "game/player/CameraController.h"
#include "game/player/CameraShake.h"
#include "game/player/LaneLayout.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SwipeDetector.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/player/TovrinAudioManager.h"
#include "game/player/TovrinDustParticleController.h"
#include "game/powerups/FireAshParticle.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/powerups/ThrowAble.h"
#include "game/shop/PrizeBox.h"
#include "game/track/FallingObstacleTriggerListner.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/track/ObstacleSpawner.h"
#include "game/track/PastDestroyer.h"
#include "game/track/ShiftyObstacle.h"
#include "game/world/ChaserMover.h"
#include "game/world/Mover.h"
#include "game/world/TunnelController.h"
#include "game/world/UndergroundKoloSpawner.h"
#include "scenes/FullGameStarter.h"
#include "scenes/SceneryLoop.h"

namespace tovrin::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// ---------------------------------------------------------------------------------------
// Every editor value of the game scene. World units: the lanes are LaneLayout::kLaneSpacing
// apart, the runner is 14 tall, the run speed is in units per second.
// ---------------------------------------------------------------------------------------
struct FullGameValues {
    struct Runner {
        Vector3 position{0, 0, 0};
        // The body: the controller's capsule, standing on the ground at y 0.
        Vector3 controllerCenter{0, 4, 0};
        float controllerRadius = 3;
        float controllerHeight = 8;
        // The head: a second collider above the body, switched off while sliding, so high
        // obstacles only reach the head.
        Vector3 headCenter{0, 11, 0};
        Vector3 headSize{5, 6, 5};
        // The drawn capsule covers body and head.
        Vector3 lookCenter{0, 7, 0};
        Vector3 lookSize{6, 14, 6};
        float moveScale = 1;
        float laneChangeSpeed = 10;
        float glideSideSpeed = 20;
        float tiltSmoothing = 4;
        float minSwipeDistance = 40;  // pixels
        float swipeAxisRatio = 1;
        float throwCooldown = 0.25f;
        Vector3 throwPoint{0, 8, 6};
        float captureTurnDelay = 0.5f;
        float dustRate = 30;
        float dustLifetime = 0.6f;
        float loopClipSeconds = 1.2f;
        float actionClipSeconds = 0.4f;
    } runner;

    struct Camera {
        Vector3 rigPosition{0, 40, -72};
        float pitchDegrees = 17;
        float fieldOfView = 60;
        float farClip = 1600;
        float followSpeed = 3;
        Vector3 offset{0, 0, -72};  // z is the camera's fixed depth
        float lowerLimit = 12;
        float lowHeight = 40;
        float upperLimit = 40;
        float middleHeight = 48;
        float highOffset = 20;
        float shakeAmplitude = 0.7f;
    } camera;

    struct Run {
        float startSpeed = 60;
        float maxSpeed = 160;
        float speedUpInterval = 4;
        int saveMePrice = 2;
        int level1CheckPoints = 3;
        // Seconds a timed power-up lasts at upgrade levels 0 to 5.
        float powerUpDurations[6] = {10, 12, 14, 16, 18, 20};
        // A projectile's forward speed at bone hit-point levels 0 to 5.
        float throwSpeeds[6] = {260, 290, 320, 350, 380, 410};
    } run;

    struct Track {
        float spawnZ = 450;
        Vector3 spawnTriggerSize{200, 60, 4};
        int firstWaveWaitSeconds = 2;
        float extraGap = 150;
        float spacingPerSpeed = 0.9f;
        float baseSpacing = 50;
        float fillerStepDistance = 25;
        float fillerSpeedScale = 1;
        Vector3 markerSize{10, 10, 2};
        float recyclerZ = -100;
        Vector3 recyclerSize{400, 200, 10};
        int obstaclePoolSize = 5;
        int koloPoolSize = 12;
        int specialKoloPoolSize = 10;
        int undergroundKoloPoolSize = 12;
        int bonePoolSize = 4;
        int firePoolSize = 4;
        int fireAshPoolSize = 3;
        int prizeBoxPoolSize = 2;
        float koloRadius = 3;
        float coinThickness = 1;
        int coinsPerKoloLine = 5;
        float koloLineSpacing = 8;
        float projectileFallStep = 0.02f;
        float projectileRadius = 2;
        float runningObstacleExtraSpeed = 30;
        float fallZoneLength = 120;  // how far ahead of a falling obstacle the runner sets it off
        float undergroundRowInterval = 1;
    } track;

    struct World {
        float groundWidth = 240;
        float groundLength = 4000;
        float groundBehind = 500;  // how far the ground reaches behind the runner
        float laneLineWidth = 0.6f;
        int propsPerSide = 40;
        float propSpacing = 40;
        float propX = 75;
        Vector3 propSize{6, 30, 6};
        float loopBehindZ = -140;
        float chaserZ = -38;
        Vector3 chaserSize{8, 8, 14};
        float undergroundFloorY = -225.069f;
    } world;

    struct Look {
        Color sky{0.50f, 0.72f, 0.95f, 1};
        Color fog{0.74f, 0.84f, 0.93f, 1};
        Color ambient{0.46f, 0.46f, 0.50f, 1};
        Color grass{0.38f, 0.60f, 0.28f, 1};
        Color track{0.62f, 0.50f, 0.36f, 1};
        Color laneLine{0.92f, 0.90f, 0.84f, 1};
        Color prop{0.30f, 0.45f, 0.22f, 1};
        Color chaser{0.35f, 0.25f, 0.18f, 1};
        Color kolo{0.98f, 0.80f, 0.15f, 1};
        Color prizeBox{0.85f, 0.55f, 0.10f, 1};
        Color bone{0.95f, 0.93f, 0.86f, 1};
        Color fire{1.00f, 0.42f, 0.08f, 1};
        Color special{0.55f, 0.55f, 0.60f, 1};
        float fogStart = 380;
        float fogEnd = 1400;
        float xCurvature = 0.00002f;
        float yCurvature = -0.00005f;
    } look;
};
constexpr FullGameValues kScene{};

// The obstacle kinds of level 1, easiest first: early in a run the pools favour the first
// kinds, late in a run the last. Low ones are jumped, high ones (bottom above the body)
// slid under, side-only ones (tall) passed in another lane.
enum class Motion { NONE, RUNNING, FALLING, SHIFTING };
struct ObstacleKind {
    const char* name;
    const char* tag;
    Obstacle::Span span;
    bool sideOnly;
    float halfWidth;  // x offset of a two-lane obstacle from the centre line
    Vector3 size;
    float bottom;  // height of the collider's lower face
    Color color;
    int points;
    Motion motion;
};
constexpr float kTwoLaneHalfWidth = 0.5f * LaneLayout::kLaneSpacing;
constexpr ObstacleKind kObstacleKinds[] = {
    {"LowFence", "Obstacle", Obstacle::ONE, false, 0, {18, 6, 4}, 0, {0.55f, 0.36f, 0.20f, 1}, 10, Motion::NONE},
    {"HighBar", "Obstacle", Obstacle::ONE, false, 0, {18, 8, 4}, 9, {0.80f, 0.18f, 0.15f, 1}, 10, Motion::NONE},
    {"Log", "Obstacle", Obstacle::TWO, false, kTwoLaneHalfWidth, {44, 6, 5}, 0, {0.42f, 0.27f, 0.14f, 1}, 20,
     Motion::NONE},
    {"FallingTree", "Obstacle", Obstacle::ONE, false, 0, {16, 5, 5}, 0, {0.20f, 0.50f, 0.20f, 1}, 15, Motion::FALLING},
    {"Haystack", "Obstacle", Obstacle::ONE, true, 0, {20, 30, 12}, 0, {0.93f, 0.82f, 0.35f, 1}, 10, Motion::NONE},
    {"Cart", "RunningObstacle", Obstacle::ONE, false, 0, {16, 7, 10}, 0, {0.20f, 0.35f, 0.80f, 1}, 15,
     Motion::RUNNING},
    {"LowWall", "Obstacle", Obstacle::FULL, false, 0, {80, 5, 6}, 0, {0.55f, 0.55f, 0.58f, 1}, 30, Motion::NONE},
    {"Banner", "Obstacle", Obstacle::FULL, false, 0, {80, 10, 3}, 9, {0.95f, 0.55f, 0.10f, 1}, 30, Motion::NONE},
    {"ShiftyStone", "Obstacle", Obstacle::ONE, false, 0, {16, 6, 6}, 0, {0.50f, 0.30f, 0.70f, 1}, 20,
     Motion::SHIFTING},
};
// The level's special side obstacle, laid by the gap filler late in a run.
constexpr ObstacleKind kSpecialObstacle{
    "Windmill", "Obstacle", Obstacle::ONE, true, LaneLayout::kLaneSpacing, {20, 40, 14}, 0, kScene.look.special, 25,
    Motion::NONE};

// ---------------------------------------------------------------------------------------

std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& c) {
    auto m = engine::Material::Create(name);
    m->color(c);
    return m;
}

template <class R = engine::MeshRenderer>
R* Look(GameObject* go, PrimitiveType shape, const Vector3& size, const std::shared_ptr<engine::Material>& material) {
    auto* r = go->AddComponent<R>();
    r->shape(shape);
    r->size(size);
    r->sharedMaterial(material);
    return r;
}

// A drawn child at a local position; renderers are centred on their object.
GameObject* LookChild(GameObject* parent, const std::string& name, PrimitiveType shape, const Vector3& at,
                      const Vector3& size, const std::shared_ptr<engine::Material>& material) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition(at);
    Look(g, shape, size, material);
    return g;
}

engine::BoxCollider* TriggerBox(GameObject* go, const Vector3& size, const Vector3& center = Vector3::zero()) {
    auto* c = go->AddComponent<engine::BoxCollider>(size, center);
    c->isTrigger(true);
    return c;
}

// Bodies let triggers without one meet them; kinematic ones are never moved by physics.
void KinematicBody(GameObject* go) { go->AddComponent<engine::Rigidbody>()->isKinematic(true); }

Mover* WithRunMover(GameObject* go) {
    auto* m = go->AddComponent<Mover>();
    m->startIfRunning = true;
    return m;
}

engine::AudioSource* Source(GameObject* go, const std::string& clip, float length, bool loop) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->clip(engine::AudioClip::Create(clip, length));
    s->loop(loop);
    s->playOnAwake(false);
    return s;
}

// The falling part's animator: it stands, falls once when the runner comes near, and can
// still be broken.
std::shared_ptr<const engine::AnimatorController> FallingPartController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("FallingPart");
        c->AddTrigger("TriggerFallDown");
        c->AddTrigger("Destroy");
        c->AddState("Standing", 1.0f, true);
        c->AddState("Falling", 0.6f);
        c->AddState("Fallen", 1.0f, true);
        c->AddState("Broken", 0.5f);
        c->AddTransition("Standing", "Falling").If("TriggerFallDown");
        c->AddTransition("Falling", "Fallen").ExitTime(1);
        c->AddAnyStateTransition("Broken").If("Destroy");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

Obstacle* BuildObstacle(GameObject* root, const ObstacleKind& kind) {
    const Vector3 center{0, kind.bottom + 0.5f * kind.size.y, 0};
    root->tag(kind.tag);
    auto* obstacle = root->AddComponent<Obstacle>();
    obstacle->span = kind.span;
    obstacle->level = 1;
    obstacle->mScorePoint = kind.points;
    obstacle->halfWidth = kind.halfWidth;
    obstacle->sideOnly = kind.sideOnly;
    TriggerBox(root, kind.size, center);
    Mover* mover = WithRunMover(root);
    LookChild(root, "Look", PrimitiveType::Box, center, kind.size, Paint(kind.name, kind.color));

    switch (kind.motion) {
        case Motion::RUNNING:
            mover->addExtraSpeed = true;
            mover->extraSpeed = kScene.track.runningObstacleExtraSpeed;
            break;
        case Motion::FALLING: {
            const float zone = kScene.track.fallZoneLength;
            GameObject* part = GameObject::Create("FallingPart", root);
            part->tag("FallingObstacles");
            part->AddComponent<engine::Animator>(FallingPartController());
            part->AddComponent<FallingObstacleTriggerListner>();
            TriggerBox(part, {kind.size.x, 2 * kind.size.y, zone}, {0, kind.size.y, -0.5f * zone});
            break;
        }
        case Motion::SHIFTING:
            root->AddComponent<ShiftyObstacle>();
            break;
        case Motion::NONE:
            break;
    }
    root->AddComponent<ObstacleAnimationManager>();
    return obstacle;
}

// A coin: a disk standing up, its face toward the runner.
GameObject* Coin(GameObject* parent, const Vector3& at, const std::shared_ptr<engine::Material>& gold) {
    const float d = 2 * kScene.track.koloRadius;
    GameObject* coin = LookChild(parent, "Coin", PrimitiveType::Cylinder, at, {d, kScene.track.coinThickness, d}, gold);
    coin->transform()->localRotation(engine::Quaternion::Euler(90, 0, 0));
    return coin;
}

template <class T>
T* KoloLike(GameObject* root, const char* tag, const std::shared_ptr<engine::Material>& gold) {
    root->tag(tag);
    auto* c = root->AddComponent<T>();
    root->AddComponent<engine::SphereCollider>(kScene.track.koloRadius)->isTrigger(true);
    Coin(root, Vector3::zero(), gold);
    WithRunMover(root);
    return c;
}

ThrowAble* BuildProjectile(GameObject* root, ThrowAble::Kind kind, const std::shared_ptr<engine::Material>& look) {
    root->tag("Throwable");
    auto* p = root->AddComponent<ThrowAble>();
    p->kind = kind;
    p->fallStep = kScene.track.projectileFallStep;
    root->AddComponent<engine::SphereCollider>(kScene.track.projectileRadius)->isTrigger(true);
    KinematicBody(root);
    const float d = 2 * kScene.track.projectileRadius;
    Look(root, kind == ThrowAble::BONE ? PrimitiveType::Capsule : PrimitiveType::Sphere, {d, d, d}, look);
    return p;
}

FireAshParticle* BuildFireAsh(GameObject* root) {
    auto* ash = root->AddComponent<FireAshParticle>();
    engine::Ref<engine::ParticleSystem>* systems[] = {&ash->mAsh, &ash->mFire, &ash->mFireBurst, &ash->mFireSpray};
    const char* names[] = {"Ash", "Fire", "FireBurst", "FireSpray"};
    for (int i = 0; i < 4; ++i) {
        auto* ps = GameObject::Create(names[i], root)->AddComponent<engine::ParticleSystem>();
        ps->main().loop(false);
        ps->main().duration(1.5f);
        ps->main().startLifetime(0.8f);
        *systems[i] = ps;
    }
    return ash;
}

// A level's world; the level driver starts its mover when the level's run begins.
GameObject* BuildWorld(const char* name) {
    GameObject* world = GameObject::Create(name);
    world->AddComponent<Mover>();
    return world;
}

}  // namespace

void BuildFullGameScene() {
    const auto& runnerValues = kScene.runner;
    const auto& cameraValues = kScene.camera;
    const auto& track = kScene.track;
    const auto& worldValues = kScene.world;
    const auto& look = kScene.look;

    // ---- the look of the sky ----
    engine::RenderSettings::ResetToDefaults();
    auto sky = engine::Material::Create("Sky", "Skybox/Procedural");
    sky->SetColor("_SkyTint", look.sky);
    engine::RenderSettings::skybox(sky);
    engine::RenderSettings::fog(true);
    engine::RenderSettings::fogMode(engine::FogMode::Linear);
    engine::RenderSettings::fogColor(look.fog);
    engine::RenderSettings::fogStartDistance(look.fogStart);
    engine::RenderSettings::fogEndDistance(look.fogEnd);
    engine::RenderSettings::ambientLight(look.ambient);
    engine::Shader::SetGlobalFloat("_XCurvature", look.xCurvature);
    engine::Shader::SetGlobalFloat("_YCurvature", look.yCurvature);

    // ---- saved progress, first, so everything below finds it at its start ----
    GameObject::Create("PersistentManager")->AddComponent<PersistentManager>();

    // ---- the ground under the runner; the world moves over it ----
    GameObject* ground = GameObject::Create("Ground");
    ground->tag("ground");
    const float groundMidZ = 0.5f * worldValues.groundLength - worldValues.groundBehind;
    ground->AddComponent<engine::BoxCollider>(Vector3{worldValues.groundWidth, 2, worldValues.groundLength},
                                              Vector3{0, -1, groundMidZ});
    LookChild(ground, "Grass", PrimitiveType::Plane, {0, -0.05f, groundMidZ},
              {worldValues.groundWidth, 0, worldValues.groundLength}, Paint("Grass", look.grass));
    const float trackWidth = LaneLayout::kLaneCount * LaneLayout::kLaneSpacing;
    LookChild(ground, "Track", PrimitiveType::Box, {0, -0.1f, groundMidZ}, {trackWidth, 0.2f, worldValues.groundLength},
              Paint("Track", look.track));
    auto lineLook = Paint("LaneLine", look.laneLine);
    for (float x : {-0.5f * LaneLayout::kLaneSpacing, 0.5f * LaneLayout::kLaneSpacing}) {
        LookChild(ground, "LaneLine", PrimitiveType::Box, {x, 0.02f, groundMidZ},
                  {worldValues.laneLineWidth, 0.04f, worldValues.groundLength}, lineLook);
    }

    // ---- the moving worlds of the three levels, their chasers ----
    GameObject* level1World = BuildWorld("Level1World");
    auto* loop = level1World->AddComponent<SceneryLoop>();
    loop->behindZ = worldValues.loopBehindZ;
    loop->loopLength = static_cast<float>(worldValues.propsPerSide) * worldValues.propSpacing;
    auto propLook = Paint("Tree", look.prop);
    for (int i = 0; i < worldValues.propsPerSide; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            const float z = worldValues.loopBehindZ + worldValues.propSpacing * static_cast<float>(i);
            LookChild(level1World, "Tree", PrimitiveType::Cylinder, {side * worldValues.propX, 0.5f * worldValues.propSize.y, z},
                      worldValues.propSize, propLook);
        }
    }
    GameObject* level2World = BuildWorld("Level2World");
    GameObject* level3World = BuildWorld("Level3World");
    GameObject* level3Extra = GameObject::Create("Level3Extra");

    auto chaserLook = Paint("Chaser", look.chaser);
    GameObject* chasers[3] = {};
    for (int i = 0; i < 3; ++i) {
        chasers[i] = GameObject::Create("Level" + std::to_string(i + 1) + "Chaser");
        chasers[i]->tag("Chaser");
        chasers[i]->transform()->position({0, 0, worldValues.chaserZ});
        chasers[i]->AddComponent<ChaserMover>();
        LookChild(chasers[i], "Look", PrimitiveType::Box, {0, 0.5f * worldValues.chaserSize.y, 0}, worldValues.chaserSize,
                  chaserLook);
    }

    // The egg's underground: hidden until a dive.
    GameObject* underground = GameObject::Create("UndergroundWorld");
    underground->transform()->position({0, worldValues.undergroundFloorY, 0});
    auto* undergroundMover = underground->AddComponent<Mover>();
    underground->SetActive(false);
    GameObject* undergroundSpawnerObject = GameObject::Create("UndergroundKoloSpawner");
    auto* undergroundSpawner = undergroundSpawnerObject->AddComponent<UndergroundKoloSpawner>();
    undergroundSpawner->rowInterval = track.undergroundRowInterval;
    undergroundSpawnerObject->SetActive(false);
    GameObject::Create("Tunnel")->AddComponent<TunnelController>();

    // ---- the runner ----
    GameObject* runner = GameObject::Create("Tovrin");
    runner->tag("Tovrin");
    runner->transform()->position(runnerValues.position);
    auto* controller = runner->AddComponent<engine::CharacterController>();
    controller->center(runnerValues.controllerCenter);
    controller->radius(runnerValues.controllerRadius);
    controller->height(runnerValues.controllerHeight);
    KinematicBody(runner);
    GameObject* head = GameObject::Create("TovrinHead", runner);
    head->tag("TovrinHead");
    auto* headCollider = TriggerBox(head, runnerValues.headSize, runnerValues.headCenter);
    GameObject* body = GameObject::Create("TovrinBody", runner);
    body->transform()->localPosition(runnerValues.lookCenter);
    auto* bodyLook = Look<engine::SkinnedMeshRenderer>(body, PrimitiveType::Capsule, runnerValues.lookSize,
                                                       Paint("Tovrin", kFullGameRunnerColor));
    GameObject* throwPoint = GameObject::Create("ThrowPoint", runner);
    throwPoint->transform()->localPosition(runnerValues.throwPoint);

    runner->AddComponent<engine::Animator>(TovrinAnimationManager::CharacterController());
    runner->AddComponent<TovrinAnimationManager>()->turnDelay = runnerValues.captureTurnDelay;
    auto* movement = runner->AddComponent<PlayerMovement>();
    movement->moveScale = runnerValues.moveScale;
    movement->laneChangeSpeed = runnerValues.laneChangeSpeed;
    movement->glideSideSpeed = runnerValues.glideSideSpeed;
    movement->tiltSmoothing = runnerValues.tiltSmoothing;
    movement->undergroundFloorY = worldValues.undergroundFloorY;
    movement->slideCollider = headCollider;
    movement->undergroundMover = undergroundMover;
    movement->undergroundKoloSpawner = undergroundSpawner;
    auto* swipes = runner->AddComponent<SwipeDetector>();
    swipes->minSwipeDistance = runnerValues.minSwipeDistance;
    swipes->axisRatio = runnerValues.swipeAxisRatio;
    auto* action = runner->AddComponent<PlayerAction>();
    action->throwCooldown = runnerValues.throwCooldown;
    action->throwPoint = throwPoint->transform();
    auto* sounds = runner->AddComponent<TovrinAudioManager>();
    sounds->runLoopSource = Source(runner, "RunLoop", runnerValues.loopClipSeconds, true);
    sounds->secondLoopSource = Source(runner, "GlideLoop", runnerValues.loopClipSeconds, true);
    sounds->actionSource = Source(runner, "Action", runnerValues.actionClipSeconds, false);

    GameObject* dust = GameObject::Create("TovrinDust");
    auto* dustSystem = dust->AddComponent<engine::ParticleSystem>();
    dustSystem->emission().rateOverTime(runnerValues.dustRate);
    dustSystem->main().startLifetime(runnerValues.dustLifetime);
    dust->AddComponent<TovrinDustParticleController>()->followTarget = runner;

    // ---- the camera: the rig follows, its child views and shakes ----
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform()->position(cameraValues.rigPosition);
    rig->AddComponent<engine::Animator>(CameraAnimationManager::CameraController());
    rig->AddComponent<CameraAnimationManager>();
    auto* follow = rig->AddComponent<CameraController>();
    follow->target = runner;
    follow->followSpeed = cameraValues.followSpeed;
    follow->offset = cameraValues.offset;
    follow->lowerLimit = cameraValues.lowerLimit;
    follow->lowHeight = cameraValues.lowHeight;
    follow->upperLimit = cameraValues.upperLimit;
    follow->middleHeight = cameraValues.middleHeight;
    follow->highOffset = cameraValues.highOffset;
    GameObject* view = GameObject::Create("Main Camera", rig);
    view->tag("MainCamera");
    view->transform()->localRotation(engine::Quaternion::Euler(cameraValues.pitchDegrees, 0, 0));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->fieldOfView(cameraValues.fieldOfView);
    camera->farClipPlane(cameraValues.farClip);
    auto* shake = view->AddComponent<CameraShake>();
    shake->amplitude = cameraValues.shakeAmplitude;
    movement->cameraShake = shake;

    // ---- the track: spawner, end-of-wave marker, pools, recycler ----
    GameObject* spawnerObject = GameObject::Create("ObstacleSpawner");
    spawnerObject->tag("ObstacleSpawner");
    spawnerObject->transform()->position({0, 0, track.spawnZ});
    TriggerBox(spawnerObject, track.spawnTriggerSize, {0, 0.5f * track.spawnTriggerSize.y, 0});
    KinematicBody(spawnerObject);
    auto* spawner = spawnerObject->AddComponent<ObstacleSpawner>();
    spawner->waveWaitSeconds = track.firstWaveWaitSeconds;
    spawner->extraGap = track.extraGap;
    spawner->spacingPerSpeed = track.spacingPerSpeed;
    spawner->baseSpacing = track.baseSpacing;
    spawner->fillerStepDistance = track.fillerStepDistance;
    spawner->fillerSpeedScale = track.fillerSpeedScale;
    spawner->laneLeftX = LaneLayout::LaneX(LaneLayout::kLeftLane);
    spawner->laneMiddleX = LaneLayout::LaneX(LaneLayout::kMiddleLane);
    spawner->laneRightX = LaneLayout::LaneX(LaneLayout::kRightLane);

    GameObject* marker = GameObject::Create("EndOfWaveMarker");
    marker->tag("LastObstacleFlag");
    TriggerBox(marker, track.markerSize, {0, 0.5f * track.markerSize.y, 0});
    WithRunMover(marker);
    marker->SetActive(false);
    spawner->endOfWaveMarker = marker;

    GameObject* special = GameObject::Create(kSpecialObstacle.name);
    Obstacle* specialObstacle = BuildObstacle(special, kSpecialObstacle);
    special->SetActive(false);

    GameObject* poolObject = GameObject::Create("ObjectPooler");
    auto* pools = poolObject->AddComponent<ObjectPooler>();
    for (const ObstacleKind& kind : kObstacleKinds) {
        pools->obstacleTemplatesLevel1.emplace_back(BuildObstacle(GameObject::CreateTemplate(kind.name), kind));
    }
    pools->obstaclePoolSize = track.obstaclePoolSize;
    auto gold = Paint("Kolo", look.kolo);
    pools->koloTemplate = KoloLike<Kolo>(GameObject::CreateTemplate("Kolo"), "Kolo", gold);
    pools->koloPoolSize = track.koloPoolSize;
    pools->undergroundKoloTemplate = KoloLike<Kolo>(GameObject::CreateTemplate("UndergroundKolo"), "Kolo", gold);
    pools->undergroundKoloPoolSize = track.undergroundKoloPoolSize;
    {
        // A line of coins that counts as one pick-up for the pools and the recycler.
        GameObject* line = GameObject::CreateTemplate("KoloLine");
        line->tag("Kolo");
        pools->specialKoloTemplate = line->AddComponent<Kolo>();
        const float length = track.koloLineSpacing * static_cast<float>(track.coinsPerKoloLine - 1);
        TriggerBox(line, {2 * track.koloRadius, 2 * track.koloRadius, length + 2 * track.koloRadius},
                   {0, 0, -0.5f * length});
        WithRunMover(line);
        for (int i = 0; i < track.coinsPerKoloLine; ++i) {
            Coin(line, {0, 0, -track.koloLineSpacing * static_cast<float>(i)}, gold);
        }
    }
    pools->specialKoloPoolSize = track.specialKoloPoolSize;
    {
        GameObject* box = GameObject::CreateTemplate("PrizeBox");
        box->tag("PrizeBox");
        pools->prizeBoxTemplate = box->AddComponent<PrizeBox>();
        TriggerBox(box, {6, 6, 6});
        Look(box, PrimitiveType::Box, {6, 6, 6}, Paint("PrizeBox", look.prizeBox));
        WithRunMover(box);
    }
    pools->prizeBoxPoolSize = track.prizeBoxPoolSize;
    pools->boneTemplate = BuildProjectile(GameObject::CreateTemplate("Bone"), ThrowAble::BONE, Paint("Bone", look.bone));
    pools->bonePoolSize = track.bonePoolSize;
    pools->fireTemplate = BuildProjectile(GameObject::CreateTemplate("Fire"), ThrowAble::FIRE, Paint("Fire", look.fire));
    pools->firePoolSize = track.firePoolSize;
    pools->fireAshTemplate = BuildFireAsh(GameObject::CreateTemplate("FireAsh"));
    pools->fireAshPoolSize = track.fireAshPoolSize;

    GameObject* recycler = GameObject::Create("PastDestroyer");
    recycler->transform()->position({0, 0, track.recyclerZ});
    TriggerBox(recycler, track.recyclerSize, {0, 0.5f * track.recyclerSize.y - 20, 0});
    KinematicBody(recycler);
    recycler->AddComponent<PastDestroyer>();

    // ---- the run manager with its level, power-ups and drops ----
    GameObject* dropsObject = GameObject::Create("PowerUpSpawner");
    auto* drops = dropsObject->AddComponent<PowerUpSpawner>();

    GameObject* controllerObject = GameObject::Create("GameController");
    controllerObject->tag("GameController");
    auto* driver = controllerObject->AddComponent<Level1GameManager>();
    auto* powerUps = controllerObject->AddComponent<PowerUpManager>();
    powerUps->durationTable.assign(std::begin(kScene.run.powerUpDurations), std::end(kScene.run.powerUpDurations));
    powerUps->throwSpeedTable.assign(std::begin(kScene.run.throwSpeeds), std::end(kScene.run.throwSpeeds));
    auto* levelOne = controllerObject->AddComponent<LevelOne>();
    levelOne->obstacleSpawner = spawner;
    levelOne->specialObstacle = specialObstacle;
    levelOne->checkPointCount = kScene.run.level1CheckPoints;
    controllerObject->AddComponent<GamePauser>();

    driver->runSpeed = kScene.run.startSpeed;
    driver->mMaxSpeed = kScene.run.maxSpeed;
    driver->mSpeedUpInterval = kScene.run.speedUpInterval;
    driver->saveMePrice = kScene.run.saveMePrice;
    driver->player = runner;
    driver->powerUpSpawner = drops;
    driver->mLevels = {levelOne};
    driver->mLevel1World = level1World;
    driver->mLevel2World = level2World;
    driver->mLevel3World = level3World;
    driver->mLevel3Extra = level3Extra;
    driver->mLevel1Chaser = chasers[0];
    driver->mLevel2Chaser = chasers[1];
    driver->mLevel3Chaser = chasers[2];
    driver->mObstacleSpawner = spawner;
    driver->mTovrinSkinnedMeshRenderer = bodyLook;

    // ---- sound and the points pop-up ----
    GameObject* audioObject = GameObject::Create("WorldAudioManager");
    auto* audio = audioObject->AddComponent<WorldAudioManager>();
    audio->runLoopSource = sounds->runLoopSource;
    audio->secondLoopSource = sounds->secondLoopSource;
    audio->actionSource = sounds->actionSource;
    const char* actionClips[] = {"BoneThrow", "LaneChange", "FireThrow", "Jump", "EdgeBump"};
    for (std::size_t i = 0; i < audio->actionClips.size(); ++i) {
        audio->actionClips[i] = engine::AudioClip::Create(actionClips[i], runnerValues.actionClipSeconds);
    }
    for (const char* clip : {"ObstacleBreak1", "ObstacleBreak2"}) {
        audio->obstacleClips.push_back(engine::AudioClip::Create(clip, runnerValues.actionClipSeconds));
        audio->obstacleSources.emplace_back(Source(audioObject, clip, runnerValues.actionClipSeconds, false));
    }
    GameObject::Create("BreakScore")->AddComponent<BreakScore>();

    // Last, so every other object has started before the run begins.
    GameObject::Create("FullGameStarter")->AddComponent<FullGameStarter>();
}

}  // namespace tovrin::scenes
