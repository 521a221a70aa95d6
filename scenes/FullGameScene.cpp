#include "scenes/FullGameScene.h"

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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
#include "game/camera/CameraAnimationManager.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraShake.h"
#include "game/core/GamePauser.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/InformationPanelManager.h"
#include "game/hud/GUIManager.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/menus/LanguageSelector.h"
#include "game/levels/CampaignLevel.h"
#include "game/tutorial/TrainingManager.h"
#include "game/player/LaneLayout.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SwipeDetector.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/player/TovrinAudioManager.h"
#include "game/player/TovrinDustParticleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/powerups/Bone.h"
#include "game/powerups/DashPotion.h"
#include "game/powerups/Egg.h"
#include "game/powerups/EnergyPowerUp.h"
#include "game/powerups/Feather.h"
#include "game/powerups/Fire.h"
#include "game/powerups/FireAshParticle.h"
#include "game/powerups/KoloMagnet.h"
#include "game/powerups/Lightning.h"
#include "game/powerups/LightningPower.h"
#include "game/powerups/Magnet.h"
#include "game/powerups/PowerUpParticles.h"
#include "game/powerups/PowerUpTyre.h"
#include "game/powerups/PowerupTimer.h"
#include "game/powerups/ShieldPowerUp.h"
#include "game/powerups/SpecialPowerupsManager.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/KoloLine.h"
#include "game/powerups/KoloStack.h"
#include "scenes/FullGameEconomy.h"
#include "scenes/FullGameHudPieces.h"
#include "scenes/FullGameMenus.h"
#include "scenes/FullGameMissions.h"
#include "scenes/FullGamePrizes.h"
#include "scenes/FullGameSaveMe.h"
#include "scenes/FullGameSound.h"
#include "game/powerups/Bone.h"
#include "game/powerups/DashPotion.h"
#include "game/powerups/Feather.h"
#include "game/powerups/Fire.h"
#include "game/powerups/Lightning.h"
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
#include "game/world/Block.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"
#include "game/world/ChaserMover.h"
#include "game/world/CurvedPlane.h"
#include "game/world/DayNightManager.h"
#include "game/looks/FigurePoses.h"
#include "game/world/FarmerAnimationManager.h"
#include "game/world/FarmerController.h"
#include "game/world/Mover.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"
#include "game/world/Plane.h"
#include "game/world/SetSunLight.h"
#include "game/world/SideProp.h"
#include "game/world/TerrainMover.h"
#include "game/world/TunnelController.h"
#include "game/world/TunnelWarp.h"
#include "game/world/UndergroundKoloSpawner.h"
#include "game/world/UndergroundPlane.h"
#include "game/world/WorldCurvature.h"
#include "scenes/EntryZoneRelay.h"
#include "scenes/FullGameRoadside.h"
#include "scenes/FullGameScreen.h"
#include "scenes/FullGameTutorial.h"
#include "scenes/FullGameCampaign.h"
#include "scenes/FullGameFirstLaunch.h"
#include "scenes/FullGameCampaignScreens.h"
#include "scenes/FullGameValues.h"
#include "scenes/looks/FigureBuilder.h"
#include "platform/Localization.h"

namespace tovrin::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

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

Obstacle* BuildObstacle(GameObject* root, const ObstacleKind& kind, int level) {
    const Vector3 center{0, kind.bottom + 0.5f * kind.size.y, 0};
    root->tag(kind.tag);
    auto* obstacle = root->AddComponent<Obstacle>();
    obstacle->span = kind.span;
    obstacle->level = level;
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
            part->tag(tags::kFallingObstacles);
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

// ownMover: off for coins that ride a line's mover.
template <class T>
T* KoloLike(GameObject* root, std::string_view tag, const std::shared_ptr<engine::Material>& gold,
            bool ownMover = true) {
    root->tag(tag);
    auto* c = root->AddComponent<T>();
    root->AddComponent<engine::SphereCollider>(kScene.track.koloRadius)->isTrigger(true);
    Coin(root, Vector3::zero(), gold);
    if (ownMover) WithRunMover(root);
    if constexpr (std::is_same_v<T, Kolo>) c->attractSpeed = kScene.economy.koloAttractSpeed;
    return c;
}

ThrowAble* BuildProjectile(GameObject* root, ThrowAble::Kind kind, const std::shared_ptr<engine::Material>& look) {
    root->tag(tags::kThrowable);
    auto* p = root->AddComponent<ThrowAble>();
    p->kind = kind;
    p->fallStep = kScene.track.projectileFallStep;
    root->AddComponent<engine::SphereCollider>(kScene.track.projectileRadius)->isTrigger(true);
    KinematicBody(root);
    const float d = 2 * kScene.track.projectileRadius;
    Look(root, kind == ThrowAble::BONE ? PrimitiveType::Capsule : PrimitiveType::Sphere, {d, d, d}, look);
    return p;
}

FireAshParticle* BuildFireAsh(GameObject* root, const engine::Color& color) {
    auto* ash = root->AddComponent<FireAshParticle>();
    engine::Ref<engine::ParticleSystem>* systems[] = {&ash->mAsh, &ash->mFire, &ash->mFireBurst, &ash->mFireSpray};
    const char* names[] = {"Ash", "Fire", "FireBurst", "FireSpray"};
    for (int i = 0; i < 4; ++i) {
        auto* ps = GameObject::Create(names[i], root)->AddComponent<engine::ParticleSystem>();
        ps->main().loop(false);
        ps->main().duration(1.5f);
        ps->main().startLifetime(0.8f);
        ps->main().startColor(color);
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

// ---- the areas of the scene, in build order; each returns what later areas wire to ----

void BuildSky(const FullGameValues::Look& look) {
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
    engine::RenderSettings::sunDirection(engine::Quaternion::Euler(look.sunLightDegrees) * Vector3::forward());
    engine::RenderSettings::sunColor(look.sunLight);
    WorldCurvature::SetXCurvature(look.xCurvature);
    WorldCurvature::SetYCurvature(look.yCurvature);
}

// First, so everything built after it finds it at its start.
void BuildSavedProgress() { GameObject::Create("PersistentManager")->AddComponent<PersistentManager>(); }

// ---- the recycled scenery of a level's world ----

struct SceneryLooks {
    std::shared_ptr<engine::Material> grass, track, laneLine, tree, wall, hill, curvedHill;
};

SceneryLooks PaintScenery(const FullGameValues::Look& look) {
    return {Paint("Grass", look.grass),   Paint("Track", look.track), Paint("LaneLine", look.laneLine),
            Paint("Tree", look.prop),     Paint("Wall", look.wall),   Paint("Hill", look.hill),
            Paint("CurvedHill", look.curvedHill)};
}

// A row of `count` pieces of `length` under `parent`, laid end to end from firstPieceAt
// lengths, each with its entry zone; `dress` adds each piece's looks and colliders. Only
// the zone the runner meets next is on at the start: piece 1's, the first entered.
template <class Piece, class RowMover, class Dress>
std::vector<Piece*> BuildRow(GameObject* parent, const std::string& name, int count, float length,
                             const FullGameValues::World& world, engine::Ref<Piece> RowMover::*previous,
                             std::string_view tag, Dress dress) {
    GameObject* row = GameObject::Create(name, parent);
    auto* mover = row->AddComponent<RowMover>();
    std::vector<Piece*> pieces;
    std::vector<engine::BoxCollider*> zones;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create(name + std::to_string(i), row);
        go->tag(tag);
        go->transform()->localPosition({0, 0, length * (world.firstPieceAt + static_cast<float>(i))});
        zones.push_back(TriggerBox(go, {world.entryWidth, world.entryHeight, world.entryDepth},
                                   {0, 0.5f * world.entryHeight, 0.5f * (length + world.entryDepth)}));
        dress(go);
        auto* piece = go->AddComponent<Piece>();
        piece->length = length;
        pieces.push_back(piece);
    }
    for (int i = 0; i < count; ++i) {
        auto* relay = pieces[static_cast<std::size_t>(i)]->gameObject()->template AddComponent<EntryZoneRelay>();
        relay->previousZone = zones[static_cast<std::size_t>((i + count - 1) % count)];
        relay->nextZone = zones[static_cast<std::size_t>((i + 1) % count)];
        zones[static_cast<std::size_t>(i)]->enabled(i == 1);
    }
    mover->*previous = pieces.front();
    return pieces;
}

// Ground tiles, stone-wall blocks, tree props and hills, all recycled ahead of the runner.
void BuildScenery(GameObject* levelWorld, const FullGameValues::World& world, const SceneryLooks& looks) {
    const float tile = world.tileLength;
    const float trackWidth = LaneLayout::kLaneCount * LaneLayout::kLaneSpacing;
    BuildRow<Plane, PlaneMover>(
        levelWorld, "GroundTile", world.tiles, tile, world, &PlaneMover::previousPlane, tags::kGround,
        [&](GameObject* go) {
            LookChild(go, "Grass", PrimitiveType::Plane, {0, -0.05f, 0.5f * tile}, {world.groundWidth, 0, tile},
                      looks.grass);
            LookChild(go, "Track", PrimitiveType::Box, {0, -0.1f, 0.5f * tile}, {trackWidth, 0.2f, tile}, looks.track);
            for (float x : {-0.5f * LaneLayout::kLaneSpacing, 0.5f * LaneLayout::kLaneSpacing}) {
                LookChild(go, "LaneLine", PrimitiveType::Box, {x, 0.02f, 0.5f * tile},
                          {world.laneLineWidth, 0.04f, tile}, looks.laneLine);
            }
        });
    levelWorld->GetComponentInChildren<PlaneMover>()->mNumberOfPlanes = static_cast<float>(world.tiles);

    BuildRow<Block, BlockMover>(levelWorld, "WallBlock", static_cast<int>(BlockMover::kBlocksAhead) + 1,
                                world.blockLength, world, &BlockMover::previousBlock, tags::kTerrainBox,
                                [&](GameObject* go) {
                                    for (float side : {-1.0f, 1.0f}) {
                                        LookChild(go, "Wall",
                                                  PrimitiveType::Box,
                                                  {side * world.blockX, 0.5f * world.blockWallSize.y,
                                                   0.5f * world.blockLength},
                                                  world.blockWallSize, looks.wall);
                                    }
                                });

    const float prop = world.propLength;
    const float treeStep = prop / static_cast<float>(world.treesPerProp);
    BuildRow<SideProp, SidePropMover>(levelWorld, "TreeProp", static_cast<int>(SidePropMover::kPropsAhead) + 1, prop,
                                      world, &SidePropMover::previousProp, tags::kTerrainBox, [&](GameObject* go) {
                                          for (int t = 0; t < world.treesPerProp; ++t) {
                                              for (float side : {-1.0f, 1.0f}) {
                                                  LookChild(go, "Tree", PrimitiveType::Cylinder,
                                                            {side * world.propX, 0.5f * world.propSize.y,
                                                             treeStep * static_cast<float>(t)},
                                                            world.propSize, looks.tree);
                                              }
                                          }
                                      });

    // Hills: each plane's origin is its far end, so the plane put at an anchor plus its length
    // lies right after the anchor. Every hill carries a mover, with itself as its own plane
    // and its anchor.
    GameObject* hills = GameObject::Create("Hills", levelWorld);
    std::vector<Plane*> planes;
    std::vector<CurvedPlane*> curved;
    const float length = world.terrainLength;
    for (int i = 0; i < world.terrainPlanes; ++i) {
        GameObject* go = GameObject::Create("Hill" + std::to_string(i), hills);
        go->tag(tags::kTerrainBox);
        go->transform()->localPosition({world.terrainX, 0, length * (static_cast<float>(i) + world.firstPieceAt + 1)});
        const bool isCurved = i + 1 == world.terrainPlanes;
        LookChild(go, "Hill", PrimitiveType::Box, {0, 0.5f * world.hillSize.y, -0.5f * length}, world.hillSize,
                  isCurved ? looks.curvedHill : looks.hill);
        // The zone, on a child so the plane itself meets nothing, reaches across to the lanes.
        GameObject* zone = GameObject::Create("HillZone", go);
        zone->tag(tags::kTerrainBox);
        TriggerBox(zone, {-world.terrainX + world.entryWidth, world.entryHeight, world.entryDepth},
                   {-0.5f * world.terrainX, 0.5f * world.entryHeight, 0.5f * (world.entryDepth - length)});
        Plane* plane = nullptr;
        if (isCurved) {
            auto* c = go->AddComponent<CurvedPlane>();
            c->curveDirection = CurvedPlane::CurveDirection::RIGHT;
            curved.push_back(c);
            plane = c;
        } else {
            plane = go->AddComponent<Plane>();
            planes.push_back(plane);
        }
        plane->length = length;
    }
    for (GameObject* go : hills->children()) {
        auto* mover = go->children().front()->AddComponent<TerrainMover>();
        mover->ownPlane = go;
        mover->anchor = go;
        for (Plane* p : planes) mover->planes.emplace_back(p);
        for (CurvedPlane* c : curved) mover->curvedPlanes.emplace_back(c);
    }
}

// Under the underground world: its floor tiles, the cave walls the tunnel flips, and the
// tunnel with its camera, warp and marker.
void BuildUnderground(GameObject* underground, const FullGameValues::World& world, const FullGameValues::Look& look) {
    SceneryLooks floor = PaintScenery(look);
    floor.grass = Paint("UndergroundFloor", look.undergroundFloor);
    floor.track = floor.grass;
    const float tile = world.tileLength;
    BuildRow<Plane, PlaneMover>(underground, "UndergroundTile", world.tiles, tile, world, &PlaneMover::previousPlane,
                                tags::kGround, [&](GameObject* go) {
                                    go->AddComponent<engine::BoxCollider>(Vector3{world.groundWidth, 2, tile},
                                                                          Vector3{0, -1, 0.5f * tile});
                                    LookChild(go, "Floor", PrimitiveType::Plane, {0, -0.05f, 0.5f * tile},
                                              {world.groundWidth, 0, tile}, floor.grass);
                                });
    underground->GetComponentInChildren<PlaneMover>(true)->mNumberOfPlanes = static_cast<float>(world.tiles);

    auto caveLook = Paint("CaveWall", look.caveWall);
    GameObject* scenery = GameObject::Create("UndergroundScenery");
    scenery->transform()->position({0, world.undergroundFloorY, 0});
    for (float side : {-1.0f, 1.0f}) {
        LookChild(scenery, "CaveWall", PrimitiveType::Box,
                  {side * world.caveWallX, 0.5f * world.caveWallSize.y, 0.5f * world.caveWallSize.z - 200},
                  world.caveWallSize, caveLook);
    }
    // The floor's glow comes and goes with the underground world.
    GameObject* glow = GameObject::Create("UndergroundGlow");
    glow->transform()->position({0, world.undergroundFloorY + world.caveWallSize.y, 600});
    Look(glow, PrimitiveType::Box, {2 * world.caveWallX, 1, 1200}, Paint("UndergroundGlow", look.warpMarker));
    glow->SetActive(false);
    underground->AddComponent<UndergroundPlane>()->linkedObject = glow;
    GameObject::Create("TunnelDash", underground)->AddComponent<TunnelDash>();

    GameObject* root = GameObject::Create("TunnelRoot");
    root->transform()->position(world.tunnelAt);
    GameObject* piece = GameObject::CreateTemplate("TunnelPiece");
    piece->AddComponent<engine::Animator>(TunnelController::TunnelStates());
    const Vector3 tube = world.tunnelSize;
    const float wall = world.tunnelWallThickness;
    // The tunnel bends by the warp's delayed values, not the world's.
    const engine::Material::Bend tunnelBend{"_XCurvatureT", "_YCurvatureT", look.tunnelBendScale};
    auto wallLook = Paint("TunnelWall", look.tunnelWall);
    wallLook->bend(tunnelBend);
    auto ringLook = Paint("TunnelRing", look.tunnelRing);
    ringLook->bend(tunnelBend);
    LookChild(piece, "Floor", PrimitiveType::Box, {0, -0.5f * tube.y, 0.5f * tube.z}, {tube.x, wall, tube.z}, wallLook);
    LookChild(piece, "Roof", PrimitiveType::Box, {0, 0.5f * tube.y, 0.5f * tube.z}, {tube.x, wall, tube.z}, wallLook);
    for (float side : {-1.0f, 1.0f}) {
        LookChild(piece, "Side", PrimitiveType::Box, {side * 0.5f * tube.x, 0, 0.5f * tube.z}, {wall, tube.y, tube.z},
                  wallLook);
    }
    for (float z = world.tunnelRingStep; z < tube.z; z += world.tunnelRingStep) {
        LookChild(piece, "Ring", PrimitiveType::Box, {0, -0.5f * tube.y + wall, z}, {tube.x, wall, 4}, ringLook);
    }
    GameObject* marker = GameObject::CreateTemplate("WarpMarker");
    marker->transform()->localPosition(world.warpMarkerAt);
    auto markerLook = Paint("WarpMarker", look.warpMarker);
    markerLook->bend(tunnelBend);
    Look(marker, PrimitiveType::Sphere, Vector3::one() * world.warpMarkerSize, markerLook);

    GameObject* tunnel = GameObject::Create("Tunnel");
    auto* controller = tunnel->AddComponent<TunnelController>();
    controller->tunnelTemplate = piece;
    controller->undergroundScenery = scenery;
    auto* warp = tunnel->AddComponent<TunnelWarp>();
    warp->tunnelRoot = root;
    warp->warpMarkerTemplate = marker;
    GameObject* view = GameObject::Create("TunnelCamera", tunnel);
    view->transform()->position(world.tunnelAt + world.tunnelCameraOffset);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->farClipPlane(world.tunnelSize.z + 100);
    camera->enabled(false);
    // The tunnel's mouth, drawn from the first transition on.
    GameObject* mouth = GameObject::Create("TunnelMouth", tunnel);
    mouth->transform()->position(world.tunnelAt + Vector3{0, 0, tube.z});
    Look(mouth, PrimitiveType::Box, {tube.x, tube.y, wall}, ringLook)->enabled(false);
}

struct Worlds {
    GameObject* level[3] = {};
    GameObject* level3Extra = nullptr;
    GameObject* chasers[3] = {};
    FarmerController* grips[3] = {};
    Mover* undergroundMover = nullptr;
    UndergroundKoloSpawner* undergroundSpawner = nullptr;
};

// The moving worlds of the three levels with their chasers, and the egg's underground.
Worlds BuildLevelWorlds(const FullGameValues::World& world, const FullGameValues::Look& look) {
    Worlds out;
    const SceneryLooks looks = PaintScenery(look);
    SceneryLooks level3Looks = looks;
    level3Looks.grass = Paint("Level3Grass", look.level3Grass);
    for (int i = 0; i < 3; ++i) {
        out.level[i] = BuildWorld(("Level" + std::to_string(i + 1) + "World").c_str());
        BuildScenery(out.level[i], world, i == world.level3 ? level3Looks : looks);
    }
    out.level3Extra = GameObject::Create("Level3Extra");
    // The runner stands on a floor that stays put: the tiles that move past are its looks.
    GameObject* floor = GameObject::Create("Floor");
    floor->tag(tags::kGround);
    floor->AddComponent<engine::BoxCollider>(Vector3{world.groundWidth, 2, world.floorLength}, Vector3{0, -1, 0});

    // Each chaser rides its level's world and runs forward at the run speed, so it keeps its
    // place behind the runner until the world stops. The farmer chases in level 1, the dog in
    // level 2, the hyena in level 3.
    const FarmerController::ChaserKind kinds[] = {FarmerController::ChaserKind::FARMER,
                                                  FarmerController::ChaserKind::DOG,
                                                  FarmerController::ChaserKind::HYENA};
    for (int i = 0; i < 3; ++i) {
        GameObject* chaser = GameObject::Create("Level" + std::to_string(i + 1) + "Chaser", out.level[i]);
        chaser->tag(tags::kChaser);
        chaser->transform()->localPosition({0, 0, world.chaserZ});
        chaser->AddComponent<Mover>();
        TriggerBox(chaser, world.chaserReach, {0, 0.5f * world.chaserReach.y, 0});
        KinematicBody(chaser);
        chaser->AddComponent<ChaserMover>()->isMoving = true;
        engine::Animator* states = nullptr;
        if (kinds[i] == FarmerController::ChaserKind::FARMER) {
            states = chaser->AddComponent<engine::Animator>(FarmerAnimationManager::FarmerStates());
            chaser->AddComponent<FarmerAnimationManager>();
        }
        auto* grip = chaser->AddComponent<FarmerController>();
        grip->chaserKind = kinds[i];
        grip->captureSource = Source(chaser, "Capture", world.captureClipSeconds, false);
        const FigureLook* figures[] = {&kFigures.farmer, &kFigures.dog, &kFigures.hyena};
        BuildFigure(chaser, *figures[i], i == 0 ? FigurePoses::Farmer() : FigurePoses::FourLegged(), states);
        BuildBlobShadow(chaser, chaser->transform(), i == 0 ? kBlobShadows.farmer : kBlobShadows.fourLegged);
        out.chasers[i] = chaser;
        out.grips[i] = grip;
    }

    // Hidden until a dive.
    GameObject* underground = GameObject::Create("UndergroundWorld");
    underground->transform()->position({0, world.undergroundFloorY, 0});
    out.undergroundMover = underground->AddComponent<Mover>();
    underground->SetActive(false);
    GameObject* undergroundSpawnerObject = GameObject::Create("UndergroundKoloSpawner");
    out.undergroundSpawner = undergroundSpawnerObject->AddComponent<UndergroundKoloSpawner>();
    undergroundSpawnerObject->transform()->position({0, world.undergroundFloorY, world.undergroundRowZ});
    for (int lane = 0; lane < LaneLayout::kLaneCount; ++lane) out.undergroundSpawner->laneX.push_back(LaneLayout::LaneX(lane));
    undergroundSpawnerObject->SetActive(false);
    BuildUnderground(underground, world, look);
    return out;
}

struct Runner {
    GameObject* object = nullptr;
    PlayerMovement* movement = nullptr;
    engine::SkinnedMeshRenderer* bodyLook = nullptr;
    Figure figure;
    TovrinAnimationManager* animation = nullptr;
};

// The runner: body controller, head trigger, drawn body, throw point, and its dust.
Runner BuildRunner(const FullGameValues::Runner& values, const FullGameValues::World& world, const Worlds& worlds) {
    Runner out;
    GameObject* runner = GameObject::Create(std::string(objects::kTovrin));
    out.object = runner;
    runner->tag(tags::kTovrin);
    runner->transform()->position(values.position);
    auto* controller = runner->AddComponent<engine::CharacterController>();
    controller->center(values.controllerCenter);
    controller->radius(values.controllerRadius);
    controller->height(values.controllerHeight);
    KinematicBody(runner);
    GameObject* head = GameObject::Create(std::string(objects::kTovrinHead), runner);
    head->tag(tags::kTovrinHead);
    auto* headCollider = TriggerBox(head, values.headSize, values.headCenter);
    GameObject* throwPoint = GameObject::Create("ThrowPoint", runner);
    throwPoint->transform()->localPosition(values.throwPoint);

    auto* animator = runner->AddComponent<engine::Animator>(TovrinAnimationManager::CharacterController());
    // The drawn runner: the torso "TovrinBody" with every part under it, so hiding it hides all.
    out.figure = BuildFigure(runner, kFigures.runner, FigurePoses::Runner(), animator);
    out.bodyLook = out.figure.parts[0]->GetComponent<engine::SkinnedMeshRenderer>();
    BuildBlobShadow(out.figure.parts[0], runner->transform(), kBlobShadows.runner);
    out.animation = runner->AddComponent<TovrinAnimationManager>();
    out.animation->turnDelay = values.captureTurnDelay;
    auto* movement = runner->AddComponent<PlayerMovement>();
    out.movement = movement;
    movement->moveScale = values.moveScale;
    movement->laneChangeSpeed = values.laneChangeSpeed;
    movement->glideSideSpeed = values.glideSideSpeed;
    movement->tiltSmoothing = values.tiltSmoothing;
    movement->undergroundFloorY = world.undergroundFloorY;
    movement->slideCollider = headCollider;
    movement->undergroundMover = worlds.undergroundMover;
    movement->undergroundKoloSpawner = worlds.undergroundSpawner;
    auto* swipes = runner->AddComponent<SwipeDetector>();
    swipes->minSwipeDistance = values.minSwipeDistance;
    swipes->axisRatio = values.swipeAxisRatio;
    auto* action = runner->AddComponent<PlayerAction>();
    action->throwCooldown = values.throwCooldown;
    action->throwPoint = throwPoint->transform();
    runner->AddComponent<TovrinAudioManager>();  // named by the sound builder

    GameObject* dust = GameObject::Create(std::string(objects::kTovrinDust));
    auto* dustSystem = dust->AddComponent<engine::ParticleSystem>();
    dustSystem->emission().rateOverTime(values.dustRate);
    dustSystem->main().startLifetime(values.dustLifetime);
    dust->AddComponent<TovrinDustParticleController>()->followTarget = runner;
    return out;
}

// The rig follows the runner; its child views and shakes.
void BuildCameraRig(const FullGameValues::Camera& values, const Runner& runner) {
    GameObject* rig = GameObject::Create(std::string(objects::kCameraRig));
    rig->transform()->position(values.rigPosition);
    rig->AddComponent<engine::Animator>(CameraAnimationManager::CameraController());
    rig->AddComponent<CameraAnimationManager>();
    auto* follow = rig->AddComponent<CameraController>();
    follow->target = runner.object;
    follow->followSpeed = values.followSpeed;
    follow->offset = values.offset;
    follow->lowerLimit = values.lowerLimit;
    follow->lowHeight = values.lowHeight;
    follow->upperLimit = values.upperLimit;
    follow->middleHeight = values.middleHeight;
    follow->highOffset = values.highOffset;
    GameObject* view = GameObject::Create(std::string(objects::kMainCamera), rig);
    view->tag(tags::kMainCamera);
    view->transform()->localRotation(engine::Quaternion::Euler(values.pitchDegrees, 0, 0));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->fieldOfView(values.fieldOfView);
    camera->farClipPlane(values.farClip);
    auto* shake = view->AddComponent<CameraShake>();
    shake->amplitude = values.shakeAmplitude;
    runner.movement->cameraShake = shake;
}

struct Track {
    ObstacleSpawner* spawner = nullptr;
    Obstacle* specialObstacle = nullptr;
};

struct PickUps {
    std::vector<engine::Ref<PowerUp>> templates;  // in the order of kPickUpKinds
    int poolSize = 0;
    // Only the stands put gems out: a dropped gem would hang where the dropper let it go,
    // as only power-ups settle into a lane.
    GameObject* gemTemplate = nullptr;
};

PowerUp* AddPickUpKind(GameObject* go, PowerUp::Type type) {
    switch (type) {
        case PowerUp::KOLO_MAGNET: return go->AddComponent<KoloMagnet>();
        case PowerUp::SHIELD: return go->AddComponent<ShieldPowerUp>();
        case PowerUp::EGG: return go->AddComponent<Egg>();
        case PowerUp::BONE: return go->AddComponent<Bone>();
        case PowerUp::DASH_POTION: return go->AddComponent<DashPotion>();
        case PowerUp::FEATHER: return go->AddComponent<Feather>();
        case PowerUp::FIRE: return go->AddComponent<Fire>();
        case PowerUp::LIGHTNING: return go->AddComponent<Lightning>();
        case PowerUp::KOLO_STACK: return go->AddComponent<KoloStack>();
        default: return go->AddComponent<EnergyPowerUp>();
    }
}

// A gem: a Kolo of the gem kind, a diamond over the ground that rides the run.
GameObject* BuildGemTemplate(const FullGameValues::Economy& values) {
    GameObject* gem = GameObject::CreateTemplate("Gem");
    gem->tag(tags::kKolo);
    gem->AddComponent<Kolo>()->kind = CurrencyKind::GEM;
    gem->GetComponent<Kolo>()->attractSpeed = values.koloAttractSpeed;
    const Vector3 at{0, values.gemHeight, 0};
    gem->AddComponent<engine::SphereCollider>(values.gemRadius, at)->isTrigger(true);
    WithRunMover(gem);
    const float side = values.gemRadius * 1.4f;
    GameObject* look = LookChild(gem, "Look", PrimitiveType::Box, at, {side, side, side}, Paint("Gem", values.gem));
    look->transform()->localRotation(engine::Quaternion::Euler(0, 0, 45));
    return gem;
}

// One template per pick-up kind: a ball on the ground, carried toward the runner by the run.
PickUps BuildPickUpTemplates(const FullGameValues::PowerUps& values, const FullGameValues::Economy& economy) {
    PickUps out;
    out.poolSize = values.poolSize;
    const float r = values.pickUpRadius;
    for (const PickUpKind& kind : kPickUpKinds) {
        GameObject* pickUp = GameObject::CreateTemplate(kind.name);
        pickUp->tag(tags::kPowerUp);
        PowerUp* p = AddPickUpKind(pickUp, kind.type);
        p->type = kind.type;
        p->moveSpeed = values.pickUpMoveSpeed;
        pickUp->AddComponent<engine::SphereCollider>(r, Vector3{0, r, 0})->isTrigger(true);
        WithRunMover(pickUp);
        LookChild(pickUp, "Look", PrimitiveType::Sphere, {0, r, 0}, {2 * r, 2 * r, 2 * r}, Paint(kind.name, kind.color));
        out.templates.emplace_back(p);
    }
    out.gemTemplate = BuildGemTemplate(economy);
    return out;
}

// Stands along the level-1 world, each putting out one random pick-up when the scene starts.
void BuildPickUpStands(const FullGameValues::PowerUps& values, GameObject* level1World, const PickUps& pickUps) {
    for (int i = 0; i < values.standCount; ++i) {
        GameObject* stand = GameObject::Create("PowerUpTyre", level1World);
        stand->transform()->localPosition({0, 0, values.firstStandZ + values.standSpacing * static_cast<float>(i)});
        auto* tyre = stand->AddComponent<PowerUpTyre>();
        for (const auto& t : pickUps.templates) tyre->templates.emplace_back(t->gameObject());
        tyre->templates.emplace_back(pickUps.gemTemplate);
        tyre->anchor = stand->transform();
    }
}

struct RunnerPowerUps {
    Magnet* magnet = nullptr;
    LightningPower* breaker = nullptr;
    GameObject* shieldEffect = nullptr;
    GameObject* magnetEffect = nullptr;
    GameObject* dashEffect = nullptr;
};

// What the power-ups switch on the runner: the magnet field, the lightning breaker and the
// three effects, each off until its power-up runs.
RunnerPowerUps BuildRunnerPowerUps(const FullGameValues::PowerUps& values, const Runner& runner) {
    RunnerPowerUps out;
    GameObject* magnet = GameObject::Create("Magnet", runner.object);
    out.magnet = magnet->AddComponent<Magnet>();
    out.magnet->target = runner.object->transform();
    magnet->AddComponent<engine::SphereCollider>(values.magnetRadius)->isTrigger(true);
    magnet->SetActive(false);
    GameObject* breaker = GameObject::Create("LightningBreaker", runner.object);
    out.breaker = breaker->AddComponent<LightningPower>();
    TriggerBox(breaker, values.breakerSize, values.breakerCenter);
    breaker->SetActive(false);
    GameObject** effects[] = {&out.shieldEffect, &out.magnetEffect, &out.dashEffect};
    const char* names[] = {"ShieldEffect", "MagnetEffect", "DashEffect"};
    for (int i = 0; i < 3; ++i) {
        GameObject* effect = GameObject::Create(names[i], runner.object);
        auto* ps = effect->AddComponent<engine::ParticleSystem>();
        ps->emission().rateOverTime(values.effectRate);
        ps->main().startLifetime(values.effectLifetime);
        effect->SetActive(false);
        *effects[i] = effect;
    }
    auto* particles = runner.object->AddComponent<PowerUpParticles>();
    particles->shieldEffect = out.shieldEffect;
    particles->magnetEffect = out.magnetEffect;
    particles->dashEffect = out.dashEffect;
    return out;
}

// The countdown widget's hint: a zoom in and out when it starts or a pick-up adds to the stock.
std::shared_ptr<const engine::AnimatorController> HintController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Hint");
        c->AddTrigger("ZoomInOut");
        c->AddState("Idle", 1.0f, true);
        c->AddState("ZoomInOut", 0.4f);
        c->AddTransition("Idle", "ZoomInOut").If("ZoomInOut");
        c->AddTransition("ZoomInOut", "Idle").ExitTime(1);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The countdown widgets, by Countdown (index 0 unused).
struct Timers {
    PowerupTimer* timers[std::size(kCountdownColors)] = {};
};

// The power-ups' countdown widgets on the in-run screen's HUD, each hidden until its power-up
// starts and hiding itself when done; the power-up manager drives them.
Timers BuildPowerUpTimers(const FullGameValues::Hud& values, GUIManager* screen, PowerUpManager* powerUps) {
    Timers out;
    GameObject* hud = screen ? screen->hudPanel.get() : nullptr;
    if (!hud || !powerUps) return out;
    const std::string_view names[] = {"",
                                      "MagnetTimer",
                                      "ShieldTimer",
                                      "EggTimer",
                                      objects::kSpecialPowerUpButtons[0],
                                      objects::kSpecialPowerUpButtons[1],
                                      objects::kSpecialPowerUpButtons[2],
                                      objects::kSpecialPowerUpButtons[3],
                                      objects::kSpecialPowerUpButtons[4]};
    for (std::size_t i = 1; i < std::size(kCountdownColors); ++i) {
        GameObject* widget = GameObject::Create(std::string(names[i]), hud);
        auto* box = widget->AddComponent<engine::RectTransform>();
        const ScreenBox place = CountdownBox(values, static_cast<Countdown>(i));
        box->anchorMin({0, 0});
        box->anchorMax({0, 0});
        box->pivot({0, 0});
        box->anchoredPosition({place.x, place.y});
        box->sizeDelta({place.width, place.height});
        auto* fill = widget->AddComponent<engine::Image>();
        fill->type(engine::Image::Type::Filled);
        fill->fillMethod(engine::Image::FillMethod::Radial360);
        fill->color(kCountdownColors[i]);
        fill->raycastTarget(false);
        widget->AddComponent<engine::Animator>(HintController());
        auto* timer = widget->AddComponent<PowerupTimer>();
        timer->fillImage = fill;
        timer->hideWhenDone = true;
        timer->hintAnimator = widget->AddComponent<ScaffoldingAnimationManager>();
        widget->SetActive(false);
        out.timers[i] = timer;
    }
    powerUps->magnetTimer = out.timers[static_cast<int>(Countdown::MAGNET)];
    powerUps->shieldTimer = out.timers[static_cast<int>(Countdown::SHIELD)];
    powerUps->eggTimer = out.timers[static_cast<int>(Countdown::EGG)];
    powerUps->boneTimer = out.timers[static_cast<int>(Countdown::BONE)];
    powerUps->dashTimer = out.timers[static_cast<int>(Countdown::DASH)];
    powerUps->featherTimer = out.timers[static_cast<int>(Countdown::FEATHER)];
    powerUps->fireTimer = out.timers[static_cast<int>(Countdown::FIRE)];
    powerUps->lightningTimer = out.timers[static_cast<int>(Countdown::LIGHTNING)];
    return out;
}

// The five stored kinds' widgets double as their buttons: a press asks the dropper for that
// kind, and each shows its stock. The display shows the unlocked ones for the whole run.
void BuildSpecialButtons(const FullGameValues::Hud& values, const Timers& timers, GUIManager* screen,
                         PowerUpManager* powerUps, PowerUpSpawner* dropper) {
    GameObject* hud = screen ? screen->hudPanel.get() : nullptr;
    if (!hud || !powerUps || !dropper) return;
    auto* display = GameObject::Create("SpecialPowerups", hud)->AddComponent<SpecialPowerupsManager>();
    powerUps->specialPowerupsPanel = display;
    struct Special {
        Countdown countdown;
        engine::Ref<PowerupTimer> SpecialPowerupsManager::*widget;
        engine::Ref<engine::Text> SpecialPowerupsManager::*count;
        void (PowerUpSpawner::*press)();
    };
    const Special specials[] = {
        {Countdown::BONE, &SpecialPowerupsManager::boneWidget, &SpecialPowerupsManager::boneCountText,
         &PowerUpSpawner::onBoneSelected},
        {Countdown::DASH, &SpecialPowerupsManager::dashPotionWidget, &SpecialPowerupsManager::dashPotionCountText,
         &PowerUpSpawner::onDashPotionSelected},
        {Countdown::FEATHER, &SpecialPowerupsManager::featherWidget, &SpecialPowerupsManager::featherCountText,
         &PowerUpSpawner::onFeatherSelected},
        {Countdown::FIRE, &SpecialPowerupsManager::fireWidget, &SpecialPowerupsManager::fireCountText,
         &PowerUpSpawner::onFireSelected},
        {Countdown::LIGHTNING, &SpecialPowerupsManager::lightningWidget, &SpecialPowerupsManager::lightningCountText,
         &PowerUpSpawner::onLightningSelected},
    };
    for (const Special& s : specials) {
        PowerupTimer* timer = timers.timers[static_cast<int>(s.countdown)];
        if (!timer) continue;
        GameObject* widget = timer->gameObject();
        widget->AddComponent<engine::Button>()->onClick().AddListener(dropper, s.press);
        GameObject* count = GameObject::Create("Count", widget);
        auto* box = count->AddComponent<engine::RectTransform>();
        box->anchorMin({0, 0});
        box->anchorMax({0, 0});
        box->pivot({0, 0});
        box->anchoredPosition({values.specialCount.x, values.specialCount.y});
        box->sizeDelta({values.specialCount.width, values.specialCount.height});
        auto* backing = count->AddComponent<engine::Image>();
        backing->color(values.specialCountBacking);
        backing->raycastTarget(false);
        GameObject* caption = GameObject::Create("Caption", count);
        auto* captionBox = caption->AddComponent<engine::RectTransform>();
        captionBox->anchorMin({0, 0});
        captionBox->anchorMax({1, 1});
        captionBox->sizeDelta({0, 0});
        auto* text = caption->AddComponent<engine::Text>();
        text->fontSize(values.specialCountFontSize);
        text->color(values.specialCountColor);
        text->alignment(engine::TextAnchor::MiddleCenter);
        text->font(platform::Localization::GetTranslatedObject("ScaffoldingObject"));
        text->raycastTarget(false);
        display->*s.widget = timer;
        display->*s.count = text;
    }
}

// A line of coins, one object for the pools, each coin a Kolo of its own; the line goes back
// to its pool with its last coin.
Kolo* BuildKoloLine(GameObject* line, const FullGameValues::Track& track, const std::shared_ptr<engine::Material>& gold) {
    auto* lineKolo = line->AddComponent<Kolo>();
    auto* row = line->AddComponent<KoloLine>();
    WithRunMover(line);
    for (int i = 0; i < track.coinsPerKoloLine; ++i) {
        GameObject* coin = GameObject::Create("LineKolo", line);
        coin->transform()->localPosition({0, 0, -track.koloLineSpacing * static_cast<float>(i)});
        row->coins.emplace_back(KoloLike<Kolo>(coin, tags::kKolo, gold, false));
    }
    return lineKolo;
}

// The pools and the templates they copy: each level's obstacle kinds, and level 3's own
// coins, fire and ash.
void BuildPools(const FullGameValues::Track& track, const FullGameValues::Look& look, const PickUps& pickUps) {
    GameObject* poolObject = GameObject::Create("ObjectPooler");
    auto* pools = poolObject->AddComponent<ObjectPooler>();
    std::vector<engine::Ref<Obstacle>>* lists[] = {&pools->obstacleTemplatesLevel1, &pools->obstacleTemplatesLevel2,
                                                    &pools->obstacleTemplatesOther};
    for (int level = 1; level <= 3; ++level) {
        for (const ObstacleKind& kind : kObstacleKindsByLevel[level - 1]) {
            lists[level - 1]->emplace_back(BuildObstacle(GameObject::CreateTemplate(kind.name), kind, level));
        }
    }
    pools->obstaclePoolSize = track.obstaclePoolSize;
    auto gold = Paint("Kolo", look.kolo);
    auto silver = Paint("Level3Kolo", look.level3Kolo);
    pools->koloTemplate = KoloLike<Kolo>(GameObject::CreateTemplate("Kolo"), tags::kKolo, gold);
    pools->koloTemplateLevel3 = KoloLike<Kolo>(GameObject::CreateTemplate("Level3Kolo"), tags::kKolo, silver);
    pools->koloPoolSize = track.koloPoolSize;
    pools->undergroundKoloTemplate = KoloLike<Kolo>(GameObject::CreateTemplate("UndergroundKolo"), tags::kKolo, gold);
    pools->undergroundKoloPoolSize = track.undergroundKoloPoolSize;
    pools->specialKoloTemplate = BuildKoloLine(GameObject::CreateTemplate("KoloLine"), track, gold);
    pools->specialKoloTemplateLevel3 = BuildKoloLine(GameObject::CreateTemplate("Level3KoloLine"), track, silver);
    pools->specialKoloPoolSize = track.specialKoloPoolSize;
    {
        GameObject* box = GameObject::CreateTemplate("PrizeBox");
        box->tag(tags::kPrizeBox);
        pools->prizeBoxTemplate = box->AddComponent<PrizeBox>();
        TriggerBox(box, {6, 6, 6});
        Look(box, PrimitiveType::Box, {6, 6, 6}, Paint("PrizeBox", look.prizeBox));
        WithRunMover(box);
    }
    pools->prizeBoxPoolSize = track.prizeBoxPoolSize;
    pools->boneTemplate = BuildProjectile(GameObject::CreateTemplate("Bone"), ThrowAble::BONE, Paint("Bone", look.bone));
    pools->bonePoolSize = track.bonePoolSize;
    pools->fireTemplate = BuildProjectile(GameObject::CreateTemplate("Fire"), ThrowAble::FIRE, Paint("Fire", look.fire));
    pools->fireTemplateLevel3 = BuildProjectile(GameObject::CreateTemplate("Level3Fire"), ThrowAble::FIRE,
                                                Paint("Level3Fire", look.level3Fire));
    pools->firePoolSize = track.firePoolSize;
    pools->fireAshTemplate = BuildFireAsh(GameObject::CreateTemplate("FireAsh"), look.fireAsh);
    pools->fireAshTemplateLevel3 = BuildFireAsh(GameObject::CreateTemplate("Level3FireAsh"), look.level3FireAsh);
    pools->fireAshPoolSize = track.fireAshPoolSize;
    pools->powerUpTemplates = pickUps.templates;
    pools->powerUpPoolSize = pickUps.poolSize;
}

// The spawner with its end-of-wave marker, the special obstacle, the pools and the recycler.
Track BuildTrack(const FullGameValues::Track& track, const FullGameValues::Look& look, const PickUps& pickUps) {
    Track out;
    GameObject* spawnerObject = GameObject::Create(std::string(objects::kObstacleSpawner));
    spawnerObject->tag(tags::kObstacleSpawner);
    spawnerObject->transform()->position({0, 0, track.spawnZ});
    TriggerBox(spawnerObject, track.spawnTriggerSize, {0, 0.5f * track.spawnTriggerSize.y, 0});
    KinematicBody(spawnerObject);
    auto* spawner = spawnerObject->AddComponent<ObstacleSpawner>();
    out.spawner = spawner;
    spawner->waveWaitSeconds = track.firstWaveWaitSeconds;
    spawner->extraGap = track.extraGap;
    spawner->spacingPerSpeed = track.spacingPerSpeed;
    spawner->baseSpacing = track.baseSpacing;
    spawner->prizeBoxPending = track.prizeBoxPending;
    spawner->fillerStepDistance = track.fillerStepDistance;
    spawner->fillerSpeedScale = track.fillerSpeedScale;
    spawner->laneLeftX = LaneLayout::LaneX(LaneLayout::kLeftLane);
    spawner->laneMiddleX = LaneLayout::LaneX(LaneLayout::kMiddleLane);
    spawner->laneRightX = LaneLayout::LaneX(LaneLayout::kRightLane);

    GameObject* marker = GameObject::Create("EndOfWaveMarker");
    marker->tag(tags::kLastObstacleFlag);
    TriggerBox(marker, track.markerSize, {0, 0.5f * track.markerSize.y, 0});
    WithRunMover(marker);
    marker->SetActive(false);
    spawner->endOfWaveMarker = marker;

    GameObject* special = GameObject::Create(kSpecialObstacle.name);
    out.specialObstacle = BuildObstacle(special, kSpecialObstacle, 1);
    special->SetActive(false);

    BuildPools(track, look, pickUps);

    GameObject* recycler = GameObject::Create("PastDestroyer");
    recycler->transform()->position({0, 0, track.recyclerZ});
    TriggerBox(recycler, track.recyclerSize, {0, 0.5f * track.recyclerSize.y + track.recyclerBottom, 0});
    KinematicBody(recycler);
    recycler->AddComponent<PastDestroyer>();
    return out;
}

// Each chaser's grip carries off the runner it reaches.
void WireChasersToRunner(const Worlds& worlds, const Runner& runner) {
    for (FarmerController* grip : worlds.grips) grip->tovrinAnimationManager = runner.animation;
}

struct RunManager {
    GameObject* object = nullptr;
    Campaign campaign;
};

// The run manager with its levels, power-ups and drops.
RunManager BuildRunManager(const FullGameValues::Run& run, const FullGameValues::Campaign& campaignValues,
                           const Runner& runner, const Worlds& worlds, const Track& track, const PickUps& pickUps,
                           const RunnerPowerUps& runnerPowerUps) {
    GameObject* controllerObject = GameObject::Create(std::string(objects::kGameController));
    controllerObject->tag(tags::kGameController);
    // Below the run manager's object, whose pigeon holder names the pigeon of the look.
    GameObject* dropsObject = GameObject::Create("PowerUpSpawner", controllerObject);
    auto* drops = dropsObject->AddComponent<PowerUpSpawner>();
    auto* driver = controllerObject->AddComponent<Level1GameManager>();
    auto* powerUps = controllerObject->AddComponent<PowerUpManager>();
    powerUps->magnetTrigger = runnerPowerUps.magnet;
    powerUps->lightningBreaker = runnerPowerUps.breaker;
    powerUps->shieldEffect = runnerPowerUps.shieldEffect;
    powerUps->magnetEffect = runnerPowerUps.magnetEffect;
    powerUps->dashEffect = runnerPowerUps.dashEffect;
    const Campaign campaign =
        BuildCampaign(campaignValues, controllerObject, track.spawner, track.specialObstacle, pickUps.templates);
    controllerObject->GetComponent<TrainingManager>()->playerMovement = runner.movement;
    controllerObject->AddComponent<GamePauser>();

    driver->runSpeed = run.startSpeed;
    driver->mMaxSpeed = run.maxSpeed;
    driver->mSpeedUpInterval = run.speedUpInterval;
    driver->saveMePrice = run.saveMePrice;
    driver->player = runner.object;
    driver->powerUpSpawner = drops;
    driver->mLevel1World = worlds.level[0];
    driver->mLevel2World = worlds.level[1];
    driver->mLevel3World = worlds.level[2];
    driver->mLevel3Extra = worlds.level3Extra;
    driver->mLevel1Chaser = worlds.chasers[0];
    driver->mLevel2Chaser = worlds.chasers[1];
    driver->mLevel3Chaser = worlds.chasers[2];
    driver->mObstacleSpawner = track.spawner;
    driver->mTovrinSkinnedMeshRenderer = runner.bodyLook;
    return {controllerObject, campaign};
}

GameObject* SkyShape(const std::string& name, const Vector3& at, const Vector3& size, const Color& color) {
    GameObject* g = GameObject::Create(name);
    g->transform()->position(at);
    Look(g, PrimitiveType::Sphere, size, Paint(name, color));
    return g;
}

PigeonAnimationManager* BuildPigeon(const std::string& name, const FullGameValues::Pigeons& values,
                                    const Color& color) {
    GameObject* bird = GameObject::Create(name);
    bird->transform()->position(values.perch);
    bird->AddComponent<engine::Animator>(PigeonAnimationManager::PigeonStates());
    auto* pigeon = bird->AddComponent<PigeonAnimationManager>();
    pigeon->flightSpeed = values.flightSpeed;
    GameObject* body = GameObject::Create(name + "Body", bird);
    pigeon->skinnedMesh = Look<engine::SkinnedMeshRenderer>(body, PrimitiveType::Capsule, values.bodySize,
                                                            Paint(name, color));
    GameObject* goal = GameObject::Create(name + "Destination");
    goal->transform()->position(values.destination);
    pigeon->destination = goal;
    GameObject* away = GameObject::Create(name + "RunEndDestination");
    away->transform()->position(values.runEndDestination);
    pigeon->runEndDestination = away;
    return pigeon;
}

// The day and night looks on the run manager's object: the sun and clouds against the moon
// and stars, two skies, the five colours, and the pigeon of each look.
void BuildDayNightLooks(const FullGameValues::Look& look, const FullGameValues::Pigeons& pigeonValues,
                        const RunManager& runManager) {
    auto* looks = runManager.object->AddComponent<DayNightManager>();
    looks->dayObject = SkyShape("Sun", look.sunAt, {look.sunSize, look.sunSize, look.sunSize}, look.sun);
    runManager.object->AddComponent<SetSunLight>()->sunLight = looks->dayObject;
    looks->nightObject = SkyShape("Moon", look.moonAt, {look.moonSize, look.moonSize, look.moonSize}, look.moon);
    for (int i = 0; i < look.clouds; ++i) {
        const Vector3 at = look.firstCloudAt + look.cloudStep * static_cast<float>(i);
        looks->dayObjects.emplace_back(SkyShape("Cloud", at, look.cloudSize, look.cloud));
    }
    constexpr int kStarRows = 5;
    for (int i = 0; i < look.stars; ++i) {
        const Vector3 at = look.firstStarAt + Vector3{look.starStep.x * static_cast<float>(i),
                                                      look.starStep.y * static_cast<float>(i % kStarRows), 0};
        looks->nightObjects.emplace_back(SkyShape("Star", at, {look.starSize, look.starSize, look.starSize}, look.star));
    }
    looks->daySkybox = engine::Material::Create("DaySky", "Skybox/Procedural");
    looks->daySkybox->SetColor("_SkyTint", look.daySky);
    looks->nightSkybox = engine::Material::Create("NightSky", "Skybox/Procedural");
    looks->nightSkybox->SetColor("_SkyTint", look.nightSky);
    looks->dayAmbientColor = look.dayAmbient;
    looks->nightAmbientColor = look.nightAmbient;
    looks->level3NightAmbientColor = look.level3NightAmbient;
    looks->daySunColor = look.sunLight;
    looks->nightSunColor = look.nightSunLight;
    looks->fogColor = look.dayNightFog;
    looks->level3FogColor = look.level3Fog;

    looks->pigeonController = runManager.object->AddComponent<PigeonController>();
    PigeonAnimationManager* dayPigeon = BuildPigeon("DayPigeon", pigeonValues, pigeonValues.dayColor);
    PigeonAnimationManager* nightPigeon = BuildPigeon("NightPigeon", pigeonValues, pigeonValues.nightColor);
    looks->dayPigeon = dayPigeon;
    looks->nightPigeon = nightPigeon;
    for (CampaignLevel* level : runManager.campaign.levels) {
        level->dayPigeon = dayPigeon;
        level->nightPigeon = nightPigeon;
    }
    runManager.campaign.freeRunner->dayPigeon = dayPigeon;
    runManager.campaign.freeRunner->nightPigeon = nightPigeon;
}

template <class T>
T* OwnDrop(const std::string& name, PowerUp::Type type, const FullGameValues::Drops& values) {
    GameObject* pickUp = GameObject::Create(name);
    pickUp->tag(tags::kPowerUp);
    T* p = pickUp->AddComponent<T>();
    p->type = type;
    const float r = values.pickUpRadius;
    pickUp->AddComponent<engine::SphereCollider>(r, Vector3{0, r, 0})->isTrigger(true);
    WithRunMover(pickUp);
    LookChild(pickUp, "Look", PrimitiveType::Sphere, {0, r, 0}, {2 * r, 2 * r, 2 * r}, Paint(name, values.pickUpColor));
    pickUp->SetActive(false);
    return p;
}

// The dropper hangs below the place the pigeons fly to.
void PlaceDropper(const FullGameValues::Drops& values, const FullGameValues::Pigeons& pigeons,
                  const RunManager& runManager) {
    PowerUpSpawner* drops = runManager.object->GetComponent<Level1GameManager>()->powerUpSpawner.get();
    drops->transform()->position(pigeons.destination + values.below);
    drops->dropInterval = values.dropInterval;
    // Its own pick-up of each stored kind, reused at every press of that kind's button.
    drops->boneDrop = OwnDrop<Bone>("BoneDrop", PowerUp::BONE, values);
    drops->dashPotionDrop = OwnDrop<DashPotion>("DashPotionDrop", PowerUp::DASH_POTION, values);
    drops->featherDrop = OwnDrop<Feather>("FeatherDrop", PowerUp::FEATHER, values);
    drops->fireDrop = OwnDrop<Fire>("FireDrop", PowerUp::FIRE, values);
    drops->lightningDrop = OwnDrop<Lightning>("LightningDrop", PowerUp::LIGHTNING, values);
}

void BuildFullGameScene(const FullGameValues& values) {
    // Every text below is made in the language the player chose.
    LanguageSelector::ApplyLanguage(SharedPreferences::GetLanguageSelection());
    BuildSky(values.look);
    BuildSavedProgress();
    const Worlds worlds = BuildLevelWorlds(values.world, values.look);
    const Runner runner = BuildRunner(values.runner, values.world, worlds);
    WireChasersToRunner(worlds, runner);
    BuildCameraRig(values.camera, runner);
    const PickUps pickUps = BuildPickUpTemplates(values.powerUps, values.economy);
    BuildPickUpStands(values.powerUps, worlds.level[0], pickUps);
    const RunnerPowerUps runnerPowerUps = BuildRunnerPowerUps(values.powerUps, runner);
    const Track track = BuildTrack(values.track, values.look, pickUps);
    const RunManager runManager =
        BuildRunManager(values.run, values.campaign, runner, worlds, track, pickUps, runnerPowerUps);
    BuildDayNightLooks(values.look, values.pigeons, runManager);
    PlaceDropper(values.drops, values.pigeons, runManager);
    WorldAudioManager* audio = BuildSound(values, runManager.object, runner.object);
    GUIManager* screen = BuildInRunScreen(values.screen, values.look, runManager.object);
    BuildFirstLaunch(values.firstLaunch, values.screen, screen);
    WireCampaignToScreen(runManager.campaign, screen);
    BuildHomeMenus(values.menus, values.screen, screen);
    auto* powerUps = runManager.object->GetComponent<PowerUpManager>();
    const Timers timers = BuildPowerUpTimers(values.hud, screen, powerUps);
    BuildSpecialButtons(values.hud, timers, screen, powerUps,
                        runManager.object->GetComponent<Level1GameManager>()->powerUpSpawner.get());
    BuildKoloEconomy(values.economy, {runner.object, runManager.object, audio, screen});
    BuildSaveMe(values.saveMe, values.screen,
                {runManager.object, GameObject::Find(objects::kInRunCanvas), audio});
    BuildRoadside(values.roadside, {worlds.level[0], worlds.level[1],
                                    GameObject::Find("ObjectPooler")->GetComponent<ObjectPooler>(),
                                    runManager.object->GetComponent<DayNightManager>(), audio});
    BuildCampaignScreens(values.campaignScreens, values.screen,
                         {runManager.object, GameObject::Find(objects::kInRunCanvas), screen, pickUps.templates});
    BuildHudPieces(values.hudPieces, values.screen, GameObject::Find(objects::kInRunCanvas));
    GameObject* infoPanel = GameObject::Find(objects::kInformationPanel);
    WireCampaignToInformationPanel(runManager.campaign,
                                   infoPanel ? infoPanel->GetComponent<InformationPanelManager>() : nullptr);
    BuildMissions();
    BuildBlackPanel(screen->videoPlayerManager.get(), GameObject::Find(objects::kInRunCanvas));
    BuildSoundControls(values.screen, screen->homePanel.get());
    BuildTutorial(values.tutorial, values.track, values.economy, values.look);
    BuildPrizes(values.prizes, values.screen, {GameObject::Find(objects::kInRunCanvas), screen, audio});
}

}  // namespace

void BuildFullGameScene() { BuildFullGameScene(kScene); }
void BuildFullGameNightScene() { BuildFullGameScene(kNightScene); }

}  // namespace tovrin::scenes
