#pragma once
// Makes an obstacle change lanes by itself: it sinks, jumps to another lane while down,
// waits, rises in the new lane, stays up a while and starts over, for as long as its
// object stays active. A pooled obstacle that is deactivated stops shifting for good.
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/player/LaneLayout.h"
#include "game/track/Obstacle.h"

namespace engine {
class ParticleSystem;
}

namespace tovrin {

class ShiftyObstacle : public engine::Component {
public:
    static inline const int kDescend = engine::Animator::StringToHash("Descend");
    static inline const int kAscend = engine::Animator::StringToHash("Ascend");

    // Key points (progress 0..1, weight) joined by straight lines; no keys is the identity.
    using Curve = std::vector<engine::Vector2>;
    static float Evaluate(const Curve& curve, float progress);
    // Frames a movement of this duration takes at this frame time, at least 0.
    static int StepCount(float duration, float frameTime);

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Picks the new lane from the recorded one and moves there.
    void ChooseNewLane();
    // Records the lane and jumps to its x, keeping y and z.
    void MoveToLane(Obstacle::Lane lane);

    // Scene values.
    float sinkDepth = 10.0f;  // how far below its lane height it goes down
    float sinkTime = 1.0f;    // seconds of a sink
    float riseTime = 1.0f;    // seconds of a rise
    float idleTime = 4.0f;    // up, from the end of a rise to the next sink
    float shiftPause = 2.0f;  // down, from the lane change to the rise
    bool excludeCurrentLane = true;
    Curve riseCurve;
    Curve sinkCurve;

    // References the scene sets.
    engine::Ref<engine::ParticleSystem> moveEffect;

    // State.
    engine::Ref<engine::Animator> animationController;
    engine::Ref<Obstacle> obstacle;
    const std::array<Obstacle::Lane, 3> lanes{Obstacle::LEFT, Obstacle::MIDDLE, Obstacle::RIGHT};
    // World x of each lane of `lanes`, the track's own lane centres.
    const std::array<float, 3> lanePositions{LaneLayout::LaneX(LaneLayout::kLeftLane),
                                             LaneLayout::LaneX(LaneLayout::kMiddleLane),
                                             LaneLayout::LaneX(LaneLayout::kRightLane)};

private:
    engine::Routine SinkRoutine();
    engine::Routine RiseRoutine();
    engine::Routine ShiftRoutine();
    engine::Routine IdleRoutine();
    engine::Routine VerticalRoutine(bool sinking);
    std::size_t IndexOf(Obstacle::Lane lane) const;
};

}  // namespace tovrin
