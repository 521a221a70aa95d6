#include "game/hud/BreakScore.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tovrin {
namespace {

struct BreakScoreTuning {
    float framesPerSecondOfDuration = 20;  // duration x this, truncated, is the pop-up's frame count
    float curvatureDivisor = 5000;         // of distance ratio squared, times the bend
    float curvaturePixels = 10000000;      // the shift above in pixels on the canvas
    float particleScalePerUnit = 0.1f;     // the burst's scale per world unit from the camera
    // A burst whose systems never finish (a looping template) goes this long after its text.
    float particleLingerSeconds = 5;
};
constexpr BreakScoreTuning kTuning{};

// Pooled, so a pop-up of a warm game takes its material without the heap.
std::shared_ptr<engine::Material> CopyMaterial(const engine::Material* source) {
    if (source) return std::allocate_shared<engine::Material>(engine::PoolAllocator<engine::Material>{}, *source);
    return std::allocate_shared<engine::Material>(engine::PoolAllocator<engine::Material>{}, "UI-Default", "UI/Default");
}

// The text copy's world position is in screen pixels; its box is drawn where it says.
void PlaceText(engine::GameObject* text, const engine::Vector3& position) {
    text->transform()->position(position);
    if (auto* box = text->GetComponent<engine::RectTransform>()) {
        const engine::Canvas* canvas = nullptr;
        for (engine::GameObject* g = text->parent(); g && !canvas; g = g->parent()) canvas = g->GetComponent<engine::Canvas>();
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        // Measured from the parent's box, which a wide window sets off from the screen's edge.
        const engine::RectTransform* parent = box->parentRect();
        const engine::Vector2 origin = parent ? parent->CanvasRect().position() : engine::Vector2{};
        box->anchorMin({0, 0});
        box->anchorMax({0, 0});
        box->anchoredPosition({position.x / scale - origin.x, position.y / scale - origin.y});
    }
}

}  // namespace

engine::Ref<BreakScore> BreakScore::instance;

void BreakScore::Awake() {
    if (!instance) instance = this;
}

void BreakScore::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(hudCanvas, particleTemplate, textTemplate);
}

void BreakScore::Show(engine::GameObject* target, int points) {
    // A routine cannot start on an inactive object, and copies without one would never go.
    if (!target || !gameObject()->activeInHierarchy()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera && engine::Camera::allCamerasCount() > 0) {
        // Another view is up in place of the track's (the egg dive's tunnel): the break is out
        // of sight, and so is its pop-up.
        engine::Debug::Log(engine::Debug::PrefixFor(*this) + "the main camera is off; this break gets no pop-up");
        return;
    }
    if (!camera || !(camera->farClipPlane() > 0)) {
        if (noCameraLog.First()) engine::Debug::WarnFor(*this, "no main camera with a far clip; pop-ups are not shown");
        return;
    }
    const engine::Vector3 origin = target->transform()->position();
    const engine::Vector3 above = origin + engine::Vector3(0, heightOffset, 0);
    const engine::Vector3 screen = camera->WorldToScreenPoint(above);
    const engine::Vector3 eye = camera->transform()->position();
    if (engine::Vector3::Dot(camera->transform()->forward(), origin - eye) < 0) return;

    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, points);
    lastText_.assign("+");
    lastText_.append(digits, written.ptr);
    ++shownCount_;

    engine::GameObject* canvasObject = hudCanvas ? hudCanvas->gameObject() : nullptr;
    if (!textTemplate || !particleTemplate || !canvasObject) {
        if (noTemplatesLog.First()) {
            engine::Debug::WarnFor(*this, "no text or particle template or no canvas; pop-ups show no copies");
        }
        return;
    }
    engine::GameObject* text = engine::Instantiate(textTemplate.get(), canvasObject);
    PlaceText(text, screen);
    if (auto* label = text->GetComponent<engine::Text>()) label->text(lastText_);
    text->SetActive(true);

    engine::GameObject* burst = engine::Instantiate(particleTemplate.get());
    burst->transform()->position(above);
    burst->GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) system->Play(false);

    // On this component, not the obstacle's, so a recycled obstacle does not cut it short.
    StartRoutine(PopupRoutine(text, target, burst));
}

engine::Routine BreakScore::PopupRoutine(engine::Ref<engine::GameObject> textCopy, engine::GameObject* target,
                                         engine::Ref<engine::GameObject> particleCopy) {
    // Set-up, in the frame of Show: the target is read here only.
    const int frameCount = static_cast<int>(duration * kTuning.framesPerSecondOfDuration);
    const engine::Ref<engine::Text> label = textCopy->GetComponent<engine::Text>();
    std::shared_ptr<engine::Material> materialCopy = CopyMaterial(label ? label->material() : nullptr);
    const engine::Color baseColor = materialCopy->color();
    const engine::Camera* camera = engine::Camera::main();
    const float distance = engine::Vector3::Distance(camera->transform()->position(), target->transform()->position());
    const float distanceRatio = distance / camera->farClipPlane();
    const float bend = distanceRatio * distanceRatio / kTuning.curvatureDivisor;
    const float xShift = bend * std::fabs(engine::Shader::GetGlobalFloat("_XCurvature"));
    const float zShift = bend * std::fabs(engine::Shader::GetGlobalFloat("_YCurvature"));
    const engine::Vector3 startPosition = textCopy->transform()->position();
    // The sideways bend moves the text left; the up-and-down bend goes to its depth, not its height.
    const engine::Vector3 shiftedPosition(startPosition.x - xShift * kTuning.curvaturePixels, startPosition.y,
                                          startPosition.z - zShift * kTuning.curvaturePixels);
    PlaceText(textCopy.get(), shiftedPosition);

    for (int frame = 0;; ++frame) {
        engine::GameObject* text = textCopy.get();
        if (frame > frameCount || !text) break;
        if (engine::Debug::DebugEnabled()) {
            traceLine.assign(text->name()).append(" (GameObject) at frame ").append(std::to_string(frame));
            engine::Debug::LogDebug(traceLine);
        }
        // A frame count of 0 has its one step at the end of the animation, not at 0 / 0.
        const float t = frameCount != 0 ? static_cast<float>(frame) / static_cast<float>(frameCount) : 1.0f;
        const float riseValue = riseCurve.Evaluate(t);
        const float alphaValue = alphaCurve.Evaluate(t);
        const float scaleValue = scaleCurve.Evaluate(t);
        PlaceText(text, text->transform()->position() + engine::Vector3(0, riseValue * rise, 0));
        text->transform()->localScale(engine::Vector3(scaleValue, scaleValue, scaleValue));
        if (engine::GameObject* burst = particleCopy.get()) {
            burst->transform()->localScale(engine::Vector3::one() * (distance * kTuning.particleScalePerUnit));
        }
        if (label) {
            label->material(materialCopy);
            materialCopy->color(engine::Color(baseColor.r, baseColor.g, baseColor.b, alphaValue));
        }
        co_await engine::NextFrame{};
    }
    // Removed with the routine's end, or every broken obstacle would leave its copies behind
    // for the rest of the scene.
    if (engine::GameObject* text = textCopy.get()) engine::Destroy(text);
    materialCopy.reset();
    if (particleCopy) StartRoutine(ParticleRemoval(particleCopy));
}

engine::Routine BreakScore::ParticleRemoval(engine::Ref<engine::GameObject> particleCopy) {
    const engine::TimeStamp giveUp = engine::Time::realtimeSinceStartup() + kTuning.particleLingerSeconds;
    while (particleCopy && !ParticlesFinished(particleCopy.get()) &&
           engine::Time::realtimeSinceStartup() < giveUp) {
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* burst = particleCopy.get()) engine::Destroy(burst);
}

bool BreakScore::ParticlesFinished(engine::GameObject* particleCopy) {
    particleCopy->GetComponentsInChildren(systems, true);
    for (const engine::ParticleSystem* system : systems) {
        if (!system->isStopped()) return false;
    }
    return true;
}

void BreakScore::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, hudCanvas, "no HUD canvas: pop-ups show no copies");
    engine::ReportUnset(out, textTemplate, "no text template: pop-ups show no copies");
    engine::ReportUnset(out, particleTemplate, "no particle template: pop-ups show no copies");
}

}  // namespace tovrin
