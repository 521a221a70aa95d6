#pragma once
// For tests: while it lives, programs the application would start are recorded here
// instead, argument by argument, and nothing is started.
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace engine {

class LaunchRecorder {
public:
    // accept: what the pretend launch reports back.
    explicit LaunchRecorder(bool accept = true);
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;

    const std::vector<std::vector<std::string>>& launches() const { return launches_; }

private:
    std::vector<std::vector<std::string>> launches_;
    Application::Launcher previous_;
};

}  // namespace engine
