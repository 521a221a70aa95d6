#pragma once
// Which save-me button the automatic player presses after a crash.
namespace tovrin::app {

enum class AutoRevive {
    NONE,   // declines: the countdown runs out
    GEMS,   // pays while the gems last; short, it answers the notice with No
    VIDEO,  // watches the video, once per run as the game offers it
};

}  // namespace tovrin::app
