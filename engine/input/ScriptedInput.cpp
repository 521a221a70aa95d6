/*
 * Builds a timeline of input entries and hands the due ones to each frame. The builder methods
 * wrap their arguments in an Entry and pass it to Add, which files it by frame number or by
 * seconds and returns the object so calls can be chained. Poll takes due entries off the front of
 * both lists, so each is delivered once, and one added after its moment goes out at the next poll.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Timeline times come from sums of frame lengths; this much early still counts as due.
constexpr double kDueSlackSeconds = 1e-6;

}  // namespace

ScriptedInput& ScriptedInput::Add(InputMoment at, Entry entry) {
    if (at.frame) {
        entry.frame = *at.frame;
        // The search lands after entries with an equal frame, which keeps ties in the order they
        // were added: a second 3 added to 3, 5 goes between them.
        auto pos = std::upper_bound(framed_.begin(), framed_.end(), entry.frame,
                                    [](int64_t f, const Entry& e) { return f < e.frame; });
        framed_.insert(pos, std::move(entry));
        return *this;
    }
    // NaN compares false with everything and would break the sorted order that the search and Poll
    // rely on; positive infinity would never fall due, leaving finished() false for good.
    if (!std::isfinite(at.seconds)) {
        Debug::LogWarning("ScriptedInput: dropping an entry at a non-finite time");
        return *this;
    }
    entry.seconds = at.seconds;
    auto pos = std::upper_bound(timed_.begin(), timed_.end(), entry.seconds,
                                [](double s, const Entry& e) { return s < e.seconds; });
    timed_.insert(pos, std::move(entry));
    return *this;
}

ScriptedInput& ScriptedInput::TouchDown(InputMoment at, int finger, Vector2 position) {
    Entry e;
    e.event = {InputEvent::Type::TouchDown, finger, position};
    return Add(at, std::move(e));
}

ScriptedInput& ScriptedInput::TouchMove(InputMoment at, int finger, Vector2 position) {
    Entry e;
    e.event = {InputEvent::Type::TouchMove, finger, position};
    return Add(at, std::move(e));
}

ScriptedInput& ScriptedInput::TouchUp(InputMoment at, int finger) {
    Entry e;
    e.event = {InputEvent::Type::TouchUp, finger, {}};
    return Add(at, std::move(e));
}

ScriptedInput& ScriptedInput::TouchCancel(InputMoment at, int finger) {
    Entry e;
    e.event = {InputEvent::Type::TouchCancel, finger, {}};
    return Add(at, std::move(e));
}

// A negative hold counts as zero. The release then shares the press's time but still follows it,
// because it is added second.
ScriptedInput& ScriptedInput::Tap(double at, int finger, Vector2 position, double holdSeconds) {
    return TouchDown(at, finger, position).TouchUp(at + std::max(0.0, holdSeconds), finger);
}

// Step i of n falls at the fraction i/n of both time and path. With at = 1, seconds = 0.4 and 4
// steps, the moves come at about 1.1, 1.2, 1.3 and 1.4.
ScriptedInput& ScriptedInput::Swipe(double at, int finger, Vector2 from, Vector2 to, double seconds, int steps) {
    steps = std::max(1, steps);
    seconds = std::max(0.0, seconds);
    TouchDown(at, finger, from);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        TouchMove(at + seconds * t, finger, Vector2::LerpUnclamped(from, to, t));
    }
    // The last step has t exactly 1, so it shares this time; adding the release afterwards keeps
    // it behind that move.
    return TouchUp(at + seconds, finger);
}

ScriptedInput& ScriptedInput::KeyDown(InputMoment at, KeyCode key) {
    Entry e;
    e.event = {InputEvent::Type::KeyDown, 0, {}, key};
    return Add(at, std::move(e));
}

ScriptedInput& ScriptedInput::KeyUp(InputMoment at, KeyCode key) {
    Entry e;
    e.event = {InputEvent::Type::KeyUp, 0, {}, key};
    return Add(at, std::move(e));
}

ScriptedInput& ScriptedInput::KeyPress(double at, KeyCode key, double holdSeconds) {
    return KeyDown(at, key).KeyUp(at + std::max(0.0, holdSeconds), key);
}

ScriptedInput& ScriptedInput::Acceleration(InputMoment at, Vector3 value) {
    Entry e;
    e.kind = Entry::Kind::Acceleration;
    e.acceleration = value;
    return Add(at, std::move(e));
}

ScriptedInput& ScriptedInput::Axis(InputMoment at, std::string axis, float value) {
    Entry e;
    e.kind = Entry::Kind::Axis;
    e.axis = std::move(axis);
    e.axisValue = value;
    return Add(at, std::move(e));
}

// Leaves axisValue empty, which tells a release apart from an axis held at 0.
ScriptedInput& ScriptedInput::ReleaseAxis(InputMoment at, std::string axis) {
    Entry e;
    e.kind = Entry::Kind::Axis;
    e.axis = std::move(axis);
    return Add(at, std::move(e));
}

void ScriptedInput::Deliver(const Entry& entry, InputFrame& frame) {
    switch (entry.kind) {
        case Entry::Kind::Event: frame.events.push_back(entry.event); break;
        // A frame holds one acceleration, so when several samples are due together the last one
        // delivered wins, while events and axis changes all accumulate.
        case Entry::Kind::Acceleration: frame.acceleration = entry.acceleration; break;
        case Entry::Kind::Axis: frame.axisChanges.push_back({entry.axis, entry.axisValue}); break;
    }
}

void ScriptedInput::Poll(InputFrame& frame) {
    const int64_t frameNumber = Time::frameCount();
    std::size_t due = 0;
    while (due < framed_.size() && framed_[due].frame <= frameNumber) Deliver(framed_[due++], frame);
    // Erased in one go after the loop, so the indices stay valid while entries are delivered.
    framed_.erase(framed_.begin(), framed_.begin() + static_cast<std::ptrdiff_t>(due));

    const double now = clock_ == TimelineClock::GameTime ? Time::time() : Time::unscaledTime();
    // Adding 0.1 ten times in doubles gives just under 1.0; without the slack an entry at 1.0
    // would slip to the next frame.
    due = 0;
    while (due < timed_.size() && timed_[due].seconds <= now + kDueSlackSeconds) Deliver(timed_[due++], frame);
    timed_.erase(timed_.begin(), timed_.begin() + static_cast<std::ptrdiff_t>(due));
}

}  // namespace engine
