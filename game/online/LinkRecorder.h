#pragma once
// Headless and automatic runs open nothing outside the game: installed before the first scene,
// this launcher writes "link recorded: <host>" to the log for each address the game would
// open, counts it, and starts no program.
#include <string>
#include <string_view>

namespace tovrin {

class LinkRecorder {
public:
    // Replaces the engine's launcher for the rest of the launch and zeroes the count.
    static void Install();
    // Addresses recorded since Install.
    static int Count();
    // The host part of an address ("example.com" of "https://user@example.com:8080/x"), or
    // the whole address cut short when it has none.
    static std::string HostOf(std::string_view url);
};

}  // namespace tovrin
