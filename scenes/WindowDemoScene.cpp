/*
 * Builds and drives a runner demo on an endless three-lane track. BuildWindowDemoScene creates the
 * objects once and hands DemoRunner and DemoTreadmill references to the camera, the HUD and the
 * props. Each frame DemoRunner turns input into a lane and a jump, moves the runner, and then
 * places the camera and updates the HUD from its position. DemoTreadmill reads that camera
 * position in LateUpdate to shift the ground and recycle the props, so the runner's z keeps
 * growing while the scenery is reused.
 */
#include "scenes/WindowDemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tovrin::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct DemoTuning {
    float laneWidth;
    float runSpeed;         // units per second
    float laneChangeSpeed;  // units per second sideways
    float jumpSpeed;
    float gravity;
    float swipeMinPixels;
    Vector3 cameraOffset;  // from the runner
    float cameraPitch;     // degrees down
    float cameraFieldOfView;
    float cameraLaneFollow;  // how much of the runner's sideways move the camera takes
    float boxSpacing;        // along the track
    int boxCount;
    float postSpacing;
    int postsPerSide;
    float recycleBehind;    // props this far behind the camera go to the front
    float meterLength;      // the HUD meter fills once per this many units
    float referenceHeight;  // the HUD is laid out for a screen this tall
    float xCurvature;
    float yCurvature;
};
// The entries must stay in the order of the struct's fields, as designated initialisers require.
// Jump speed 9 and gravity 25 give a peak of about 81 / 50 = 1.62 units and 0.72 seconds in the
// air, during which the runner covers about 6.5 units.
constexpr DemoTuning kTuning{
    .laneWidth = 2.5f,
    .runSpeed = 9.0f,
    .laneChangeSpeed = 14.0f,
    .jumpSpeed = 9.0f,
    .gravity = 25.0f,
    .swipeMinPixels = 40.0f,
    .cameraOffset = {0, 4.5f, -9.0f},
    .cameraPitch = 12.0f,
    .cameraFieldOfView = 70.0f,
    .cameraLaneFollow = 0.5f,
    .boxSpacing = 15.0f,
    .boxCount = 9,
    .postSpacing = 10.0f,
    .postsPerSide = 14,
    .recycleBehind = 6.0f,
    .meterLength = 100.0f,
    .referenceHeight = 960.0f,
    .xCurvature = 0.0012f,
    .yCurvature = -0.0018f,
};

struct DemoColors {
    Color sky;
    Color fog;
    Color ambient;
    Color ground;
    Color track;
    Color laneLine;
    Color post;
    Color boxes[3];
    Color hudBar;
    Color hudFill;
    Color button;
};
constexpr DemoColors kColors{
    .sky = {0.53f, 0.75f, 0.95f, 1},
    .fog = {0.60f, 0.78f, 0.95f, 1},
    .ambient = {0.45f, 0.45f, 0.5f, 1},
    .ground = {0.36f, 0.58f, 0.30f, 1},
    .track = {0.58f, 0.47f, 0.36f, 1},
    .laneLine = {0.92f, 0.9f, 0.85f, 1},
    .post = {0.62f, 0.62f, 0.68f, 1},
    .boxes = {{0.95f, 0.55f, 0.15f, 1}, {0.8f, 0.15f, 0.12f, 1}, {0.95f, 0.85f, 0.2f, 1}},
    .hudBar = {0.1f, 0.1f, 0.1f, 0.6f},
    .hudFill = {0.3f, 0.85f, 0.4f, 1},
    .button = {0.2f, 0.45f, 0.85f, 1},
};

// Moves the runner forward, between lanes and up in jumps; the camera and the HUD follow.
class DemoRunner : public engine::Component {
public:
    void Update() override {
        using engine::Input;
        using engine::KeyCode;
        if (Input::GetKeyDown(KeyCode::LeftArrow)) ChangeLane(-1);
        if (Input::GetKeyDown(KeyCode::RightArrow)) ChangeLane(1);
        if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::UpArrow)) Jump();
        // A swipe is judged on release, from where the touch began. The larger direction wins: a
        // drag of (60, 45) pixels changes lane, (10, 60) jumps, and an exact diagonal such as (50,
        // 50) does neither, because both comparisons are strict. A downward drag has no action.
        for (const engine::Touch& t : Input::touches()) {
            if (t.phase == engine::TouchPhase::Began) swipeStart = t.position;
            if (t.phase != engine::TouchPhase::Ended) continue;
            Vector2 d = t.position - swipeStart;
            if (std::fabs(d.x) >= kTuning.swipeMinPixels && std::fabs(d.x) > std::fabs(d.y))
                ChangeLane(d.x > 0 ? 1 : -1);
            if (d.y >= kTuning.swipeMinPixels && d.y > std::fabs(d.x)) Jump();
        }

        float dt = engine::Time::deltaTime();
        Vector3 p = transform()->position();
        float targetX = static_cast<float>(lane) * kTuning.laneWidth;
        // The sideways move is limited to one step a frame and snaps to the lane once the rest is
        // no longer than a step; without the snap the runner would jitter around the target. A
        // lane of 2.5 units takes about 0.18 seconds.
        float step = kTuning.laneChangeSpeed * dt;
        p.x = std::fabs(targetX - p.x) <= step ? targetX : p.x + (targetX > p.x ? step : -step);
        p.z += kTuning.runSpeed * dt;
        // Gravity also acts on the ground, so the height is clamped at 0 and the speed cleared
        // there. Otherwise the fall speed would keep building up while the runner stands.
        verticalSpeed -= kTuning.gravity * dt;
        height = std::max(0.0f, height + verticalSpeed * dt);
        if (height <= 0) verticalSpeed = 0;
        p.y = groundY + height;
        transform()->position(p);

        // The camera is placed after the runner has moved, so it uses this frame's position. It
        // takes half of the sideways move (1.25 units for a runner at x 2.5) and none of the jump,
        // as y comes from the offset alone.
        if (engine::Transform* cam = cameraTransform.get()) {
            cam->position(Vector3(p.x * kTuning.cameraLaneFollow, 0, p.z) + kTuning.cameraOffset);
        }
        // The meter starts again every 100 units: at z 250 the remainder is 50 and the bar is half
        // full.
        if (engine::Image* m = meter.get()) m->fillAmount(std::fmod(p.z, kTuning.meterLength) / kTuning.meterLength);
        if (engine::Text* t = distance.get()) t->text(std::to_string(static_cast<int>(p.z)) + " m");
        // The scale is worked out every frame, so the HUD follows a resized window: a height of
        // 1920 gives 2. The lower limit of 0.25 keeps the scale above zero even for a height of 0.
        if (engine::Canvas* c = canvas.get()) {
            c->scaleFactor(std::max(0.25f, static_cast<float>(Input::screenHeight()) / kTuning.referenceHeight));
        }
    }

    // Lanes are -1, 0 and 1 from left to right; a move past an outer lane changes nothing.
    void ChangeLane(int by) { lane = std::clamp(lane + by, -1, 1); }
    // Works only from the ground, so there is no second jump in the air. It sets just the speed;
    // Update turns that into height. The keys, the swipe and the HUD button all come through here.
    void Jump() {
        if (height <= 0) verticalSpeed = kTuning.jumpSpeed;
    }

    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Image> meter;
    engine::Ref<engine::Text> distance;
    engine::Ref<engine::Canvas> canvas;
    // Height of the runner's centre when standing, half of the 1.8 tall body. It matches the start
    // position set by the builder.
    float groundY = 0.9f;

private:
    int lane = 0;
    float height = 0;
    float verticalSpeed = 0;
    Vector2 swipeStart;
};

// Keeps the endless look: the ground goes along with the camera, and props that fall
// behind it move one period ahead.
class DemoTreadmill : public engine::Component {
public:
    // The period is the full length of the prop's row, spacing times count. It must be above zero,
    // or the loop in LateUpdate would not end.
    struct Prop {
        engine::Ref<engine::Transform> transform;
        float period;
    };

    // Depends on the camera position that DemoRunner::Update writes. Without a camera nothing
    // moves.
    void LateUpdate() override {
        const engine::Transform* cam = cameraTransform.get();
        if (!cam) return;
        float camZ = cam->position().z;
        // Only z changes. The strips have one plain colour along their length, so sliding them
        // with the camera does not show.
        for (auto& g : followers) {
            if (engine::Transform* t = g.get()) {
                Vector3 p = t->position();
                t->position({p.x, p.y, camZ + followAhead});
            }
        }
        for (Prop& prop : props) {
            engine::Transform* t = prop.transform.get();
            if (!t) continue;
            // The loop lets a prop catch up by several periods after a long frame. A box at z 20
            // with the camera at 27 is behind the limit of 21 and goes to 155, which is 15 past
            // the last box at 140, so the spacing holds.
            Vector3 p = t->position();
            while (p.z < camZ - kTuning.recycleBehind) p.z += prop.period;
            t->position(p);
        }
    }

    engine::Ref<engine::Transform> cameraTransform;
    std::vector<engine::Ref<engine::Transform>> followers;
    float followAhead = 0;
    std::vector<Prop> props;
};

// Makes a new material on each call; objects that should share one must be given the same pointer.
std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& c) {
    auto m = engine::Material::Create(name);
    m->color(c);
    return m;
}

GameObject* Shape(const std::string& name, engine::PrimitiveType shape, const Vector3& size, const Vector3& at,
                  const std::shared_ptr<engine::Material>& material, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->position(at);
    auto* r = g->AddComponent<engine::MeshRenderer>();
    r->shape(shape);
    r->size(size);
    r->sharedMaterial(material);
    return g;
}

// The anchors are fractions of the parent. With equal anchors the size is the element's own; with
// stretched anchors it is added to the parent's span, so a zero size fills it.
engine::RectTransform* Ui(GameObject* g, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                          Vector2 size) {
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin(anchorMin);
    rt->anchorMax(anchorMax);
    rt->pivot(pivot);
    rt->anchoredPosition(position);
    rt->sizeDelta(size);
    return rt;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::TextAnchor align, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                    Vector2 boxSize) {
    GameObject* g = GameObject::Create(name, parent);
    Ui(g, anchorMin, anchorMax, pivot, position, boxSize);
    auto* t = g->AddComponent<engine::Text>();
    t->text(text);
    t->fontSize(size);
    t->alignment(align);
    // Keeps the text from catching clicks, which matters for the label that covers the Jump
    // button.
    t->raycastTarget(false);
    return t;
}

}  // namespace

void BuildWindowDemoScene() {
    // The reset comes first because it would undo the settings that follow.
    engine::RenderSettings::ResetToDefaults();
    auto sky = engine::Material::Create("DemoSky", "Skybox/Procedural");
    sky->SetColor("_SkyTint", kColors.sky);
    engine::RenderSettings::skybox(sky);
    engine::RenderSettings::fog(true);
    engine::RenderSettings::fogMode(engine::FogMode::Linear);
    engine::RenderSettings::fogColor(kColors.fog);
    engine::RenderSettings::fogStartDistance(30);
    engine::RenderSettings::fogEndDistance(120);
    engine::RenderSettings::ambientLight(kColors.ambient);
    engine::Shader::SetGlobalFloat("_XCurvature", kTuning.xCurvature);
    engine::Shader::SetGlobalFloat("_YCurvature", kTuning.yCurvature);

    GameObject* world = GameObject::Create("World");
    auto* treadmill = world->AddComponent<DemoTreadmill>();
    // The strips are 400 long and centred 150 ahead, so they reach from 50 behind the camera to
    // 350 ahead, beyond the far clip plane at 200.
    treadmill->followAhead = 150;
    treadmill->followers.emplace_back(Shape("Ground", engine::PrimitiveType::Plane, {80, 0, 400}, {0, 0, 150},
                                            Paint("DemoGround", kColors.ground), world)
                                          ->transform());
    treadmill->followers.emplace_back(Shape("Track", engine::PrimitiveType::Box, {3 * kTuning.laneWidth, 0.1f, 400},
                                            {0, 0.05f, 150}, Paint("DemoTrack", kColors.track), world)
                                          ->transform());
    // The lines lie between y 0.10 and 0.12, just on top of the track, whose upper face is at
    // 0.10.
    auto lineMaterial = Paint("DemoLaneLine", kColors.laneLine);
    for (float x : {-0.5f * kTuning.laneWidth, 0.5f * kTuning.laneWidth}) {
        treadmill->followers.emplace_back(
            Shape("LaneLine", engine::PrimitiveType::Box, {0.08f, 0.02f, 400}, {x, 0.11f, 150}, lineMaterial, world)
                ->transform());
    }
    std::shared_ptr<engine::Material> boxMaterials[3];
    for (int i = 0; i < 3; ++i) boxMaterials[i] = Paint("DemoBox" + std::to_string(i), kColors.boxes[i]);
    for (int i = 0; i < kTuning.boxCount; ++i) {
        // For i from 0 to 8 this gives -1, 1, 0, 0, -1, 1, 1, 0, -1. Each row has one box, so two
        // lanes stay open.
        int lane = (i * 2 + i / 3) % 3 - 1;  // a pattern that visits every lane
        float z = 20 + kTuning.boxSpacing * static_cast<float>(i);
        GameObject* box = Shape("Box", engine::PrimitiveType::Box, {1.6f, 1.4f, 1.2f},
                                {static_cast<float>(lane) * kTuning.laneWidth, 0.8f, z}, boxMaterials[i % 3], world);
        // The period is 9 * 15 = 135. A box recycled 6 behind the camera lands about 129 ahead,
        // past the fog's end at 120, so its arrival is hidden. The posts use 140 for the same
        // effect.
        treadmill->props.push_back({box->transform(), kTuning.boxSpacing * static_cast<float>(kTuning.boxCount)});
    }
    auto postMaterial = Paint("DemoPost", kColors.post);
    for (int i = 0; i < kTuning.postsPerSide; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            GameObject* post =
                Shape("Post", engine::PrimitiveType::Cylinder, {0.5f, 3.0f, 0.5f},
                      {side * (2 * kTuning.laneWidth + 0.5f), 1.5f, kTuning.postSpacing * static_cast<float>(i)},
                      postMaterial, world);
            treadmill->props.push_back(
                {post->transform(), kTuning.postSpacing * static_cast<float>(kTuning.postsPerSide)});
        }
    }

    GameObject* runner = GameObject::Create("Tovrin");
    runner->tag("Player");
    runner->transform()->position({0, 0.9f, 0});
    auto* body = runner->AddComponent<engine::SkinnedMeshRenderer>();
    body->shape(engine::PrimitiveType::Capsule);
    body->size({0.8f, 1.8f, 0.8f});
    body->sharedMaterial(Paint("DemoRunner", kWindowDemoRunnerColor));
    auto* driver = runner->AddComponent<DemoRunner>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->transform()->position(kTuning.cameraOffset);
    cameraObject->transform()->rotation(engine::Quaternion::Euler(kTuning.cameraPitch, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView(kTuning.cameraFieldOfView);
    camera->farClipPlane(200);
    // Both components need the same camera: the runner writes its position and the treadmill reads
    // it.
    driver->cameraTransform = cameraObject->transform();
    treadmill->cameraTransform = cameraObject->transform();

    GameObject* hud = GameObject::Create("HUD");
    Ui(hud, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    driver->canvas = hud->AddComponent<engine::Canvas>();
    const Vector2 top{0.5f, 1};
    // Offsets count down from the top edge, and the rows are stacked by hand: the title takes 24
    // to 88, the subtitle 88 to 128, the distance 140 to 180, and the meter starts at 184.
    Label(hud, "Title", "Tovrin", 48, engine::TextAnchor::UpperCenter, {0, 1}, {1, 1}, top, {0, -24}, {0, 64});
    Label(hud, "Subtitle", "ሩጥ! 3 መስመሮች · window demo", 26, engine::TextAnchor::UpperCenter, {0, 1}, {1, 1}, top,
          {0, -88}, {0, 40});
    driver->distance =
        Label(hud, "Distance", "0 m", 30, engine::TextAnchor::UpperLeft, {0, 1}, {0, 1}, {0, 1}, {24, -140}, {240, 40});
    GameObject* bar = GameObject::Create("MeterBar", hud);
    Ui(bar, {0, 1}, {0, 1}, {0, 1}, {24, -184}, {240, 18});
    bar->AddComponent<engine::Image>()->color(kColors.hudBar);
    GameObject* fill = GameObject::Create("MeterFill", bar);
    Ui(fill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    auto* meter = fill->AddComponent<engine::Image>();
    meter->color(kColors.hudFill);
    // The fill amount only shows on an image of the filled type, so the type is set along with it.
    meter->type(engine::Image::Type::Filled);
    meter->fillMethod(engine::Image::FillMethod::Horizontal);
    meter->fillAmount(0);
    driver->meter = meter;

    GameObject* jump = GameObject::Create("JumpButton", hud);
    Ui(jump, {1, 0}, {1, 0}, {1, 0}, {-24, 96}, {160, 72});
    jump->AddComponent<engine::Image>()->color(kColors.button);
    jump->AddComponent<engine::Button>()->onClick().AddListener(driver, &DemoRunner::Jump);
    Label(jump, "Label", "Jump", 32, engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Label(hud, "Hint", "← → lanes · Space jump · drag to swipe", 22, engine::TextAnchor::LowerCenter, {0, 0}, {1, 0},
          {0.5f, 0}, {0, 24}, {0, 32});
}

}  // namespace tovrin::scenes
