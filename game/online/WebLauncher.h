#pragma once
// Opens a web page outside the game (browser or store). Only http and https addresses go on
// to the engine's opener: the game links to nothing else, so anything else is refused here.
#include <string>
#include <string_view>

namespace tovrin {

class WebLauncher {
public:
    static void OpenUrl(const std::string& url);
    static bool IsWebAddress(std::string_view url);
};

}  // namespace tovrin
