#pragma once
// Runs the game's frame loop and reports what happened.
#include <atomic>
#include <chrono>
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
    // False while the stored high score was taken as found without a valid check.
    bool highScoreVerified = true;
    // The saved totals at exit.
    int totalKolos = 0;
    int totalGems = 0;
    // Analytics events the game recorded over the whole session, and those that passed the
    // consent and reached the service; the stored consent and the language at exit.
    long long analyticsEvents = 0;
    long long analyticsSent = 0;
    bool consent = false;
    std::string language;
    int linksRecorded = 0;  // addresses the link recorder took this launch
    // Instances in the projectile and fire-ash pools at exit, by pool.
    std::map<std::string, int> poolSizes;
    // Every object the engine holds at exit, templates and pooled instances included.
    long long sceneObjects = 0;
    // Missions over this launch: activations, and completions by mission id.
    long long missionsArmed = 0;
    std::map<std::string, int> missionsCompleted;
    // With --online-config: web requests sent and failed, and the slowest frame's wall time
    // after the first second, which no two runs share, so it stays out of the default summary.
    bool online = false;
    long long webRequests = 0;
    long long webFailed = 0;
    double worstFrameMs = 0;
    // Full-screen movies played this launch, by file name.
    std::map<std::string, int> movies;
    // Plays by clip name, and plays of names the sound table lacks.
    std::map<std::string, long long> sounds;
    long long silentPlays = 0;
};

// Keeps the slowest frame's wall time once the engine clock has passed its first second.
class WorstFrame {
public:
    void Begin();
    void End();
    double milliseconds() const { return worst_; }

private:
    std::chrono::steady_clock::time_point start_;
    double worst_ = 0;
};

// The web layer's counts and the worst frame go into the summary when the run is online.
void AddOnlineTally(RunSummary& summary, const AppOptions& options, const WorstFrame& worst);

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
