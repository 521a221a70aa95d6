// The live session's X client. Xlib and XTEST are opened at run time, so the test program
// needs neither to start, and the X headers come last: their macros (None, Bool, Status)
// would otherwise rewrite the game's own names.
#include "tests/frontend/WindowShots.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tovrin::frontend::shots {
namespace {

struct LiveTuning {
    double windowSeconds = 30;  // wall seconds for the game's window to show
    int grabPauseMs = 40;       // between two looks at the window
    int keyHoldMs = 60;         // a key or button stays down this long, a few of the game's frames
    int quitSeconds = 10;       // for the game to close after it is asked to
};
constexpr LiveTuning kTuning{};

// The few Xlib and XTEST calls the session makes.
struct XCalls {
    void* xlib = nullptr;
    void* xtest = nullptr;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    Window (*defaultRootWindow)(Display*) = nullptr;
    Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
    Status (*getWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    XImage* (*getImage)(Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int) = nullptr;
    int (*free)(void*) = nullptr;
    KeySym (*stringToKeysym)(const char*) = nullptr;
    KeyCode (*keysymToKeycode)(Display*, KeySym) = nullptr;
    int (*setInputFocus)(Display*, Window, int, Time) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    int (*moveResizeWindow)(Display*, Window, int, int, unsigned int, unsigned int) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    Bool (*testQueryExtension)(Display*, int*, int*, int*, int*) = nullptr;
    int (*testFakeKeyEvent)(Display*, unsigned int, Bool, unsigned long) = nullptr;
    int (*testFakeMotionEvent)(Display*, int, int, int, unsigned long) = nullptr;
    int (*testFakeButtonEvent)(Display*, unsigned int, Bool, unsigned long) = nullptr;

    bool Load() {
        xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!xlib || !xtest) return false;
        return Find(xlib, openDisplay, "XOpenDisplay") && Find(xlib, closeDisplay, "XCloseDisplay") &&
               Find(xlib, defaultRootWindow, "XDefaultRootWindow") && Find(xlib, queryTree, "XQueryTree") &&
               Find(xlib, getWindowAttributes, "XGetWindowAttributes") && Find(xlib, getImage, "XGetImage") &&
               Find(xlib, free, "XFree") && Find(xlib, stringToKeysym, "XStringToKeysym") &&
               Find(xlib, keysymToKeycode, "XKeysymToKeycode") && Find(xlib, setInputFocus, "XSetInputFocus") &&
               Find(xlib, sync, "XSync") && Find(xlib, setErrorHandler, "XSetErrorHandler") &&
               Find(xlib, moveResizeWindow, "XMoveResizeWindow") &&
               Find(xtest, testQueryExtension, "XTestQueryExtension") &&
               Find(xtest, testFakeKeyEvent, "XTestFakeKeyEvent") &&
               Find(xtest, testFakeMotionEvent, "XTestFakeMotionEvent") &&
               Find(xtest, testFakeButtonEvent, "XTestFakeButtonEvent");
    }
    template <typename F>
    static bool Find(void* library, F& to, const char* name) {
        to = reinterpret_cast<F>(dlsym(library, name));
        return to != nullptr;
    }
    ~XCalls() {
        if (xtest) dlclose(xtest);
        if (xlib) dlclose(xlib);
    }
};

// Xlib's own handler ends the process on any error; a window the game has just replaced is
// only a picture missed, and the next look finds the new one.
int KeepGoing(Display*, XErrorEvent*) { return 0; }

// A mask's lowest set bit and its width, to read one channel of a pixel.
int ChannelShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

struct LiveGame::Client {
    XCalls x;
    Display* display = nullptr;
    Window window = 0;
    int left = 0;  // of the window on the screen
    int top = 0;
    int width = 0;
    int height = 0;

    // Down, held for a few of the game's frames, and up again, each reaching the server at once.
    template <typename Send>
    void HoldDown(Send send) {
        send(True);
        x.sync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(kTuning.keyHoldMs));
        send(False);
        x.sync(display, False);
    }

    ~Client() {
        if (display) x.closeDisplay(display);
    }

    // The game's window: the one shown top-level window. The server runs no window manager,
    // so the game's is the root's only mapped child.
    bool FindWindow() {
        window = 0;
        width = 0;
        height = 0;
        Window root = x.defaultRootWindow(display);
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!x.queryTree(display, root, &root, &parent, &children, &count)) return false;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a{};
            if (x.getWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
                a.width * a.height > width * height) {
                window = children[i];
                left = a.x;
                top = a.y;
                width = a.width;
                height = a.height;
            }
        }
        if (children) x.free(children);
        return window != 0;
    }
};

LiveGame::LiveGame(const std::vector<std::string>& options, const PrepareData& prepare,
                   const std::vector<std::string>& environment)
    : client_(std::make_unique<Client>()) {
    namespace fs = std::filesystem;
    std::string dirTemplate = (fs::temp_directory_path() / "tovrin-live-XXXXXX").string();
    if (!mkdtemp(dirTemplate.data())) {
        problem_ = "no temporary folder";
        return;
    }
    dir_ = dirTemplate;
    SaveReturningPlayer(dir_ / "data");
    if (prepare) prepare(dir_ / "data");
    if (!client_->x.Load()) {
        problem_ = "libX11.so.6 or libXtst.so.6 is missing";
        return;
    }
    client_->x.setErrorHandler(KeepGoing);
    server_ = std::make_unique<PrivateXServer>();
    if (server_->display().empty()) {
        problem_ = "Xvfb did not start (tools/install-deps installs it)";
        return;
    }
    client_->display = client_->x.openDisplay(server_->display().c_str());
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!client_->display || !client_->x.testQueryExtension(client_->display, &event, &error, &major, &minor)) {
        problem_ = "the X server has no XTEST extension";
        return;
    }
    std::vector<std::string> args{TOVRIN_EXECUTABLE, "--seed", "7", "--data-dir", (dir_ / "data").string()};
    args.insert(args.end(), options.begin(), options.end());
    game_ = Spawn(args, WithEnvironment(GameEnvironment(server_->display()), environment));
    if (game_ <= 0) {
        problem_ = "the game did not start";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kTuning.windowSeconds);
    while (!client_->FindWindow()) {
        if (std::chrono::steady_clock::now() > deadline || Exited()) {
            problem_ = "the game's window did not show";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kTuning.grabPauseMs));
    }
    // Keys go to the focused window; with no window manager nobody else gives it the focus.
    client_->x.setInputFocus(client_->display, client_->window, RevertToParent, CurrentTime);
    client_->x.sync(client_->display, False);
    ready_ = true;
}

bool LiveGame::Exited() {
    if (game_ > 0 && waitpid(game_, nullptr, WNOHANG) != 0) game_ = -1;
    return game_ <= 0;
}

LiveGame::~LiveGame() {
    if (game_ > 0) {
        // Asked as Ctrl+C asks, so it quits the way a player's game does.
        kill(game_, SIGINT);
        WaitFor(game_, kTuning.quitSeconds);
    }
    client_.reset();
    server_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

Shot LiveGame::Grab() {
    Shot shot;
    if (!ready_) return shot;
    Client& c = *client_;
    // Looked up afresh each time: fullscreen changes the window's size.
    if (!c.FindWindow()) return shot;
    XImage* image = c.x.getImage(c.display, c.window, 0, 0, static_cast<unsigned>(c.width),
                                 static_cast<unsigned>(c.height), AllPlanes, ZPixmap);
    if (!image) {
        c.FindWindow();
        return shot;
    }
    const int red = ChannelShift(image->red_mask);
    const int green = ChannelShift(image->green_mask);
    const int blue = ChannelShift(image->blue_mask);
    shot.width = image->width;
    shot.height = image->height;
    shot.rgb.resize(3 * static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    unsigned char* out = shot.rgb.data();
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            *out++ = static_cast<unsigned char>(pixel >> red);
            *out++ = static_cast<unsigned char>(pixel >> green);
            *out++ = static_cast<unsigned char>(pixel >> blue);
        }
    }
    XDestroyImage(image);
    return shot;
}

Shot LiveGame::WaitUntil(const std::function<bool(const Shot&)>& shown, double seconds, bool* held) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Shot shot;
    if (held) *held = false;
    while (ready_) {
        shot = Grab();
        if (!shot.empty() && shown(shot)) {
            if (held) *held = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline || Exited()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kTuning.grabPauseMs));
    }
    return shot;
}

bool LiveGame::PressKey(const std::string& keysym) {
    if (!ready_) return false;
    Client& c = *client_;
    const KeySym symbol = c.x.stringToKeysym(keysym.c_str());
    const KeyCode code = symbol != NoSymbol ? c.x.keysymToKeycode(c.display, symbol) : 0;
    if (code == 0) return false;
    c.HoldDown([&](Bool down) { c.x.testFakeKeyEvent(c.display, code, down, 0); });
    return true;
}

bool LiveGame::Click(const scenes::ScreenBox& box) {
    if (!ready_) return false;
    Client& c = *client_;
    // Reference units from the lower left to window pixels from the upper left, then the screen's.
    const int x = c.left + static_cast<int>(box.x + box.width / 2);
    const int y = c.top + c.height - 1 - static_cast<int>(box.y + box.height / 2);
    c.x.testFakeMotionEvent(c.display, -1, x, y, 0);
    c.HoldDown([&](Bool down) { c.x.testFakeButtonEvent(c.display, Button1, down, 0); });
    return true;
}

bool LiveGame::Resize(int width, int height) {
    if (!ready_) return false;
    Client& c = *client_;
    // At the screen's corner: a grab of a window that reaches past the screen fails.
    c.x.moveResizeWindow(c.display, c.window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    c.x.sync(c.display, False);
    // The server applies it at once; the game hears of it with its next events.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kTuning.windowSeconds);
    while (c.width != width || c.height != height) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kTuning.grabPauseMs));
        c.FindWindow();
    }
    return true;
}

}  // namespace tovrin::frontend::shots
