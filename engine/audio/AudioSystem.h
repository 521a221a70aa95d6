#pragma once
// The current engine's audio clock and listener state. Sources measure how much of a
// clip has played on this clock: it follows scaled game time and stands still while the
// listener is paused. Made on first use, gone with its engine, so every engine starts
// with an unpaused listener at full volume.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

class AudioSystem : public IEngineModule {
public:
    static AudioSystem& Get();
    // Null when no engine runs or nobody has used audio in it yet.
    static AudioSystem* TryGet();

    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    TimeStamp clock() const { return clock_; }

    bool listenerPaused() const { return listenerPaused_; }
    void listenerPaused(bool paused);
    float listenerVolume() const { return listenerVolume_; }
    void listenerVolume(float volume);

    void OnFrameBegin() override;
    void OnEngineDestroyed() override;

private:
    explicit AudioSystem(Engine& engine);

    static std::unique_ptr<AudioSystem> instance_;

    Engine* engine_;
    TimeStamp clock_ = 0;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1;
};

}  // namespace engine
