#include "game/online/LinkRecorder.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace tovrin {
namespace {

struct RecorderTuning {
    std::size_t loggedLength = 60;  // an address without a host is logged cut to this
};
constexpr RecorderTuning kTuning{};

int& Recorded() {
    static int count = 0;
    return count;
}

}  // namespace

std::string LinkRecorder::HostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        // mailto: and the like: the part after the colon names no host.
        return std::string(url.substr(0, std::min(url.find(':'), kTuning.loggedLength)));
    }
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        rest = rest.substr(0, rest.find(']') == std::string_view::npos ? rest.size() : rest.find(']') + 1);
    } else {
        rest = rest.substr(0, rest.find(':'));
    }
    return std::string(rest.substr(0, kTuning.loggedLength));
}

void LinkRecorder::Install() {
    Recorded() = 0;
    engine::Application::SetLauncher([](const std::vector<std::string>& argv) {
        ++Recorded();
        // Only the host: an address may carry a player's details in its path or query.
        engine::Debug::Log("link recorded: " + (argv.size() > 1 ? HostOf(argv.back()) : std::string()));
        return true;
    });
}

int LinkRecorder::Count() { return Recorded(); }

}  // namespace tovrin
