#pragma once
// The floating "+points" over a broken obstacle: a text copy on the HUD canvas that rises,
// fades and changes size for a set number of frames, with a particle burst at the obstacle.
// Each Show runs its own routine, so any number can run at once; the copies go when it ends.
#include <array>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace tovrin {

class BreakScore : public engine::Component {
public:
    // Holds nothing: it only groups the scene values as the editor shows them.
    struct Spacer {};

    // Empty when no pop-up object lives, also after the one there was is destroyed.
    static BreakScore* Instance() { return instance.get(); }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Shows "+" and the points over the target, unless the target is behind the main camera.
    void Show(engine::GameObject* target, int points);

    // Scene values, in the editor's order.
    Spacer canvasSpacer;
    // Parent of every text copy; its world coordinates are screen pixels.
    engine::Ref<engine::Canvas> hudCanvas;
    Spacer timingSpacer;
    // Seconds at 20 frames each: the pop-up runs duration x 20 frames (truncated) plus one.
    float duration = 2;
    // Multiplies the rise curve's per-frame upward step.
    float rise = 2;
    // World units above the obstacle's origin where the pop-up is placed.
    float heightOffset = 0.7f;
    Spacer curveSpacer;
    // Over t from 0 to 1: pixels per frame upward (before rise), opacity, uniform scale.
    engine::AnimationCurve riseCurve;
    engine::AnimationCurve alphaCurve;
    engine::AnimationCurve scaleCurve;
    Spacer templateSpacer;
    // The burst, with particle systems on itself or its children, and the UI text object.
    engine::Ref<engine::GameObject> particleTemplate;
    engine::Ref<engine::GameObject> textTemplate;

    // The last pop-up text and how many were shown, for the run summary and tests.
    const std::string& lastText() const { return lastText_; }
    int shownCount() const { return shownCount_; }

private:
    engine::Routine PopupRoutine(engine::Ref<engine::GameObject> textCopy, engine::GameObject* target,
                                 engine::Ref<engine::GameObject> particleCopy);
    // Removes the burst once its systems have finished, or after a limit for one that loops.
    engine::Routine ParticleRemoval(engine::Ref<engine::GameObject> particleCopy);
    bool ParticlesFinished(engine::GameObject* particleCopy);

    static engine::Ref<BreakScore> instance;
    std::string lastText_;
    int shownCount_ = 0;
    engine::LogOnce noCameraLog;
    engine::LogOnce noTemplatesLog;
    // Reused for every look at a burst's systems, so a warm pop-up allocates nothing for it.
    engine::PooledVector<engine::ParticleSystem*> systems;
    std::string traceLine;
};

}  // namespace tovrin
