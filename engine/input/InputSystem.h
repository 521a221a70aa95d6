#pragma once
// The engine module behind Input: polls the sources at the start of each frame and keeps
// that frame's input (touches with phases and tap counts, key edges, axes, accelerometer),
// so Update and every physics step of the frame read the same values.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem : public IEngineModule {
public:
    // The current engine's input system, made and registered on first use; it goes away
    // with that engine.
    static InputSystem& Get();
    // Null when no engine runs or nobody has asked for input yet.
    static InputSystem* TryGet();

    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Sources are polled in the order they were added.
    void AddSource(std::shared_ptr<IInputSource> source);
    void RemoveSource(const IInputSource* source);
    std::size_t sourceCount() const { return sources_.size(); }

    void OnFrameBegin() override;
    void OnEngineDestroyed() override;

    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(KeyCode key) const { return KeyFlags(key) & kHeld; }
    bool GetKeyDown(KeyCode key) const { return KeyFlags(key) & kDown; }
    bool GetKeyUp(KeyCode key) const { return KeyFlags(key) & kUp; }
    bool anyKeyDown() const { return anyKeyDown_; }
    // Unknown names log an error once and read 0.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);
    Vector3 acceleration() const { return acceleration_; }
    Vector2 pointerPosition() const { return pointerPosition_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

private:
    enum KeyFlag : uint8_t { kHeld = 1, kDown = 2, kUp = 4 };
    struct AxisState {
        int definition = -1;
        float value = 0;
        float raw = 0;
        bool overridden = false;
    };
    // What a finger's last press left behind, for counting taps.
    struct TapRecord {
        TimeStamp releaseTime = 0;
        Vector2 pressPosition;
        int tapCount = 0;
        bool wasTap = false;
    };
    struct Tracked {
        TimeStamp pressTime = 0;
        Vector2 pressPosition;
        bool stayedStill = true;
        bool changedThisFrame = false;  // began or ended this frame: a second change waits a frame
    };

    explicit InputSystem(Engine& engine);
    uint8_t KeyFlags(KeyCode key) const;
    void BeginFrameState();
    bool Apply(const InputEvent& e, TimeStamp now);
    bool ApplyKey(const InputEvent& e);
    void ApplyAxisChange(const InputFrame::AxisChange& change);
    void UpdatePointer();
    void UpdateAxes(float dt);
    AxisState* FindAxis(std::string_view name);
    Touch* FindTouch(int finger);

    static std::unique_ptr<InputSystem> instance_;

    Engine* engine_;
    std::vector<std::shared_ptr<IInputSource>> sources_;
    std::vector<InputEvent> backlog_;  // changes held over to the next frame, in order
    InputFrame frame_;                  // what the sources hand over; reused every frame
    std::vector<InputEvent> pending_;   // this frame's changes being applied; reused
    std::vector<int> waitingFingers_;   // fingers with a change held over; reused
    std::vector<Touch> touches_;
    std::unordered_map<int, Tracked> tracked_;
    std::unordered_map<int, TapRecord> taps_;
    std::array<uint8_t, kKeyCodeCount> keys_{};
    std::array<bool, kKeyCodeCount> keyChangedThisFrame_{};
    bool anyKeyDown_ = false;
    std::vector<std::pair<std::string, AxisState>> axes_;
    std::vector<std::string> unknownAxesReported_;
    Vector3 acceleration_;
    Vector2 pointerPosition_;
    int screenWidth_;
    int screenHeight_;
};

}  // namespace engine
