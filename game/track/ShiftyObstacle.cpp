/*
 * Runs an endless cycle of routines in which each stage starts the next: sink, shift, rise, idle,
 * then sink again. Sinking and rising share VerticalRoutine, which turns a duration into a number
 * of frames and sets the height from a curve at each one. The current lane is kept in the Obstacle
 * component and not here, so Start begins the cycle only when it finds one.
 */
#include "game/track/ShiftyObstacle.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tovrin {

// Keys are expected in ascending x, and progress outside them takes the weight of the nearest end
// key. With keys (0, 0), (0.5, 0.2) and (1, 1), a progress of 0.75 falls in the second segment and
// gives 0.2 + 0.8 * 0.25 / 0.5 = 0.6.
float ShiftyObstacle::Evaluate(const Curve& curve, float progress) {
    if (curve.empty()) return progress;
    if (progress <= curve.front().x) return curve.front().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const engine::Vector2& a = curve[i - 1];
        const engine::Vector2& b = curve[i];
        if (progress <= b.x) {
            const float span = b.x - a.x;
            return span > 0 ? a.y + (b.y - a.y) * (progress - a.x) / span : b.y;
        }
    }
    return curve.back().y;
}

// Truncated toward zero, in single precision, as the frame time is.
int ShiftyObstacle::StepCount(float duration, float frameTime) {
    // The negated comparisons also catch NaN, which a plain "<= 0" test would let through.
    if (!(frameTime > 0) || !(duration > 0)) return 0;
    const float quotient = duration / frameTime;
    // Converting a float beyond the int range is undefined, hence the cap. It stays one below
    // INT_MAX because VerticalRoutine counts up to and including the result, and its counter must
    // still be able to step past it.
    if (!std::isfinite(quotient) || quotient >= static_cast<float>(INT_MAX - 1)) return INT_MAX - 1;
    return static_cast<int>(quotient);
}

void ShiftyObstacle::Start() {
    obstacle = GetComponent<Obstacle>();
    animationController = GetComponent<engine::Animator>();
    if (!obstacle) {
        engine::Debug::LogWarning("ShiftyObstacle on '" + gameObject()->name() +
                                  "': no obstacle on the object to record its lane; it does not shift");
        return;
    }
    StartRoutine(SinkRoutine());
}

void ShiftyObstacle::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(moveEffect, animationController, obstacle);
}

// A lane that is not in the list counts as index 0, the left lane, so the result can index
// lanePositions without a further check.
std::size_t ShiftyObstacle::IndexOf(Obstacle::Lane lane) const {
    const auto it = std::find(lanes.begin(), lanes.end(), lane);
    return it == lanes.end() ? 0 : static_cast<std::size_t>(it - lanes.begin());
}

void ShiftyObstacle::ChooseNewLane() {
    const int current = obstacle ? static_cast<int>(IndexOf(obstacle->GetLane())) : 0;
    // With the current lane excluded, integer division maps r 0 and 1 as follows: current 0 gives
    // 1 or 2, current 1 gives 0 or 2, and current 2 gives 0 or 1.
    const int r = engine::Random::Range(0, 2);
    // The r-th of the two other lanes, in ascending order.
    const int next = excludeCurrentLane ? (r == 0 ? (2 - current) / 2 : 2 - current / 2) : r;
    MoveToLane(lanes[static_cast<std::size_t>(next)]);
}

void ShiftyObstacle::MoveToLane(Obstacle::Lane lane) {
    // The recorded lane is what the next ChooseNewLane reads back, so it has to change together
    // with the position.
    if (Obstacle* o = obstacle.get()) o->SetLane(lane);
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    p.x = lanePositions[IndexOf(lane)];
    t->position(p);
}

engine::Routine ShiftyObstacle::SinkRoutine() { return VerticalRoutine(true); }
engine::Routine ShiftyObstacle::RiseRoutine() { return VerticalRoutine(false); }

engine::Routine ShiftyObstacle::VerticalRoutine(bool sinking) {
    const float startHeight = transform()->position().y;
    // The target is relative to the height at which this movement starts. A sink from 0 with a
    // depth of 10 ends at -10 and the rise returns to 0, provided both curves end at weight 1.
    const float targetHeight = sinking ? startHeight - sinkDepth : startHeight + sinkDepth;
    if (engine::ParticleSystem* effect = moveEffect.get()) effect->Play();
    if (engine::Animator* animator = animationController.get()) animator->SetTrigger(sinking ? kDescend : kAscend);
    // A movement that starts while time stands still takes its frame time from the first
    // frame that moves; it cannot be measured in frames of no time.
    while (!(engine::Time::deltaTime() > 0)) co_await engine::NextFrame{};
    // The count is fixed here for the whole movement. One second at a frame time of 0.25 gives 4,
    // and the loop then sets five heights, at progress 0, 0.25, 0.5, 0.75 and 1.
    const int stepCount = StepCount(sinking ? sinkTime : riseTime, engine::Time::deltaTime());
    const Curve& curve = sinking ? sinkCurve : riseCurve;
    for (int step = 0; step <= stepCount; ++step) {
        // The next stage starts before the last height is set, so a sink's lane change
        // lands in the same frame as its lowest point.
        if (step == stepCount) StartRoutine(sinking ? ShiftRoutine() : IdleRoutine());
        // A count of 0 makes a single pass that goes straight to progress 1 and avoids dividing by
        // zero.
        const float progress = stepCount > 0 ? static_cast<float>(step) / static_cast<float>(stepCount) : 1.0f;
        const float weight = engine::Mathf::Clamp01(Evaluate(curve, progress));
        engine::Transform* t = transform();
        // Read after the next stage has been started, so the x of a lane change is carried over
        // when only y is replaced.
        engine::Vector3 p = t->position();
        p.y = startHeight + (targetHeight - startHeight) * weight;
        t->position(p);
        co_await engine::NextFrame{};
    }
}

engine::Routine ShiftyObstacle::ShiftRoutine() {
    ChooseNewLane();
    co_await engine::WaitForSeconds{shiftPause};
    StartRoutine(RiseRoutine());
}

engine::Routine ShiftyObstacle::IdleRoutine() {
    co_await engine::WaitForSeconds{idleTime};
    StartRoutine(SinkRoutine());
}

}  // namespace tovrin
