#pragma once
// Legacy clip player: named clips with lengths and speeds, one playing at a time.
// States are listed in the order their clips were added.
#include <deque>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    // A clip of the same name replaces the old one's length and wrap mode. The reference
    // stays valid for the component's life.
    AnimationState& AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // The clip Play() without a name and playAutomatically (at Start) use; none until set.
    const std::string& clip() const { return defaultClip_; }
    void clip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void playAutomatically(bool on) { playAutomatically_ = on; }

    // Stops the others. A clip at rest with a negative speed starts from its end. Returns
    // false (logged) for an unknown clip. Playing the clip that plays already does not rewind it.
    bool Play(std::string_view name);
    bool Play();
    // No blending here: the same as Play.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops and rewinds.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Unknown names log an error and give a detached state that plays nothing.
    AnimationState& operator[](std::string_view name);
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;

    std::deque<AnimationState>::iterator begin() { return states_.begin(); }
    std::deque<AnimationState>::iterator end() { return states_.end(); }
    std::deque<AnimationState>::const_iterator begin() const { return states_.begin(); }
    std::deque<AnimationState>::const_iterator end() const { return states_.end(); }

    // Moves every playing state on by this much scaled time.
    void Advance(float seconds);

    void Start() override;
    void Update() override;

private:
    std::deque<AnimationState> states_;
    AnimationState missing_{"", 0, WrapMode::Once};
    std::string defaultClip_;
    bool playAutomatically_ = true;
};

}  // namespace engine
