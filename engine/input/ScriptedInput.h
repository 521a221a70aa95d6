#pragma once
// A timeline of input for tests and headless runs: touches, keys, accelerometer samples
// and axis overrides, each due at a clock time or at a frame number. Everything due by a
// frame is handed over in that frame's poll, frame-numbered entries first, then the
// timed ones in time order (entries at the same moment keep the order they were added).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct AtFrame {
    int64_t frame;  // Time::frameCount() of the frame that sees it; the first frame is 1
};

// A moment on the timeline: seconds on the timeline's clock, or AtFrame{n}.
struct InputMoment {
    InputMoment(double seconds) : seconds(seconds) {}  // NOLINT: plain numbers read as seconds
    InputMoment(AtFrame f) : frame(f.frame) {}         // NOLINT
    double seconds = 0;
    std::optional<int64_t> frame;
};

enum class TimelineClock {
    GameTime,      // Time::time(): stops while the game is paused
    UnscaledTime,  // Time::unscaledTime(): runs through pauses, for menus
};

class ScriptedInput : public IInputSource {
public:
    explicit ScriptedInput(TimelineClock clock = TimelineClock::GameTime) : clock_(clock) {}

    ScriptedInput& TouchDown(InputMoment at, int finger, Vector2 position);
    ScriptedInput& TouchMove(InputMoment at, int finger, Vector2 position);
    ScriptedInput& TouchUp(InputMoment at, int finger);
    ScriptedInput& TouchCancel(InputMoment at, int finger);
    // Press at `at`, release `holdSeconds` later.
    ScriptedInput& Tap(double at, int finger, Vector2 position, double holdSeconds = 0.05);
    // Press at `from`, move in `steps` even steps to `to` over `seconds`, release there.
    ScriptedInput& Swipe(double at, int finger, Vector2 from, Vector2 to, double seconds, int steps = 4);

    ScriptedInput& KeyDown(InputMoment at, KeyCode key);
    ScriptedInput& KeyUp(InputMoment at, KeyCode key);
    ScriptedInput& KeyPress(double at, KeyCode key, double holdSeconds = 0.05);

    ScriptedInput& Acceleration(InputMoment at, Vector3 value);
    ScriptedInput& Axis(InputMoment at, std::string axis, float value);
    ScriptedInput& ReleaseAxis(InputMoment at, std::string axis);

    void Poll(InputFrame& frame) override;

    // Entries not yet handed over.
    std::size_t pendingCount() const { return timed_.size() + framed_.size(); }
    bool finished() const { return pendingCount() == 0; }

private:
    struct Entry {
        enum class Kind { Event, Acceleration, Axis };
        Kind kind = Kind::Event;
        double seconds = 0;
        int64_t frame = 0;
        InputEvent event;
        Vector3 acceleration;
        std::string axis;
        std::optional<float> axisValue;
    };

    ScriptedInput& Add(InputMoment at, Entry entry);
    static void Deliver(const Entry& entry, InputFrame& frame);

    TimelineClock clock_;
    std::vector<Entry> timed_;   // sorted by time, stable
    std::vector<Entry> framed_;  // sorted by frame, stable
};

}  // namespace engine
