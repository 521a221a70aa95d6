#pragma once
// One clip of a legacy Animation component and how far it has played.
#include <string>

namespace engine {

enum class WrapMode {
    Once,           // stops and rewinds at the end
    Loop,           // starts over
    ClampForever,   // holds the last frame and keeps playing
};

class AnimationState {
public:
    AnimationState(std::string name, float length, WrapMode wrapMode)
        : name_(std::move(name)), length_(length), wrapMode_(wrapMode) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Negative plays backwards, from the end towards 0.
    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }
    float time() const { return time_; }
    void time(float t) { time_ = t; }
    float normalizedTime() const { return length_ > 0 ? time_ / length_ : 0.0f; }
    void normalizedTime(float n) { time_ = n * length_; }
    // Whether it is playing.
    bool enabled() const { return enabled_; }
    void enabled(bool on) { enabled_ = on; }
    WrapMode wrapMode() const { return wrapMode_; }
    void wrapMode(WrapMode mode) { wrapMode_ = mode; }

private:
    std::string name_;
    float length_;
    float speed_ = 1;
    float time_ = 0;
    bool enabled_ = false;
    WrapMode wrapMode_;
};

}  // namespace engine
