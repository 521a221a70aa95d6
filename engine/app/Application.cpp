/*
 * Answers the game's questions about its platform, network, clock, data folder and focus, and
 * passes a few requests out to the desktop or the engine. Most answers rest on one process-wide
 * record behind State(), where a reachability or time override wins over what the system reports
 * until it is cleared. A link goes through IsOpenableUrl first, then to the installed launcher or,
 * when none is set, to LaunchDetached. Quit and focus changes reach the engine only while one is
 * current.
 */
#include "engine/app/Application.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/app/RouteTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AppTuning {
    const char* version = "0.1.0";            // keep in step with project() in the top CMakeLists.txt
    const char* urlOpener = "xdg-open";       // the desktop's opener, found on PATH
    std::size_t maxUrlLength = 8192;          // longer is not a link a player clicked
    std::size_t maxLoggedUrlLength = 120;     // refused URLs are logged cut to this
    double reachabilityRecheckSeconds = 2.0;  // how long a look at the interfaces stays good
    const char* unsetDataPath = ".";          // used, with a warning, before the app sets the path
};
constexpr AppTuning kTuning{};

// The optionals tell "not set" apart from a real value. reachabilitySeenAt means something only
// once reachabilitySeen holds a value.
struct AppState {
    Application::Launcher launcher;
    std::optional<NetworkReachability> reachabilityOverride;
    std::optional<NetworkReachability> reachabilitySeen;
    std::chrono::steady_clock::time_point reachabilitySeenAt;
    std::string persistentDataPath;
    bool dataPathWarned = false;
    std::optional<LocalDateTime> nowOverride;
    bool focused = true;
    int targetFrameRate = -1;
};

// Built on the first call, so it is ready even when another static initialiser asks for it.
AppState& State() {
    static AppState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Control bytes become '?' so that a refused URL cannot break up the log line. A 200-byte URL is
// shown as its first 120 bytes plus "...".
std::string ForLog(std::string_view url) {
    std::string shown;
    for (char c : url.substr(0, kTuning.maxLoggedUrlLength)) {
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    }
    if (url.size() > kTuning.maxLoggedUrlLength) shown += "...";
    return shown;
}

// Double fork, so the opener is adopted by init and never left as our zombie. A
// close-on-exec pipe tells the parent whether the exec itself failed.
bool LaunchDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // The pointers borrow argv's strings, and the array is built before the fork because
    // allocating in the child would not be async-signal-safe.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Debug::LogError(std::string("Application: cannot start ") + argv[0] + ": " + std::strerror(errno));
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        // Saved first, since close may overwrite errno before it is logged.
        int err = errno;
        close(report[0]);
        close(report[1]);
        Debug::LogError(std::string("Application: cannot start ") + argv[0] + ": " + std::strerror(err));
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here to the exec.
        close(report[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            // A session of its own detaches the opener from our controlling terminal.
            setsid();
            int devNull = open("/dev/null", O_RDONLY);
            if (devNull >= 0) {
                dup2(devNull, STDIN_FILENO);
                close(devNull);
            }
            // Returns only on failure. On success the exec closes the pipe's write end, and that
            // silence is the parent's sign that the program started.
            execvp(args[0], args.data());
            int err = errno;
            ssize_t ignored = write(report[1], &err, sizeof err);
            (void)ignored;
            // _exit rather than exit, so the copied process does not run the parent's exit
            // handlers or flush its buffered output a second time.
            _exit(127);
        }
        // A failed second fork travels through the same pipe, so the parent handles it just like a
        // failed exec.
        if (grandchild < 0) {
            int err = errno;
            ssize_t ignored = write(report[1], &err, sizeof err);
            (void)ignored;
        }
        _exit(0);
    }
    // The parent must drop its own write end, or the read below would never see end of file.
    close(report[1]);
    int status = 0;
    // Reaps the first child, which exits right after the second fork. A signal may interrupt the
    // wait, hence the retry.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    // Bytes received are the errno of a failed fork or exec; 0 means the pipe closed with nothing
    // to report.
    if (got > 0) {
        Debug::LogError(std::string("Application: cannot start ") + argv[0] + ": " + std::strerror(execError));
        return false;
    }
    return true;
}

NetworkReachability LookAtInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Debug::LogWarning(std::string("Application: cannot list network interfaces: ") + std::strerror(errno) +
                          "; taken as offline");
        return NetworkReachability::NotReachable;
    }
    // Only an interface the kernel would send through counts: one that holds a default route.
    std::vector<std::string> up;
    // The list has an entry per address, so an interface with both IPv4 and IPv6 may be named
    // twice; that does no harm to a membership test. Entries without an address are skipped before
    // the family is read.
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || !i->ifa_name) continue;
        int family = i->ifa_addr->sa_family;
        unsigned flags = i->ifa_flags;
        if ((family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
            !(flags & IFF_LOOPBACK)) {
            up.emplace_back(i->ifa_name);
        }
    }
    freeifaddrs(list);
    const bool online = !up.empty() && RouteTable::HasDefaultRouteOn(up);
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

RuntimePlatform Application::platform() {
#if defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

const char* Application::ToString(RuntimePlatform p) {
    switch (p) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    }
    return "Unknown";
}

const char* Application::platformName() { return ToString(platform()); }

const std::string& Application::version() {
    static const std::string version = kTuning.version;
    return version;
}

void Application::Quit() {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->Quit();
    } else {
        Debug::LogWarning("Application: Quit with no engine running does nothing");
    }
}

bool Application::IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kTuning.maxUrlLength) return false;
    for (char c : url) {
        auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7f) return false;  // controls and spaces are never part of a link
    }
    for (std::string_view web : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(url, web)) return url.size() > web.size() && url[web.size()] != '/';
    }
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("Application: OpenURL refuses '" + ForLog(url) + "': only http, https and mailto links open");
        return false;
    }
    // The check above guarantees that the URL starts with its scheme, so the opener cannot take it
    // for an option beginning with '-'.
    std::vector<std::string> argv{kTuning.urlOpener, url};
    const Launcher& launcher = State().launcher;
    return launcher ? launcher(argv) : LaunchDetached(argv);
}

// Handing back the old launcher lets a caller put it back later, as LaunchRecorder does.
Application::Launcher Application::SetLauncher(Launcher launcher) {
    Launcher previous = std::move(State().launcher);
    State().launcher = std::move(launcher);
    return previous;
}

NetworkReachability Application::internetReachability() {
    AppState& s = State();
    if (s.reachabilityOverride) return *s.reachabilityOverride;
    auto now = std::chrono::steady_clock::now();
    if (!s.reachabilitySeen ||
        std::chrono::duration<double>(now - s.reachabilitySeenAt).count() > kTuning.reachabilityRecheckSeconds) {
        s.reachabilitySeen = LookAtInterfaces();
        s.reachabilitySeenAt = now;
    }
    return *s.reachabilitySeen;
}

// Leaves the remembered look alone, so clearing the override may return to it if it is still
// fresh.
void Application::internetReachability(NetworkReachability r) { State().reachabilityOverride = r; }

void Application::ClearReachabilityOverride() { State().reachabilityOverride.reset(); }

// An empty path counts as unset. The warning appears once rather than on each call, and the
// fallback string is static so that the returned reference stays valid.
const std::string& Application::persistentDataPath() {
    AppState& s = State();
    if (s.persistentDataPath.empty()) {
        static const std::string unset = kTuning.unsetDataPath;
        if (!s.dataPathWarned) {
            s.dataPathWarned = true;
            Debug::LogWarning("Application: the persistent data path was never set; the current folder is used");
        }
        return unset;
    }
    return s.persistentDataPath;
}

void Application::persistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
    // Re-arms the warning, so setting an empty path later is reported again.
    State().dataPathWarned = false;
}

LocalDateTime Application::LocalNow() {
    if (State().nowOverride) return *State().nowOverride;
    // One reading supplies both the seconds and the milliseconds, so the two describe the same
    // instant.
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        Debug::LogWarning("Application: the local time is not known; the epoch is used");
        return LocalDateTime{};
    }
    return LocalDateTime::FromTm(local, static_cast<int>(ms < 0 ? ms + 1000 : ms));
}

void Application::SetLocalNowOverride(std::optional<LocalDateTime> now) { State().nowOverride = now; }

bool Application::isFocused() { return State().focused; }

// Repeated reports of the same focus stop here, so components hear only changes. The flag is
// stored before the engine is told, so a handler that calls isFocused sees the new value, and it
// is kept even with no engine.
void Application::SetFocus(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    if (Engine* engine = Engine::TryCurrent()) engine->SendApplicationFocus(focused);
}

int Application::targetFrameRate() { return State().targetFrameRate; }

// Zero and negative rates collapse to -1, so readers have a single "no limit" value to test: 0 and
// -5 both give -1, 60 stays 60.
void Application::targetFrameRate(int fps) { State().targetFrameRate = fps <= 0 ? -1 : fps; }

}  // namespace engine
