#pragma once
// Runs the game's frame loop and reports what happened.
#include <atomic>
#include <cstdint>
#include <memory>
#include <map>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoPlayer.h"

namespace tovrin::app {

struct RunSummary {
    long long frames = 0;
    double gameSeconds = 0;  // the engine clock, in seconds
    double wallSeconds = 0;
    // With --autoplay: what the automatic player played, the seed and the saved high score.
    std::optional<AutoPlayTally> autoplay;
    std::optional<uint32_t> seed;
    int highScore = 0;
    // The saved totals at exit.
    int totalKolos = 0;
    int totalGems = 0;
    // Analytics events the game recorded over the whole session.
    long long analyticsEvents = 0;
    // Instances in the projectile and fire-ash pools at exit, by pool.
    std::map<std::string, int> poolSizes;
    // Every object the engine holds at exit, templates and pooled instances included.
    long long sceneObjects = 0;
    // Plays by clip name, and plays of names the sound table lacks.
    std::map<std::string, long long> sounds;
    long long silentPlays = 0;
};

class SoundCounter;
// What the counter heard goes into the summary.
void AddSoundTally(RunSummary& summary, const SoundCounter& counter);

// With --autoplay, an automatic player seeded from --seed, plugged into the current engine's
// input; null without it.
std::shared_ptr<AutoPlayer> PlugInAutoPlayer(const AppOptions& options);

// With a player: its tally, the seed and the saved high score go into the summary, the same
// for the window and for headless runs.
void AddAutoPlayTally(RunSummary& summary, AutoPlayer* player, const AppOptions& options);

// Set from a signal handler to end the run cleanly.
std::atomic<bool>& StopRequested();

// Loads the first scene (or --scene) and steps frames of options.fixedDt until options.seconds
// of engine-clock time have passed, the game quits, or a stop is requested.
RunSummary RunHeadless(const AppOptions& options);

std::string SummaryJson(const RunSummary& summary);

}  // namespace tovrin::app
