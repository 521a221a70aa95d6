/*
 * Builds a grid of still figures under an angled camera, with a ground and a lighting component
 * that holds a day and a night set of values. BuildLooksScene sets up the view and ground, then
 * walks the lists of state names and has Place build one figure for each. A running slot and a row
 * depth, both moved on by nextGroup, decide where the next figure stands.
 */
#include "scenes/looks/LooksScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Tags.h"
#include "game/looks/FigurePoser.h"
#include "game/looks/FigurePoses.h"
#include "game/looks/ReviewLighting.h"
#include "scenes/FullGameValues.h"
#include "scenes/looks/FigureBuilder.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using engine::Vector3;

struct LooksSceneValues {
    // In front of the figures, looking down over the rows.
    Vector3 cameraAt{0, 62, 48};
    float cameraPitch = 40;
    float fieldOfView = 60;
    int columns = 4;
    float columnStep = 12;
    float rowStep = 18;
    float heldTime = 0.25f;  // where in its pass each pose is shown: a stride, not a crossing
    Vector3 groundSize{120, 0, 240};
    float groundZ = -60;
    engine::Color ground{0.55f, 0.68f, 0.38f, 1};
    float secondsEach = 4;
};
constexpr LooksSceneValues kValues{};

// Array order is grid order, four to a row: Glide, at index 4, opens the second row. Place hashes
// each string to choose the pose, so the spelling matters, case included.
const char* const kRunnerStates[] = {"Idle",      "Intro",       "Run",           "Jump",          "Glide",
                                     "RollDown",  "StrafeLeft",  "StrafeRight",   "BumpLeft",      "BumpRight",
                                     "CollectReward", "Throw",   "ConjureFire",   "ThrowFinish",   "Crash",
                                     "Dead",      "CarriedByFarmer", "CarriedByDog"};
const char* const kFarmerStates[] = {"Idle", "Running", "CarryingAway"};
const char* const kFourLeggedStates[] = {"Stand", "Trot"};

// One figure, facing the camera, holding a state's pose.
void Place(const std::string& name, const FigureLook& look, const FigurePoseTable& poses, const char* state,
           int slot, float rowZ, float shadow) {
    const LooksSceneValues& v = kValues;
    // The remainder picks the column and the whole-number quotient the row. Slot 5 gives column 1,
    // x = (1 - 1.5) * 12 = -6, and row 1, 18 behind rowZ; the four columns stand at -18, -6, 6 and
    // 18, centred on x = 0.
    const int column = slot % v.columns;
    const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(v.columns - 1)) * v.columnStep;
    GameObject* owner = GameObject::Create(name + state);
    owner->transform()->position({x, 0, rowZ - v.rowStep * static_cast<float>(slot / v.columns)});
    const Figure figure = BuildFigure(owner, look, poses, nullptr);
    figure.poser->heldState = engine::Animator::StringToHash(state);
    figure.poser->heldTime = v.heldTime;
    BuildBlobShadow(owner, owner->transform(), shadow);
}

}  // namespace

void BuildLooksScene() {
    const LooksSceneValues& v = kValues;
    const FullGameValues::Look& look = kScene.look;
    // The reset comes before the sun direction is set; the other order could lose the direction to
    // the defaults.
    engine::RenderSettings::ResetToDefaults();
    engine::RenderSettings::sunDirection(engine::Quaternion::Euler(look.sunLightDegrees) * Vector3::forward());

    GameObject* view = GameObject::Create(std::string(objects::kMainCamera));
    view->tag(tags::kMainCamera);
    view->transform()->position(v.cameraAt);
    // The half turn of yaw points the camera from z = 48 towards the rows, which run to lower z.
    view->transform()->rotation(engine::Quaternion::Euler(v.cameraPitch, 180, 0));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->fieldOfView(v.fieldOfView);
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    auto* lighting = view->AddComponent<ReviewLighting>();
    lighting->view = camera;
    lighting->secondsEach = v.secondsEach;
    lighting->day = {look.daySky, look.dayAmbient, look.sunLight};
    lighting->night = {look.nightSky, look.nightAmbient, look.nightSunLight};

    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->position({0, 0, v.groundZ});
    auto* g = ground->AddComponent<engine::MeshRenderer>();
    g->shape(engine::PrimitiveType::Plane);
    g->size(v.groundSize);
    auto paint = engine::Material::Create("LooksGround");
    paint->color(v.ground);
    g->sharedMaterial(std::move(paint));

    // From the front: the runner's eighteen states, the farmer's three with the dog's two, then
    // the hyena's two; each group starts a new row.
    float rowZ = 0;
    int slot = 0;
    // Rounds the used slots up to whole rows, so a part-filled row is not shared with the next
    // group: the runner's 18 slots take (18 + 3) / 4 = 5 rows and move rowZ from 0 to -90. Exactly
    // four slots would take one row, with no gap after it.
    auto nextGroup = [&] {
        rowZ -= v.rowStep * static_cast<float>((slot + v.columns - 1) / v.columns);
        slot = 0;
    };
    for (const char* state : kRunnerStates) {
        Place("Runner", kFigures.runner, FigurePoses::Runner(), state, slot++, rowZ, kBlobShadows.runner);
    }
    nextGroup();
    for (const char* state : kFarmerStates) {
        Place("Farmer", kFigures.farmer, FigurePoses::Farmer(), state, slot++, rowZ, kBlobShadows.farmer);
    }
    // No nextGroup before the dog, so it goes on from slot 3: Stand ends the farmer's row at z =
    // -90 and Trot opens the row at -108. The five slots take two rows, which puts the hyena at
    // -126.
    for (const char* state : kFourLeggedStates) {
        Place("Dog", kFigures.dog, FigurePoses::FourLegged(), state, slot++, rowZ, kBlobShadows.fourLegged);
    }
    nextGroup();
    for (const char* state : kFourLeggedStates) {
        Place("Hyena", kFigures.hyena, FigurePoses::FourLegged(), state, slot++, rowZ, kBlobShadows.fourLegged);
    }
}

}  // namespace tovrin::scenes
