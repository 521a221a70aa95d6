#pragma once
// Full-screen movie playback as a phone's player gives it: the call blocks until the movie
// has ended, then every clock moves on by the time it showed. Headless nothing shows and the
// whole length passes at once; the window puts up a screen of its own for it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class FullScreenMovieControlMode { Full, Minimal, CancelOnInput, Hidden };
enum class FullScreenMovieScalingMode { None, AspectFit, AspectFill, Fill };

class Handheld {
public:
    // The movies that ship with the app, by file name, and their lengths. No movie file exists
    // yet, so this list stands for them: any other name is a file that does not exist.
    static void ShipMovie(const std::string& file, double seconds);
    static std::optional<double> ShippedMovieSeconds(std::string_view file);

    // Plays the file and returns when it has ended: at once for a file that does not exist.
    // The seconds it showed.
    static double PlayFullScreenMovie(std::string_view file, const Color& background,
                                      FullScreenMovieControlMode controlMode, FullScreenMovieScalingMode scalingMode);

    // How many times each file played in this launch.
    static const std::map<std::string, int, std::less<>>& Plays();

    // What shows a movie on a screen: given the file and its length, it returns the seconds
    // shown (less when the player skipped). None: nothing is shown and the length passes.
    using Screen = std::function<double(const std::string& file, double seconds)>;
    // Returns the screen it replaced.
    static Screen SetScreen(Screen screen);
};

}  // namespace engine
