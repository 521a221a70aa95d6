/*
 * Builds the diagnostics scene in code, object by object, from one table of constants. Three
 * cameras come first, two of them drawing into named textures that the texture drawing later shows
 * by the same names. Then come seven piece templates handed to Testscript, a canvas with two text
 * readouts, the ad fetcher with its example, and an object carrying two test components. The small
 * helpers each create or dress one object and return it, so that the caller can add what is
 * special to it.
 */
#include "scenes/DiagnosticsScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/diagnostics/AdExample.h"
#include "game/diagnostics/DebugUIText.h"
#include "game/diagnostics/FPSLogger.h"
#include "game/diagnostics/SimpleTextureDrawing.h"
#include "game/diagnostics/TestCompression.h"
#include "game/diagnostics/TestShader.h"
#include "game/diagnostics/Testscript.h"
#include "game/online/LocalAdFetcher.h"
#include "game/online/OnlineSettings.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Positions, sizes, colours and text boxes for the whole scene in one place. The members need
// constant initialisers, because kValues below is a constexpr instance.
struct DiagnosticsValues {
    Vector3 cameraAt{0, 9, 22};
    float cameraPitch = 14;  // degrees down, looking back along -z at the oncoming pieces
    float farClip = 400;
    Vector3 topViewAt{0, 40, -30};
    Vector3 sideViewAt{40, 4, -30};
    Vector3 pieceSize{12, 0.5f, 15.5f};
    Vector3 blockSize{3, 3, 3};
    Color sky{0.55f, 0.75f, 0.95f, 1};
    // One colour per piece, indexed by the loop in BuildDiagnosticsScene. The loop bound of 7 and
    // this array's size must change together.
    Color pieceColors[7] = {{0.35f, 0.6f, 0.3f, 1}, {0.6f, 0.45f, 0.3f, 1}, {0.4f, 0.4f, 0.45f, 1},
                            {0.7f, 0.65f, 0.4f, 1}, {0.3f, 0.5f, 0.55f, 1}, {0.55f, 0.3f, 0.35f, 1},
                            {0.45f, 0.55f, 0.25f, 1}};
    Color blockColor{0.95f, 0.85f, 0.2f, 1};
    Color drawingTint{1, 1, 1, 1};
    ScreenBox fpsBox{12, 900, 200, 48};
    ScreenBox debugBox{12, 850, 400, 40};
    int fpsSize = 36;
    int debugSize = 24;
    Color textColor{1, 1, 1, 1};
};
constexpr DiagnosticsValues kValues{};

std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& c) {
    auto m = engine::Material::Create(name);
    m->color(c);
    return m;
}

// The material takes the object's name, so the object must have its final name before this call.
engine::MeshRenderer* Shape(GameObject* g, engine::PrimitiveType shape, const Vector3& size, const Color& c) {
    auto* r = g->AddComponent<engine::MeshRenderer>();
    r->shape(shape);
    r->size(size);
    r->sharedMaterial(Paint(g->name(), c));
    return r;
}

// Sets what the three views have in common. The caller adds the difference through the returned
// camera: a tag for the main one, a target texture for the other two.
engine::Camera* ViewCamera(const std::string& name, const Vector3& at, const engine::Quaternion& rotation,
                           const Color& background) {
    GameObject* view = GameObject::Create(name);
    view->transform()->position(at);
    view->transform()->rotation(rotation);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->farClipPlane(kValues.farClip);
    camera->backgroundColor(background);
    return camera;
}

// The Text component is already in place when the caller adds its own script to the returned
// object.
GameObject* TextObject(std::string_view name, GameObject* canvas, const ScreenBox& box, int size) {
    GameObject* g = Boxed(name, canvas, box);
    auto* text = g->AddComponent<engine::Text>();
    text->fontSize(size);
    text->color(kValues.textColor);
    return g;
}

}  // namespace

void BuildDiagnosticsScene() {
    const DiagnosticsValues& v = kValues;
    // A yaw of 180 turns the view from +z to -z, so from z = 22 the camera looks down the track,
    // tilted 14 degrees downwards.
    engine::Camera* main = ViewCamera(std::string(objects::kMainCamera), v.cameraAt,
                                      engine::Quaternion::Euler(v.cameraPitch, 180, 0), v.sky);
    main->gameObject()->tag(tags::kMainCamera);
    // A pitch of 90 looks straight down from y = 40. The side camera below stands at x = 40 and
    // its yaw of -90 turns it towards -x, back at the track. Both are placed at z = -30, ahead of
    // the main camera.
    ViewCamera("TopViewCamera", v.topViewAt, engine::Quaternion::Euler(90, 0, 0), kDiagnosticsTopViewBackground)
        ->targetTexture(kDiagnosticsTopView);
    ViewCamera("SideViewCamera", v.sideViewAt, engine::Quaternion::Euler(0, -90, 0), kDiagnosticsSideViewBackground)
        ->targetTexture(kDiagnosticsSideView);

    // Seven track pieces, each a slab with a block on it in a lane of its own.
    auto* test = GameObject::Create(std::string(objects::kTestscript))->AddComponent<Testscript>();
    for (int i = 0; i < 7; ++i) {
        GameObject* piece = GameObject::CreateTemplate("DiagnosticsPiece" + std::to_string(i + 1));
        Shape(piece, engine::PrimitiveType::Box, v.pieceSize, v.pieceColors[i]);
        GameObject* block = GameObject::Create("Block", piece);
        // The lane follows i % 3 - 1, which runs -1, 0, 1 and repeats, so x is -4, 0, 4, -4, 0, 4,
        // -4 over the seven pieces. A block 3 wide at x = 4 reaches 5.5, inside the slab's half
        // width of 6. Half the block's height, 1.5, raises it above the piece's origin.
        block->transform()->localPosition({static_cast<float>(i % 3 - 1) * 4.0f, v.blockSize.y / 2, 0});
        Shape(block, engine::PrimitiveType::Box, v.blockSize, v.blockColor);
        // Pushed after the block is attached, so the templates stand in the list complete and in
        // the order of their numbers.
        test->templates.push_back(piece);
    }

    GameObject* canvasRoot = GameObject::Create("DiagnosticsCanvas");
    canvasRoot->AddComponent<engine::RectTransform>();
    canvasRoot->AddComponent<engine::Canvas>();
    TextObject(objects::kFpsText, canvasRoot, v.fpsBox, v.fpsSize)->AddComponent<FPSLogger>();
    TextObject(objects::kDebugText, canvasRoot, v.debugBox, v.debugSize)->AddComponent<DebugUIText>();

    auto* drawing = GameObject::Create(std::string(objects::kTextureDrawing))->AddComponent<SimpleTextureDrawing>();
    drawing->material = Paint("DiagnosticsDrawing", v.drawingTint);
    // These must be the same names the two cameras were given as targets above, since the name is
    // the only link made here between camera and drawing.
    drawing->textures = {kDiagnosticsTopView, kDiagnosticsSideView};

    GameObject* ads = GameObject::Create(std::string(objects::kAdFetcher));
    auto* fetcher = ads->AddComponent<LocalAdFetcher>();
    // The address is taken from the settings once, while the scene is being built.
    fetcher->adServerUrl = OnlineSettings::Current().adServerUrl;
    // The example is handed this very fetcher, which is why the fetcher is added first.
    ads->AddComponent<AdExample>()->adFetcher = fetcher;

    GameObject* placeholders = GameObject::Create("Placeholders");
    placeholders->AddComponent<TestCompression>();
    placeholders->AddComponent<TestShader>();
}

}  // namespace tovrin::scenes
