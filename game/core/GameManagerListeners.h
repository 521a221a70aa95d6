#pragma once
// The run manager's own events, one small interface each. They live apart from
// GameManager.h so that listeners can implement them without pulling in the run manager.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace tovrin {

class IRunStartedListener {
public:
    virtual ~IRunStartedListener() = default;
    virtual void OnRunStarted() = 0;
};

class IRunEndedListener {
public:
    virtual ~IRunEndedListener() = default;
    virtual void OnRunEnded() = 0;
};

class IGamePausedListener {
public:
    virtual ~IGamePausedListener() = default;
    virtual void OnGamePaused() = 0;
};

class IGameResumedListener {
public:
    virtual ~IGameResumedListener() = default;
    virtual void OnGameResumed() = 0;
};

class IRunQuitListener {
public:
    virtual ~IRunQuitListener() = default;
    virtual void OnRunQuit() = 0;
};

class ISpeedChangedListener {
public:
    virtual ~ISpeedChangedListener() = default;
    virtual void OnSpeedChanged(float speed) = 0;
};

// The icon is a shared UI picture, so a listener may keep showing it; it may be null.
class INotificationListener {
public:
    virtual ~INotificationListener() = default;
    virtual void OnNotification(const std::string& text, const std::shared_ptr<engine::Sprite>& icon) = 0;
};

}  // namespace tovrin
