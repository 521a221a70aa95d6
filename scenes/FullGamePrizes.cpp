/*
 * Builds the prize screen on a canvas of its own and, out in the world, a small stage with the
 * chest, the prize holder, sparks and a camera. PrizeManager and OpenPrize share the screen
 * object: the first gets the display templates, the second the stage parts and the screen's texts.
 * The animator controllers here define only states and parameters, which other code drives by
 * name. The hooks are optional: without an in-run canvas there is no return panel, and without a
 * screen no one is handed the chest.
 */
#include "scenes/FullGamePrizes.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/hud/GUIManager.h"
#include "game/hud/TextNumberCountAnimator.h"
#include "game/powerups/Kolo.h"
#include "game/shop/OpenPrize.h"
#include "game/shop/PrizeManager.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using platform::Localization;

void Shape(GameObject* g, PrimitiveType shape, const engine::Vector3& size, const engine::Color& color) {
    auto* look = g->AddComponent<engine::MeshRenderer>();
    look->shape(shape);
    look->size(size);
    // The material takes the object's name, so the object should have its final name before it is
    // shaped.
    auto paint = engine::Material::Create(g->name());
    paint->color(color);
    look->sharedMaterial(paint);
}

// The chest launches, opens, and plays at the speed it is given.
std::shared_ptr<const engine::AnimatorController> ChestController() {
    auto c = std::make_shared<engine::AnimatorController>("PrizeChest");
    c->AddBool("Launch");
    c->AddBool("Open Chest");
    c->AddFloat("Speed", 1);
    c->AddState("Waiting", 1, true);
    c->AddState("Launched", 1, true);
    c->AddState("Opened", 1, true);
    // The path runs one way. Open Chest set while still Waiting does nothing until Launch is set
    // as well; the chest then passes through Launched on its way to Opened. The parameter names,
    // spaces included, must match those used by whoever sets them.
    c->AddTransition("Waiting", "Launched").If("Launch");
    c->AddTransition("Launched", "Opened").If("Open Chest");
    return c;
}

// Released, the prize rises out of the chest and then stands out until it is collected.
std::shared_ptr<const engine::AnimatorController> PrizeController(float riseSeconds) {
    auto c = std::make_shared<engine::AnimatorController>("PrizeHolder");
    c->AddBool("Release Prize");
    c->AddFloat("Speed", 1);
    c->AddState("Inside", 1, true);
    c->AddState("Rising", riseSeconds);
    c->AddState("PrizeEmerged", 1, true);
    c->AddTransition("Inside", "Rising").If("Release Prize");
    // No parameter is involved here: the state is left once it has played through. With
    // riseSeconds at 1.5 and normal speed, PrizeEmerged begins 1.5 seconds after the rise starts.
    c->AddTransition("Rising", "PrizeEmerged").ExitTime(1);
    return c;
}

std::shared_ptr<const engine::AnimatorController> HintController() {
    auto c = std::make_shared<engine::AnimatorController>("TapHint");
    c->AddTrigger("FadeAway");
    c->AddState("Shown", 1, true);
    c->AddState("Faded", 1, true);
    // The fade can start from whichever state is current. No transition leads back to Shown.
    c->AddAnyStateTransition("Faded").If("FadeAway");
    return c;
}

// The displays the chest shows: a Kolo coin, and a gem whose Kolo names its kind.
void BuildPrizeDisplays(const FullGameValues::Prizes& values, PrizeManager* prizes) {
    GameObject* kolo = GameObject::CreateTemplate("KoloPrize");
    // The coin is a flat cylinder, its thickness a fifth of its width: a prizeSize of 1 gives 1 by
    // 0.2 by 1.
    Shape(kolo, PrimitiveType::Cylinder, {values.prizeSize, values.prizeSize * 0.2f, values.prizeSize},
          values.koloColor);
    // A cylinder stands along its y axis, so a quarter turn about x brings its round face to the
    // front.
    kolo->transform()->localRotation(engine::Quaternion::Euler(90, 0, 0));
    prizes->mFirstPrizeObject = kolo;
    GameObject* gem = GameObject::CreateTemplate("GemPrize");
    Shape(gem, PrimitiveType::Box, engine::Vector3::one() * values.prizeSize, values.gemColor);
    // Turned 45 degrees, the box stands on an edge and looks like a diamond.
    gem->transform()->localRotation(engine::Quaternion::Euler(0, 0, 45));
    auto* gemKind = gem->AddComponent<Kolo>();
    gemKind->kind = CurrencyKind::GEM;
    gemKind->enabled(false);  // only shown, never collected
    // This slot takes the Kolo component, not the object as the first one does, so the gem's kind
    // can be read directly from it.
    prizes->mSecondPrizeObject = gemKind;
}

// Everything hangs from one stage object at local offsets, so moving stageAt moves chest, holder,
// sparks and camera together and keeps the view framed.
void BuildStage(const FullGameValues::Prizes& values, OpenPrize* chest) {
    GameObject* stage = GameObject::Create("PrizeStage");
    stage->transform()->position(values.stageAt);
    GameObject* box = GameObject::Create(std::string(objects::kPrizeChest), stage);
    box->transform()->localPosition(engine::Vector3::zero());
    Shape(box, PrimitiveType::Box, values.chestSize, values.chestColor);
    // The collider has the size of the drawn box, so what can be hit matches what is seen.
    box->AddComponent<engine::BoxCollider>(values.chestSize);
    box->AddComponent<engine::Animator>(ChestController());
    chest->mChest = box;

    GameObject* holder = GameObject::Create(std::string(objects::kPrizeHolder), stage);
    holder->transform()->localPosition(values.holderOffset);
    holder->AddComponent<engine::Animator>(PrizeController(values.riseSeconds));
    chest->mPrizeHolder = holder;
    chest->mPrizeScale = values.prizeScale;

    auto* sparks = GameObject::Create("ChestSparks", stage)->AddComponent<engine::ParticleSystem>();
    // The same offset as the holder, so the sparks start where the prize comes out.
    sparks->transform()->localPosition(values.holderOffset);
    sparks->loop(false);
    sparks->playOnAwake(false);
    sparks->main().startColor(values.sparkColor);
    chest->mOpenParticles = sparks;

    GameObject* view = GameObject::Create(std::string(objects::kChestCamera), stage);
    view->transform()->localPosition(values.cameraOffset);
    view->transform()->localRotation(engine::Quaternion::Euler(values.cameraPitchDegrees, 0, 0));
    auto* camera = view->AddComponent<engine::Camera>();
    // Off from the start, so that it does not draw over the game's view until something enables
    // it.
    camera->enabled(false);
    chest->mChestCamera = camera;
}

// Shown after the rewards that ask for it; its button puts it away.
GameObject* BuildReturnPanel(const FullGameValues::Prizes& values, const FullGameValues::Screen& screen,
                             GameObject* canvas) {
    // The parent is the in-run canvas passed in by the caller, not the prize canvas.
    GameObject* panel = Panel(objects::kPrizeReturnPanel, canvas);
    Backing(panel, screen.panelTint, true);
    Backing(Boxed("Card", panel, values.returnCard), screen.cardColor, false);
    Label(Boxed("Message", panel, values.returnText), Localization::GetTranslation("RewardCollected"),
          screen.labelFontSize, screen.textColor);
    GameObject* back = Boxed(objects::kPrizeReturnButton, panel, values.returnButton);
    Backing(back, screen.buttonColor, true);
    Label(Panel("Caption", back), Localization::GetTranslation("Back"), screen.buttonFontSize, screen.textColor);
    // The listener outlives this function, so it keeps a handle and checks it before hiding the
    // panel.
    const engine::Ref<GameObject> shown = panel;
    back->AddComponent<engine::Button>()->onClick().AddListener([shown] {
        if (GameObject* p = shown.get()) p->SetActive(false);
    });
    panel->SetActive(false);
    return panel;
}

}  // namespace

// The stage and displays are built after PrizeManager and OpenPrize are added, since they write
// straight into those components.
void BuildPrizes(const FullGameValues::Prizes& values, const FullGameValues::Screen& screen, const PrizeHooks& hooks) {
    GameObject* root = GameObject::Create(std::string(objects::kPrizeCanvas));
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution(screen.referenceSize);
    // A separate sorting order lets this canvas be layered against the others without touching
    // them.
    canvas->sortingOrder(values.canvasOrder);

    GameObject* screenObject = Panel(objects::kPrizeScreen, root);
    auto* prizes = screenObject->AddComponent<PrizeManager>();
    auto* chest = screenObject->AddComponent<OpenPrize>();
    BuildPrizeDisplays(values, prizes);
    BuildStage(values, chest);

    GameObject* reward = Boxed(objects::kRewardText, screenObject, values.rewardText);
    Label(reward, "", values.rewardFontSize, screen.koloColor);
    // OpenPrize holds the count animator, not the Text. The Text is added to the object first, and
    // the object stays hidden after that.
    chest->mRewardText = reward->AddComponent<TextNumberCountAnimator>();
    reward->SetActive(false);
    GameObject* hint = Boxed(objects::kTapHint, screenObject, values.tapHint);
    Label(hint, Localization::GetTranslation("TapToOpen"), screen.labelFontSize, screen.textColor);
    hint->AddComponent<engine::Animator>(HintController());
    hint->SetActive(false);
    chest->mTapHint = hint;

    // May be null. The return panel needs this canvas as its parent, so it is built only when
    // there is one.
    chest->mHiddenWhileOpen = hooks.inRunCanvas;
    if (hooks.inRunCanvas) chest->mReturnPanel = BuildReturnPanel(values, screen, hooks.inRunCanvas);
    if (hooks.screen) hooks.screen->openPrize = chest;

    // The chest's three sources and the box's clip are the sound builder's (FullGameSound).
}

}  // namespace tovrin::scenes
