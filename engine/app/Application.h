#pragma once
// What the game asks about the program and the machine it runs on. This is a desktop
// build: the platform is never a phone, URLs go to the desktop's opener.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/LocalDateTime.h"

namespace engine {

// Phone values exist so game code can compare against them; platform() never gives them.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Application {
public:
    static RuntimePlatform platform();
    static const char* platformName();
    static const char* ToString(RuntimePlatform p);
    static bool isMobilePlatform() { return false; }
    static const std::string& version();

    // Asks the running engine to stop after this frame.
    static void Quit();

    // Starts a program with these arguments, argv[0] being the program; true once it runs.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    // Opens an http, https or mailto URL with xdg-open, the URL passed as one argument
    // and no shell involved. Anything else is refused and logged; false then, or when the
    // opener cannot be started.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    // Replaces how programs are started (tests record instead); an empty one restores
    // the real launcher. Returns the one it replaced.
    static Launcher SetLauncher(Launcher launcher);

    // 2 when a network interface other than loopback is up and holds a default route,
    // else 0, unless set.
    static NetworkReachability internetReachability();
    static void internetReachability(NetworkReachability r);
    static void ClearReachabilityOverride();

    // Where the game keeps its files: the app sets it from --data-dir.
    static const std::string& persistentDataPath();
    static void persistentDataPath(std::string path);

    static LocalDateTime LocalNow();
    // A fixed "now" for tests; nullopt goes back to the clock.
    static void SetLocalNowOverride(std::optional<LocalDateTime> now);

    static bool isFocused();
    // The window reports focus here: the flag follows, and when it changes the running
    // engine's components get OnApplicationFocus.
    static void SetFocus(bool focused);

    // -1 lets the window run at its own pace.
    static int targetFrameRate();
    static void targetFrameRate(int fps);
};

}  // namespace engine
