/*
 * Fills in the TrainingManager that already sits on the run manager's object: it gets the course,
 * the Kolo template, the spawn point, the two overlays and links to parts of the scene built
 * earlier. The obstacles and the Kolo are made as templates, while the overlays and the bone hints
 * are objects on the in-run canvas that start inactive. Each overlay pairs an Animator with an
 * AnimatorStateImage, so a trigger changes the state and the state's name selects the picture. The
 * scene's parts are found by name, so they must exist before BuildTutorial runs.
 */
#include "scenes/FullGameTutorial.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/TovrinDustParticleController.h"
#include "game/powerups/Kolo.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/tutorial/AnimatorStateImage.h"
#include "game/tutorial/BlackPanelAnimationManager.h"
#include "game/tutorial/TrainingManager.h"
#include "game/tutorial/TrainingObstalce.h"
#include "game/tutorial/TrainingUIAnimationManager.h"
#include "game/tutorial/UserTraining.h"
#include "game/world/Mover.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The overlay's state names are the names of the images it shows.
constexpr const char* kJumpHintState = "JumpHint";
constexpr const char* kLeftHintState = "LeftHint";
constexpr const char* kFadeState = "FadeBlack";

// The box goes on a child object, so it can stand away from the root's origin while the root keeps
// the collider and the behaviour.
void Drawn(GameObject* g, const Vector3& at, const Vector3& size, const std::string& look,
           const engine::Color& color) {
    GameObject* part = GameObject::Create("Look", g);
    part->transform()->localPosition(at);
    auto* r = part->AddComponent<engine::MeshRenderer>();
    r->shape(PrimitiveType::Box);
    r->size(size);
    auto material = engine::Material::Create(look);
    material->color(color);
    r->sharedMaterial(material);
}

// A place of the course dressed as one of the scene's obstacle kinds, shifted across the
// track by the place's x.
TrainingObstalce* BuildTrainingObstacle(const TrainingPlace& place, int index) {
    // Levels count from 1 and kinds from 0, so the place {2, 1} reads entry 1 of the second table,
    // the ClothLine. A new place must keep its level within 1 to 3 and its kind within that
    // level's table.
    const ObstacleKind& kind = kObstacleKindsByLevel[place.level - 1][static_cast<std::size_t>(place.kind)];
    GameObject* root = GameObject::CreateTemplate("Training" + std::to_string(index) + kind.name);
    // The tag comes from the place and not from the kind: the cloth line carries kDryingCloth
    // here, where its kind has kObstacle.
    root->tag(place.tag);
    // bottom is the lower face, so half the height is added to reach the middle: the Banner, 10
    // tall from 9, is centred at 14. The place's x moves the collider and the look together and
    // leaves the root unshifted.
    const Vector3 center{place.x, kind.bottom + 0.5f * kind.size.y, 0};
    root->AddComponent<engine::BoxCollider>(kind.size, center)->isTrigger(true);
    root->AddComponent<Mover>()->startIfRunning = true;
    Drawn(root, center, kind.size, kind.name, kind.color);
    root->AddComponent<ObstacleAnimationManager>();
    return root->AddComponent<TrainingObstalce>();
}

// The rain's Kolo: coin and trigger hang below the root by the drop, so a Kolo made above
// the spawner arrives on the track.
Kolo* BuildRainKolo(const FullGameValues::Tutorial& values, const FullGameValues::Track& track,
                    const FullGameValues::Economy& economy, const FullGameValues::Look& look) {
    GameObject* root = GameObject::CreateTemplate(std::string(objects::kTrainingKolo));
    root->tag(tags::kKolo);
    auto* kolo = root->AddComponent<Kolo>();
    kolo->attractSpeed = economy.koloAttractSpeed;
    // With a height of 4 and a drop of 10 the coin hangs at -6, so a root made 10 above the
    // spawner puts it 4 above the spawner. The trigger and the look share this point and must move
    // together.
    const Vector3 coinAt{0, values.koloHeight - values.koloDrop, 0};
    root->AddComponent<engine::SphereCollider>(track.koloRadius, coinAt)->isTrigger(true);
    // The drawn box is as wide and tall as the trigger sphere, 6 for a radius of 3, but only
    // coinThickness deep.
    const float d = 2 * track.koloRadius;
    Drawn(root, coinAt, {d, d, track.coinThickness}, "TrainingKolo", look.kolo);
    root->AddComponent<Mover>()->startIfRunning = true;
    return kolo;
}

// Built on the first call and shared by later ones; it takes no scene values, and the pointer to
// const keeps callers from adding states. The transitions start from any state, so one hint can
// follow the other without passing through Hidden.
std::shared_ptr<const engine::AnimatorController> HintOverlayStates() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("TrainingHints");
        for (const char* trigger : {"TrainingJump", "TrainingLeft", "TriggerStop"}) c->AddTrigger(trigger);
        c->AddState("Hidden", 1.0f, true);
        c->AddState(kJumpHintState, 1.0f, true);
        c->AddState(kLeftHintState, 1.0f, true);
        c->AddAnyStateTransition(kJumpHintState).If("TrainingJump");
        c->AddAnyStateTransition(kLeftHintState).If("TrainingLeft");
        c->AddAnyStateTransition("Hidden").If("TriggerStop");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// Made anew on each call, unlike the hint states, because the fade's length comes from the caller.
// The only transition leads into the fade; none leads back to Clear.
std::shared_ptr<const engine::AnimatorController> BlackPanelStates(float fadeSeconds) {
    auto c = std::make_shared<engine::AnimatorController>("TrainingBlack");
    c->AddTrigger("FadeBlack");
    c->AddState("Clear", 1.0f, true);
    c->AddState(kFadeState, fadeSeconds, false);
    c->AddAnyStateTransition(kFadeState).If("FadeBlack");
    return c;
}

// The name ties the sprite to an animator state, so it must be spelled exactly like that state;
// the callers pass the state constants for this.
std::shared_ptr<engine::Sprite> Named(const char* name) {
    auto sprite = engine::Sprite::Create(name, engine::Rect(0, 0, 1, 1));
    sprite->name(name);
    return sprite;
}

TrainingUIAnimationManager* BuildHintOverlay(const FullGameValues::Tutorial& values, GameObject* canvas) {
    GameObject* overlay = Boxed(objects::kTrainingHintOverlay, canvas, values.hint);
    auto* animator = overlay->AddComponent<engine::Animator>(HintOverlayStates());
    auto* image = Backing(overlay, values.hintColor, false);
    auto* display = overlay->AddComponent<AnimatorStateImage>();
    display->animator = animator;
    display->image = image;
    // Hidden has no entry here; renaming a hint state through its constant keeps the state and its
    // image in step.
    display->images = {Named(kJumpHintState), Named(kLeftHintState)};
    display->bobHeight = values.hintBobHeight;
    display->bobPerSecond = values.hintBobPerSecond;
    overlay->SetActive(false);
    return overlay->AddComponent<TrainingUIAnimationManager>();
}

BlackPanelAnimationManager* BuildBlackPanel(const FullGameValues::Tutorial& values, GameObject* canvas) {
    GameObject* black = Panel(objects::kTrainingBlackPanel, canvas);
    auto* animator = black->AddComponent<engine::Animator>(BlackPanelStates(values.fadeSeconds));
    auto* display = black->AddComponent<AnimatorStateImage>();
    display->animator = animator;
    display->image = Backing(black, engine::Color::black(), true);
    display->images = {Named(kFadeState)};
    // The black panel fades where the hint overlay bobs, so it is given no bob values.
    display->motion = AnimatorStateImage::Motion::FADE;
    black->SetActive(false);
    return black->AddComponent<BlackPanelAnimationManager>();
}

void BuildBoneHints(const FullGameValues::Tutorial& values, GameObject* controller, GameObject* canvas) {
    auto* hints = controller->AddComponent<UserTraining>();
    const std::string& phrase = platform::Localization::GetTranslation("ScaffoldingTapScreenToThrowLebombo");
    GameObject* tap = Boxed(objects::kBoneTapHint, canvas, values.tapHint);
    // The hint component keeps the label, while the box that holds it is what gets switched off.
    hints->tapHintText = Label(tap, phrase, values.hintTextSize, values.hintTextColor);
    tap->SetActive(false);
    // Nothing in the game shows the double-tap hint; it waits hidden for the tap that hides it.
    GameObject* doubleTap = Boxed(objects::kBoneDoubleTapHint, canvas, values.doubleTapHint);
    // Both hints carry the same phrase. This box reaches from 370 to 420, where the tap hint's box
    // begins, so the two would not overlap if both were shown.
    hints->doubleTapHintText = Label(doubleTap, phrase, values.hintTextSize, values.hintTextColor);
    doubleTap->SetActive(false);
}

}  // namespace

void BuildTutorial(const FullGameValues::Tutorial& values, const FullGameValues::Track& track,
                   const FullGameValues::Economy& economy, const FullGameValues::Look& look) {
    GameObject* controller = GameObject::Find(objects::kGameController);
    GameObject* canvas = GameObject::Find(objects::kInRunCanvas);
    TrainingManager* training = controller ? controller->GetComponent<TrainingManager>() : nullptr;
    // The check comes before anything is made, so a failure leaves no half-built course and no
    // stray objects on the canvas.
    if (!training || !canvas) {
        engine::Debug::LogError("FullGame: no training manager or no in-run canvas; the tutorial is not built");
        return;
    }
    int index = 0;
    for (const TrainingPlace& place : kTrainingCourse) {
        // The list keeps the order of kTrainingCourse, and the index numbers the names from 0: the
        // first place becomes Training0LowWall, the fifth Training4ClothLine.
        training->trainingObstacles.emplace_back(BuildTrainingObstacle(place, index++));
    }
    training->spawnInterval = values.spawnInterval;
    training->koloTemplate = BuildRainKolo(values, track, economy, look);
    if (GameObject* spawner = GameObject::Find(objects::kObstacleSpawner)) training->spawnPoint = spawner->transform();
    auto* driver = controller->GetComponent<Level1GameManager>();
    // The meter and the power-up spawner are copied as the level driver holds them now, so the
    // driver must be on this same object and have both set before the tutorial is built.
    training->koloMeter = driver->koloMeter;
    training->powerUpSpawner = driver->powerUpSpawner;
    training->player = GameObject::Find(objects::kTovrin);
    // The dust, like the spawner above and the information panel below, is optional here: when it
    // is not found, its field keeps the value it had and the build goes on.
    if (GameObject* dust = GameObject::Find(objects::kTovrinDust)) {
        training->dustParticles = dust->GetComponent<TovrinDustParticleController>();
    }
    training->hintOverlay = BuildHintOverlay(values, canvas);
    training->blackPanel = BuildBlackPanel(values, canvas);
    if (GameObject* panel = GameObject::Find(objects::kInformationPanel)) {
        training->infoPanel = panel->GetComponent<InformationPanelManager>();
    }
    BuildBoneHints(values, controller, canvas);
}

}  // namespace tovrin::scenes
