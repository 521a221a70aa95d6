#pragma once
// Holds the stored settings' per-key saves while it lives, so values that belong together
// (a credit and the once-only mark it pays for) reach the disk in one write, or not at all.
namespace tovrin {

class SaveScope {
public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

    // True while any scope is open; a save asked for meanwhile waits for the outermost to end.
    static bool Holding();
    // What SharedPreferences calls in place of a save: at once, or when the scopes end.
    static void SaveOrHold();

private:
    static int depth;
    static bool pending;
};

}  // namespace tovrin
