/*
 * Puts a recording launcher in place for its own lifetime and hands the previous one back on
 * destruction.
 */
#include "engine/app/LaunchRecorder.h"

namespace engine {

LaunchRecorder::LaunchRecorder(bool accept) {
    previous_ = Application::SetLauncher([this, accept](const std::vector<std::string>& argv) {
        launches_.push_back(argv);
        return accept;
    });
}

LaunchRecorder::~LaunchRecorder() { Application::SetLauncher(std::move(previous_)); }

}  // namespace engine
