/*
 * Turns polled input events into one fixed picture per frame. OnFrameBegin clears last frame's
 * edges, polls the sources into a reused InputFrame, applies held-over and new events in order,
 * then derives the pointer key and the axes from the result. Apply and ApplyKey return false when
 * a second change to the same finger or key must wait, and such events go to backlog_ for the next
 * frame. The single instance belongs to one engine, which it joins as a module in its constructor
 * and leaves in its destructor.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct InputTuning {
    double multiTapSeconds = 0.3;                     // release to next press, for the taps to count up
    double maxTapHoldSeconds = 0.5;                   // a longer press is a hold, not a tap
    float tapSlopPixels = 40.0f;                      // a finger that strays further is swiping, not tapping
    int defaultScreenWidth = 540;                     // pixels, until a presenter says otherwise
    int defaultScreenHeight = 960;                    // a phone held upright
    Vector3 restingAcceleration = Vector3{0, 0, -1};  // the device lying flat, screen up
};
constexpr InputTuning kTuning{};

// Keyboard axes, smoothed the way players are used to: they ramp towards the pressed
// direction, fall back when released, and jump to 0 first when reversed.
struct AxisDefinition {
    std::string_view name;
    KeyCode negative[2];
    KeyCode positive[2];
    float sensitivity;  // units per second towards the pressed direction
    float gravity;      // units per second back to 0
    bool snap;
};
constexpr float kSwitch = 1e6f;  // units per second: any frame reaches full deflection
constexpr AxisDefinition kAxes[] = {
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}, 3, 3, true},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}, 3, 3, true},
    // The runner changes lane only at full deflection, so its key axis switches at once.
    {"HorizontalMovementKey", {KeyCode::LeftArrow, KeyCode::None}, {KeyCode::RightArrow, KeyCode::None}, kSwitch,
     kSwitch, true},
};

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}  // namespace

std::unique_ptr<InputSystem> InputSystem::instance_;

InputSystem& InputSystem::Get() {
    Engine& engine = Engine::Current();
    // One system exists at a time. When another engine has become current, a fresh system replaces
    // the old one, whose sources, touches and key states go with it.
    if (!instance_ || instance_->engine_ != &engine) instance_.reset(new InputSystem(engine));
    return *instance_;
}

// Never creates or replaces the system: one that belongs to a different engine counts as none.
InputSystem* InputSystem::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return (engine && instance_ && instance_->engine_ == engine) ? instance_.get() : nullptr;
}

InputSystem::InputSystem(Engine& engine)
    : engine_(&engine),
      acceleration_(kTuning.restingAcceleration),
      screenWidth_(kTuning.defaultScreenWidth),
      screenHeight_(kTuning.defaultScreenHeight) {
    for (int i = 0; i < static_cast<int>(std::size(kAxes)); ++i) {
        AxisState a;
        // The index into kAxes links the state to its keys and speeds. An axis known only from a
        // source's override keeps -1 instead.
        a.definition = i;
        axes_.emplace_back(std::string(kAxes[i].name), a);
    }
    engine.AddModule(this);
}

InputSystem::~InputSystem() {
    if (engine_) engine_->RemoveModule(this);
}

void InputSystem::OnEngineDestroyed() {
    // Cleared before the reset, because the destructor it runs would otherwise call RemoveModule
    // on an engine that is being destroyed.
    engine_ = nullptr;
    if (instance_.get() == this) instance_.reset();  // deletes this
}

void InputSystem::AddSource(std::shared_ptr<IInputSource> source) {
    if (!source) {
        Debug::LogWarning("Input: ignoring a null input source");
        return;
    }
    // A source listed twice would be polled twice a frame and its events reported double.
    if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) return;
    sources_.push_back(std::move(source));
}

void InputSystem::RemoveSource(const IInputSource* source) {
    std::erase_if(sources_, [&](const std::shared_ptr<IInputSource>& s) { return s.get() == source; });
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("Input: ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

uint8_t InputSystem::KeyFlags(KeyCode key) const {
    const auto i = static_cast<std::size_t>(key);
    return i < keys_.size() ? keys_[i] : 0;
}

// ---- frame ------------------------------------------------------------------------

void InputSystem::OnFrameBegin() {
    // Must come before the events are applied: it removes touches that ended last frame and clears
    // the changed flags, without which held-over events would be put off again.
    BeginFrameState();
    const TimeStamp now = Time::unscaledTime();

    // The frame's buffers are kept from frame to frame, so steady input allocates nothing.
    InputFrame& frame = frame_;
    frame.events.clear();
    frame.acceleration.reset();
    frame.axisChanges.clear();
    // Walks by index and reads the size afresh, since Poll may change the vector and an iterator
    // would not survive that.
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        std::shared_ptr<IInputSource> keep = sources_[i];  // a source may remove itself while polled
        keep->Poll(frame);
    }

    // Held-over changes go first; once one change of a finger waits, the rest of that
    // finger's events wait behind it so their order is kept.
    std::vector<InputEvent>& pending = pending_;
    pending.clear();
    // The swap leaves backlog_ empty, so the loop below can refill it while walking pending.
    pending.swap(backlog_);
    pending.insert(pending.end(), frame.events.begin(), frame.events.end());
    std::vector<int>& waitingFingers = waitingFingers_;
    waitingFingers.clear();
    for (const InputEvent& e : pending) {
        const bool isTouch = e.type != InputEvent::Type::KeyDown && e.type != InputEvent::Type::KeyUp;
        if (isTouch) {
            // Down, up, down of one finger in a single poll spreads over three frames. The first
            // down applies and the up waits, with the second down behind it. Next frame the up
            // applies, but the down finds the touch still listed as ended and waits again. The
            // frame after, it begins a new touch.
            if (std::find(waitingFingers.begin(), waitingFingers.end(), e.fingerId) != waitingFingers.end() ||
                !Apply(e, now)) {
                waitingFingers.push_back(e.fingerId);
                backlog_.push_back(e);
            }
        } else if (!ApplyKey(e)) {
            backlog_.push_back(e);
        }
    }

    if (frame.acceleration) {
        if (IsFinite(*frame.acceleration)) {
            acceleration_ = *frame.acceleration;
        } else {
            Debug::LogWarning("Input: ignoring a non-finite accelerometer sample");
        }
    }
    // Applied before UpdateAxes, so an axis whose override just ended is driven by its keys in
    // this same frame.
    for (const auto& change : frame.axisChanges) ApplyAxisChange(change);
    UpdatePointer();
    UpdateAxes(Time::unscaledDeltaTime());
}

void InputSystem::BeginFrameState() {
    // A lifted finger's record stays for its next press, which overwrites it: presses then
    // allocate nothing.
    std::erase_if(touches_, [](const Touch& t) { return Ended(t); });
    // A finger that reports nothing stays in the list as Stationary; only a move event this frame
    // changes that.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    for (auto& [finger, tracked] : tracked_) tracked.changedThisFrame = false;
    // Drops the edges and keeps the held bit: a key pressed last frame goes from held and down to
    // held, a released one to 0.
    for (uint8_t& k : keys_) k &= kHeld;
    keyChangedThisFrame_.fill(false);
    anyKeyDown_ = false;
}

Touch* InputSystem::FindTouch(int finger) {
    for (Touch& t : touches_) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

// False when the event has to wait for the next frame: a finger begins or ends at most
// once per frame, so a tap shorter than a frame still shows Began, then Ended.
bool InputSystem::Apply(const InputEvent& e, TimeStamp now) {
    const int finger = e.fingerId;
    Touch* t = FindTouch(finger);
    auto warn = [finger](std::string_view what) {
        Debug::LogWarning("Input: finger " + std::to_string(finger) + " " + std::string(what));
    };
    switch (e.type) {
        case InputEvent::Type::TouchDown: {
            // Returning true means the event is used up, not that it had an effect; ignored events
            // must not come back next frame.
            if (!IsFinite(e.position)) {
                warn("pressed at a non-finite position; ignored");
                return true;
            }
            if (t && Ended(*t)) return false;
            if (t) {
                warn("pressed while already down; taken as a move");
                InputEvent move = e;
                move.type = InputEvent::Type::TouchMove;
                return Apply(move, now);
            }
            int tapCount = 1;
            auto tap = taps_.find(finger);
            // Time runs from the last release to this press, distance from press to press. After a
            // tap released at 1.0 s, a press at 1.2 s nearby counts 2, while one at 1.4 s starts
            // again at 1.
            if (tap != taps_.end() && tap->second.wasTap && now - tap->second.releaseTime <= kTuning.multiTapSeconds &&
                Vector2::Distance(e.position, tap->second.pressPosition) <= kTuning.tapSlopPixels) {
                tapCount = tap->second.tapCount + 1;
            }
            touches_.push_back(Touch{finger, TouchPhase::Began, e.position, Vector2::zero(), tapCount});
            tracked_[finger] = Tracked{now, e.position, true, true};
            return true;
        }
        case InputEvent::Type::TouchMove: {
            if (!t) {
                warn("moved without being pressed; ignored");
                return true;
            }
            if (Ended(*t)) return false;
            if (!IsFinite(e.position)) {
                warn("moved to a non-finite position; ignored");
                return true;
            }
            const Vector2 delta = e.position - t->position;
            if (delta == Vector2::zero()) return true;
            t->position = e.position;
            // Added up, since one frame can bring several moves: from x 10 to 14 to 17 gives a
            // delta of 7.
            t->deltaPosition += delta;
            // Began is left alone, so a finger that presses and moves within one frame still shows
            // its press.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            Tracked& tracked = tracked_[finger];
            // Measured from the press point and not set back until the next press, so a finger
            // that strays and returns is still no tap.
            if (Vector2::Distance(e.position, tracked.pressPosition) > kTuning.tapSlopPixels) tracked.stayedStill = false;
            return true;
        }
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel: {
            if (!t) {
                warn("released without being pressed; ignored");
                return true;
            }
            Tracked& tracked = tracked_[finger];
            // A finger that began this frame has to show Began for a whole frame before it may
            // end.
            if (tracked.changedThisFrame) return false;
            tracked.changedThisFrame = true;
            if (e.type == InputEvent::Type::TouchCancel) {
                t->phase = TouchPhase::Canceled;
                // With the record gone, the next press of this finger counts from 1.
                taps_.erase(finger);
            } else {
                t->phase = TouchPhase::Ended;
                // Both times are frame times, not the moments the events occurred.
                const bool wasTap = tracked.stayedStill && now - tracked.pressTime <= kTuning.maxTapHoldSeconds;
                taps_[finger] = TapRecord{now, tracked.pressPosition, t->tapCount, wasTap};
            }
            return true;
        }
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: return ApplyKey(e);
    }
    return true;
}

bool InputSystem::ApplyKey(const InputEvent& e) {
    const auto i = static_cast<std::size_t>(e.key);
    if (e.key == KeyCode::None || e.key == KeyCode::Mouse0 || i >= keys_.size()) {
        Debug::LogWarning("Input: ignoring a key event for " + std::string(KeyCodeName(e.key)) +
                          " (the pointer button follows finger 0)");
        return true;
    }
    const bool down = e.type == InputEvent::Type::KeyDown;
    // Has to precede the repeat check. With down, up, down in one frame the up waits; testing the
    // held state first would drop the second down as a repeat, and the waiting up would then leave
    // the key released.
    if (keyChangedThisFrame_[i]) return false;
    const bool held = keys_[i] & kHeld;
    if (down == held) return true;  // repeats and stray releases change nothing
    // A release sets kUp alone, so GetKey is already false in the frame where GetKeyUp is true.
    keys_[i] = down ? (kHeld | kDown) : kUp;
    keyChangedThisFrame_[i] = true;
    if (down) anyKeyDown_ = true;
    return true;
}

// Rebuilds the Mouse0 flags from finger 0 each frame, which is why ApplyKey refuses events for
// that key. It runs after the touches are settled. With no finger 0 the flags are 0 and the
// pointer keeps its last position.
void InputSystem::UpdatePointer() {
    uint8_t flags = 0;
    if (const Touch* t = FindTouch(0)) {
        pointerPosition_ = t->position;
        if (t->phase == TouchPhase::Began) {
            flags = kHeld | kDown;
        } else if (Ended(*t)) {
            flags = kUp;
        } else {
            flags = kHeld;
        }
    }
    keys_[static_cast<std::size_t>(KeyCode::Mouse0)] = flags;
    if (flags & kDown) anyKeyDown_ = true;
}

// ---- axes -------------------------------------------------------------------------

InputSystem::AxisState* InputSystem::FindAxis(std::string_view name) {
    for (auto& [axisName, state] : axes_) {
        if (axisName == name) return &state;
    }
    return nullptr;
}

void InputSystem::ApplyAxisChange(const InputFrame::AxisChange& change) {
    AxisState* a = FindAxis(change.axis);
    if (!change.value) {
        // Clears the override and sets the value to 0, so a key axis ramps up from rest. An axis
        // without a definition stays known and reads 0.
        if (a) *a = AxisState{a->definition};
        return;
    }
    float v = *change.value;
    if (!std::isfinite(v)) {
        Debug::LogWarning("Input: ignoring a non-finite value for axis \"" + change.axis + "\"");
        return;
    }
    if (v < -1 || v > 1) {
        Debug::LogWarning("Input: axis \"" + change.axis + "\" value " + std::to_string(v) + " clamped to [-1, 1]");
        v = Mathf::Clamp(v, -1.0f, 1.0f);
    }
    // A source may bring in an axis of its own; with no definition UpdateAxes skips it, and it
    // holds the value until the next change.
    if (!a) {
        axes_.emplace_back(change.axis, AxisState{});
        a = &axes_.back().second;
    }
    a->overridden = true;
    a->value = v;
    a->raw = v;
}

void InputSystem::UpdateAxes(float dt) {
    for (auto& [name, a] : axes_) {
        if (a.overridden || a.definition < 0) continue;
        const AxisDefinition& d = kAxes[a.definition];
        auto anyHeld = [&](const KeyCode (&keys)[2]) {
            return std::any_of(std::begin(keys), std::end(keys),
                               [&](KeyCode k) { return k != KeyCode::None && GetKey(k); });
        };
        // Opposite directions held together cancel to 0, and the axis then falls back as if
        // released.
        a.raw = (anyHeld(d.positive) ? 1.0f : 0.0f) - (anyHeld(d.negative) ? 1.0f : 0.0f);
        if (a.raw != 0) {
            // With the value at -0.5 and the positive key now held, the product is negative: the
            // value jumps to 0 and climbs from there. At sensitivity 3, a frame of 0.02 s adds
            // 0.06.
            if (d.snap && a.value * a.raw < 0) a.value = 0;
            a.value = Mathf::MoveTowards(a.value, a.raw, d.sensitivity * dt);
        } else {
            a.value = Mathf::MoveTowards(a.value, 0, d.gravity * dt);
        }
    }
}

float InputSystem::GetAxis(std::string_view name) {
    if (const AxisState* a = FindAxis(name)) return a->value;
    if (std::find(unknownAxesReported_.begin(), unknownAxesReported_.end(), name) == unknownAxesReported_.end()) {
        unknownAxesReported_.emplace_back(name);
        Debug::LogError("Input: axis \"" + std::string(name) + "\" is not set up; it reads 0");
    }
    return 0;
}

float InputSystem::GetAxisRaw(std::string_view name) {
    if (const AxisState* a = FindAxis(name)) return a->raw;
    // Reached only for an unknown name; GetAxis does the one-time report and gives 0.
    return GetAxis(name);
}

}  // namespace engine
