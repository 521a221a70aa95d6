#pragma once
// Poses a figure built of primitive parts from its animator's current state and time, or, for
// a figure without one, from its own motion; it writes part transforms and nothing else.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/looks/FigurePose.h"

namespace tovrin {

class FigurePoser : public engine::Component {
public:
    // Parts in the order of the table's part indices. `joint` is where the part turns, in its
    // parent's space; `centre` runs from the joint to the part's middle, in its own space.
    void AddPart(engine::Transform* part, const engine::Vector3& joint, const engine::Vector3& centre);
    int partCount() const { return static_cast<int>(parts_.size()); }

    // The gait follows motion; the clip that plays, by the table's order.
    bool moving() const { return moving_; }
    int shownClip() const { return clip_; }

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    engine::Ref<engine::Animator> animator;  // none: the table's gait while the object moves
    // A review shows one state's pose at a set point of its pass, whatever the animator says.
    int heldState = 0;
    float heldTime = 0;
    const FigurePoseTable* poses = nullptr;

private:
    struct Part {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 joint;
        engine::Vector3 centre;
    };

    int ClipFor(int stateHash) const;
    void Sample(const FigureClip& clip, float passes, FigurePose& out) const;
    void Write();

    std::vector<Part> parts_;
    FigurePose from_;
    FigurePose target_;
    FigurePose shown_;
    int clip_ = -1;
    float eased_ = 0;  // seconds since the shown clip began
    float gaitPasses_ = 0;
    engine::TimeStamp lastFixedTime_{};
    bool moving_ = false;
    engine::Vector3 lastPlace_{};
};

}  // namespace tovrin
