// The stored progress as a player's machine sees it: the real executable, started several at
// once, killed at any moment, and pointed at data folders with odd things in them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/SettingsFile.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"
#include "tests/app/GameOnFolder.h"
#include "tests/engine/settings/TempFolder.h"

extern char** environ;

namespace tovrin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Finished {
    int exitCode = -1;  // -1 when killed by a signal
    std::string out;
    std::string err;
    double seconds = 0;
};

// One run of the game; its output goes to files beside the data folder.
class Launch {
public:
    // cwd: the folder it starts in (empty: this one); extraEnv: NAME=value lines added to its environment.
    Launch(const std::vector<std::string>& options, const fs::path& logDir, const fs::path& cwd = {},
           std::vector<std::string> extraEnv = {}) {
        static std::atomic<int> counter{0};
        const std::string stem = std::to_string(::getpid()) + "-" + std::to_string(counter++);
        outPath_ = logDir / ("out-" + stem);
        errPath_ = logDir / ("err-" + stem);
        std::vector<std::string> args{TOVRIN_EXECUTABLE};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The keys must come from the data folder, as on a player's machine.
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) {
            if (std::string_view(*e).rfind(platform::SecretKeysFile::kEnvironmentVariable, 0) != 0) envp.push_back(*e);
        }
        for (auto& line : extraEnv) envp.push_back(line.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&files, cwd.c_str());
        start_ = Clock::now();
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }

    void Kill() const { Signal(SIGKILL); }
    void Signal(int signal) const {
        if (pid_ > 0) ::kill(pid_, signal);
    }

    // Gives up (and kills) after the time limit, so a hang fails the test instead of stalling it.
    Finished Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        Finished f;
        if (pid_ <= 0) return f;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() - start_ > limit) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                ADD_FAILURE() << "tovrin did not finish within " << limit.count() << " s";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        pid_ = -1;
        f.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        f.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        f.out = engine::test::ReadBytes(outPath_);
        f.err = engine::test::ReadBytes(errPath_);
        fs::remove(outPath_);
        fs::remove(errPath_);
        return f;
    }

private:
    pid_t pid_ = -1;
    fs::path outPath_;
    fs::path errPath_;
    Clock::time_point start_;
};

Finished Play(const fs::path& dataDir, std::vector<std::string> options) {
    options.insert(options.end(), {"--headless", "--summary-json", "--data-dir", dataDir.string()});
    return Launch(options, dataDir.parent_path()).Wait();
}

// A number the last line of a --summary-json run reports under key.
int SummaryInt(const Finished& f, const std::string& key) {
    const std::string field = "\"" + key + "\":";
    const auto at = f.out.rfind(field);
    return at == std::string::npos ? -1 : std::atoi(f.out.c_str() + at + field.size());
}

int SummaryHighScore(const Finished& f) { return SummaryInt(f, "highScore"); }

int CountLines(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// What the data folder holds, read and checked the way the game reads it, without touching it.
struct Stored {
    bool parses = false;     // settings.json is a settings document
    bool verifies = false;   // every protected value present checks out under keys.json
    int highScore = 0;       // 0 when never stored
    int kolos = 0;
};

std::mutex& InspectMutex() {
    static std::mutex mutex;
    return mutex;
}

Stored Inspect(const fs::path& dataDir, const std::string& fileName = "settings.json") {
    std::lock_guard lock(InspectMutex());
    Stored s;
    engine::Debug::SetStderrEnabled(false);
    const auto data = engine::SettingsFile::Parse(engine::test::ReadBytes(dataDir / fileName), fileName);
    const auto keys = platform::SecretKeysFile::Parse(engine::test::ReadBytes(dataDir / "keys.json"));
    if (data) {
        s.parses = true;
        engine::PlayerPrefs::ResetForTests();
        for (const auto& [k, v] : data->ints) engine::PlayerPrefs::SetInt(k, v);
        for (const auto& [k, v] : data->strings) engine::PlayerPrefs::SetString(k, v);
        s.verifies = keys && platform::ProtectedPrefs::InstallSecretKeys(*keys);
        for (const char* key : {"HighScore", "TotalKolos"}) {
            if (!engine::PlayerPrefs::HasKey(key)) continue;
            // A high score taken without its key is signed with its unverified mark bound in.
            s.verifies = s.verifies && (platform::ProtectedPrefs::HasValidInt(key) ||
                                        platform::ProtectedPrefs::CheckIntAs(key, "HighScoreUnverified") ==
                                            platform::ProtectedPrefs::Verdict::Valid);
        }
        s.highScore = engine::PlayerPrefs::GetInt("HighScore");
        s.kolos = engine::PlayerPrefs::GetInt("TotalKolos");
        engine::PlayerPrefs::ResetForTests();
        platform::ProtectedPrefs::ResetForTests();
    }
    engine::Debug::SetStderrEnabled(true);
    return s;
}

std::vector<std::string> TempsIn(const fs::path& dir) {
    std::vector<std::string> temps;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const auto name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos) temps.push_back(name);
    }
    return temps;
}

ino_t InodeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class SavedProgressCli : public ::testing::Test {
protected:
    fs::path Fresh(const std::string& name) const { return root.Path() / name; }
    // A folder a player has played in: a finished run's high score in settings.json and its backup.
    // The backup is the file as it was before the latest save, so the session plays on into a
    // second run, whose start saves again after the high score.
    fs::path Played(const std::string& name) const {
        const fs::path dir = Fresh(name);
        tovrin_test::StoreTutorialDone(dir);
        const auto first = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "40", "--seed", "3"});
        EXPECT_EQ(first.exitCode, 0) << first.err;
        const auto again = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "3"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        const Stored main = Inspect(dir);
        const Stored backup = Inspect(dir, "settings.json.bak");
        EXPECT_TRUE(main.verifies && backup.verifies);
        EXPECT_GT(main.highScore, 0);
        EXPECT_EQ(backup.highScore, main.highScore);
        return dir;
    }

    engine::test::TempFolder root;
};

TEST_F(SavedProgressCli, OfThreeFirstLaunchesAtOnceOnePlaysAndTheOthersLeaveTheFolderAlone) {
    constexpr int kTries = 20;
    constexpr int kAtOnce = 4;  // tries run side by side, each on its own folder
    int laterRecords = 0;
    for (int batch = 0; batch < kTries; batch += kAtOnce) {
        std::vector<std::future<int>> tries;
        for (int t = batch; t < batch + kAtOnce && t < kTries; ++t) {
            tries.push_back(std::async(std::launch::async, [this, t] {
                const fs::path dir = Fresh("three-" + std::to_string(t));
                // Long enough that the three are still starting while the one that won plays: a
                // session that never waits on the disk ends soon.
                const std::vector<std::string> options{"--headless", "--autoplay", "--autoplay-skill", "0",
                                                       "--seconds", "200", "--summary-json", "--seed",
                                                       std::to_string(t + 1), "--data-dir", dir.string()};
                std::vector<Launch> launches;
                for (int i = 0; i < 3; ++i) launches.emplace_back(options, root.Path());
                int played = 0;
                int firstBest = 0;
                for (auto& launch : launches) {
                    const Finished f = launch.Wait();
                    if (f.exitCode == 0) {
                        ++played;
                        firstBest = SummaryHighScore(f);
                    } else {
                        EXPECT_EQ(f.exitCode, 3) << f.err;
                        EXPECT_EQ(CountLines(f.err, "tovrin: another tovrin is using " + dir.string()), 1) << f.err;
                    }
                }
                EXPECT_EQ(played, 1) << "try " << t;
                const Stored first = Inspect(dir);
                EXPECT_TRUE(first.verifies) << "try " << t;
                EXPECT_EQ(first.highScore, firstBest) << "try " << t;

                // Long enough for the first-run course and a run after it.
                const Finished later = Play(dir, {"--autoplay", "--seconds", "90", "--seed", std::to_string(t + 1)});
                EXPECT_EQ(later.exitCode, 0) << later.err;
                const Stored after = Inspect(dir);
                EXPECT_TRUE(after.verifies) << "try " << t;
                EXPECT_EQ(after.highScore, SummaryHighScore(later)) << "try " << t;
                EXPECT_GE(after.highScore, first.highScore) << "try " << t;
                return after.highScore > first.highScore ? 1 : 0;
            }));
        }
        for (auto& t : tries) laterRecords += t.get();
    }
    // The later sessions play better than the first ones, so some beat the first high score.
    EXPECT_GT(laterRecords, 0);
}

struct Hostile {
    const char* name;
    const char* at;  // the stored file it takes the place of
    void (*plant)(const fs::path& at, const fs::path& outside);
    bool setAside;  // the log must say it was moved aside
};

void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

void Folder(const fs::path& at, const fs::path&) { fs::create_directory(at); }
void Fifo(const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }
void LinkElsewhere(const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }
void DanglingLink(const fs::path& at, const fs::path&) { fs::create_symlink("/nowhere/at/all", at); }
void LinkAtTheTempName(const fs::path& at, const fs::path& outside) {
    fs::create_symlink(outside, at.string() + ".tmp");
    fs::create_symlink(outside, at.string() + ".tmp.0123456789abcdef");
}
void TwoMegabytes(const fs::path& at, const fs::path&) { engine::test::WriteBytes(at, std::string(2 << 20, '{')); }

std::vector<Hostile> Hostiles() {
    std::vector<Hostile> all;
    for (const char* at : {"settings.json", "settings.json.bak", "keys.json", "credentials.json"}) {
        all.push_back({"Folder", at, Folder, true});
        all.push_back({"Fifo", at, Fifo, true});
        all.push_back({"LinkElsewhere", at, LinkElsewhere, true});
        all.push_back({"DanglingLink", at, DanglingLink, true});
        all.push_back({"LinkAtTheTempName", at, LinkAtTheTempName, false});
        all.push_back({"TwoMegabytes", at, TwoMegabytes, true});
    }
    return all;
}

class SavedProgressHostileFile : public SavedProgressCli, public ::testing::WithParamInterface<Hostile> {};

TEST_P(SavedProgressHostileFile, TheGameStartsAndLosesNothing) {
    const Hostile& h = GetParam();
    const fs::path dir = Played("data");
    const int best = Inspect(dir).highScore;
    const fs::path outsideDir = Fresh("elsewhere");
    fs::create_directory(outsideDir);
    const fs::path outside = outsideDir / "precious.json";
    engine::test::WriteBytes(outside, "{\"keep\": true}");
    const auto outsideTime = fs::last_write_time(outside);
    const fs::path at = dir / h.at;
    if (h.plant != LinkAtTheTempName) fs::remove(at);
    h.plant(at, outside);

    // A short session first: the start must not wait on whatever sits there (a FIFO would hang an
    // open() for good; the limit leaves room for a sanitizer build on a busy machine).
    const Finished start = Play(dir, {"--autoplay", "--seconds", "0.1", "--seed", "4"});
    EXPECT_EQ(start.exitCode, 0) << start.err;
    EXPECT_LT(start.seconds, 5.0);
    EXPECT_EQ(SummaryHighScore(start), best) << start.err;
    if (h.setAside) {
        EXPECT_TRUE(start.err.find("moved aside") != std::string::npos ||
                    start.err.find("kept as") != std::string::npos)
            << start.err;
    }
    const Finished played = Play(dir, {"--autoplay", "--seconds", "20", "--seed", "4"});
    EXPECT_EQ(played.exitCode, 0) << played.err;

    const Stored after = Inspect(dir);
    EXPECT_TRUE(after.verifies);
    EXPECT_GE(after.highScore, best);
    EXPECT_EQ(after.highScore, SummaryHighScore(played));
    EXPECT_EQ(engine::test::ReadBytes(outside), "{\"keep\": true}");
    EXPECT_EQ(fs::last_write_time(outside), outsideTime);
    EXPECT_EQ(std::distance(fs::directory_iterator(outsideDir), fs::directory_iterator()), 1)
        << "nothing new outside the data folder";
    EXPECT_TRUE(TempsIn(dir).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStoredFile, SavedProgressHostileFile, ::testing::ValuesIn(Hostiles()),
                         [](const auto& info) {
                             std::string at = info.param.at;
                             for (char& c : at) c = c == '.' ? '_' : c;
                             return std::string(info.param.name) + "_At_" + at;
                         });

TEST_F(SavedProgressCli, ALostSettingsFileComesBackFromItsBackup) {
    const fs::path dir = Played("data");
    const int best = Inspect(dir).highScore;
    fs::remove(dir / "settings.json");

    const Finished next = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "20", "--seed", "8"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(CountLines(next.err, "restored from the backup"), 1) << next.err;
    EXPECT_GE(SummaryHighScore(next), best);
    // That session saved many times: both files still hold the old high score or a better one.
    for (const char* file : {"settings.json", "settings.json.bak"}) {
        const Stored s = Inspect(dir, file);
        EXPECT_TRUE(s.verifies) << file;
        EXPECT_GE(s.highScore, best) << file;
    }
}

TEST_F(SavedProgressCli, ALostKeysFileKeepsTheOldProgressAndSavesTheNew) {
    const fs::path dir = Played("data");
    const int best = Inspect(dir).highScore;
    const std::string settingsBefore = engine::test::ReadBytes(dir / "settings.json");
    fs::remove(dir / "keys.json");

    const Finished next = Play(dir, {"--autoplay", "--seconds", "60", "--seed", "2"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(CountLines(next.err, "signed with another key"), 1) << next.err;
    EXPECT_GE(SummaryHighScore(next), best);
    const Stored after = Inspect(dir);
    EXPECT_TRUE(after.verifies);
    EXPECT_EQ(after.highScore, SummaryHighScore(next));
    EXPECT_EQ(engine::test::ReadBytes(dir / "settings.json.unverified"), settingsBefore);
}

TEST_F(SavedProgressCli, AFolderThatCannotBeMadeEndsWithOneLineAndExitCodeOne) {
    const Finished f = Launch({"--headless", "--autoplay", "--seconds", "150", "--data-dir", "/dev/null"},
                              root.Path())
                           .Wait();
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(CountLines(f.err, "progress was not kept"), 1) << f.err;
    EXPECT_NE(f.err.find("/dev/null"), std::string::npos);
}

TEST_F(SavedProgressCli, AFrameTooShortToEverEndIsRefused) {
    const Finished f = Launch({"--headless", "--seconds", "5", "--fixed-dt", "1e-300", "--data-dir",
                               Fresh("data").string()},
                              root.Path())
                           .Wait(std::chrono::seconds(20));
    EXPECT_EQ(f.exitCode, 2);
    EXPECT_NE(f.err.find("--fixed-dt"), std::string::npos);
    EXPECT_FALSE(fs::exists(Fresh("data")));
}

// Ctrl+C is aimed while the settings writer is inside a write, with later pick-ups waiting on it:
// the quit finishes them, so the next launch finds exactly what the session reported.
TEST_F(SavedProgressCli, AStopSignalEndsTheSessionAndKeepsItsProgress) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const fs::path dir = Fresh("stopped-" + std::to_string(signal));
        tovrin_test::StoreTutorialDone(dir);
        Launch launch({"--headless", "--autoplay", "--autoplay-skill", "0", "--seconds", "1000", "--summary-json",
                       "--data-dir", dir.string()},
                      root.Path());
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (Inspect(dir).highScore == 0 && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (signal == SIGINT) {
            while (TempsIn(dir).empty() && Clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
        launch.Signal(signal);
        const Finished f = launch.Wait(std::chrono::seconds(10));
        EXPECT_EQ(f.exitCode, 0) << f.err;
        EXPECT_TRUE(TempsIn(dir).empty());
        const Stored after = Inspect(dir);
        EXPECT_TRUE(after.verifies);
        EXPECT_GT(after.highScore, 0);
        EXPECT_EQ(after.highScore, SummaryHighScore(f)) << "signal " << signal;
        EXPECT_EQ(after.kolos, SummaryInt(f, "totalKolos")) << "signal " << signal;
    }
}

// Killed at random moments, half of them aimed at a save in progress (the writer thread inside
// its write, the frame playing on): whatever moment it was, the next start finds a good file,
// every value it held before, and no temporaries left behind.
TEST_F(SavedProgressCli, KillsAtAnyMomentLoseNothing) {
    constexpr int kWorkers = 4;
    constexpr int kKillsEach = 26;
    // Before the workers start: the stores are written in a forked child, which must not copy
    // another thread's locks.
    for (int w = 0; w < kWorkers; ++w) tovrin_test::StoreTutorialDone(Fresh("killed-" + std::to_string(w)));
    std::vector<std::future<int>> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.push_back(std::async(std::launch::async, [this, w] {
            const fs::path dir = Fresh("killed-" + std::to_string(w));
            std::mt19937 random(1234 + w);
            Stored before;
            int midSave = 0;
            for (int k = 0; k < kKillsEach; ++k) {
                const ino_t lastSaved = InodeOf(dir / "settings.json");
                // A player who picks things up: progress changes, and the game saves, several times a
                // second (an unchanged value is not written, so a player who only crashes saves little).
                Launch launch({"--headless", "--autoplay", "--seconds", "1000", "--seed", std::to_string(w * 100 + k),
                               "--data-dir", dir.string()},
                              root.Path());
                // Timed from the session's first save, not from the launch, so a slow start on a
                // busy machine still has every kill land in play.
                const auto giveUp = Clock::now() + std::chrono::seconds(10);
                while (InodeOf(dir / "settings.json") == lastSaved && Clock::now() < giveUp) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                if (k % 2 == 0) {
                    while (TempsIn(dir).empty() && Clock::now() < giveUp) {
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    }
                } else {
                    std::this_thread::sleep_for(std::chrono::microseconds(random() % 300000));
                }
                launch.Kill();
                const Finished f = launch.Wait();
                EXPECT_EQ(f.exitCode, -1) << "the game ended before it was killed: " << f.err;
                if (!TempsIn(dir).empty()) ++midSave;
                const Stored now = Inspect(dir);
                EXPECT_TRUE(now.parses && now.verifies) << "worker " << w << " kill " << k;
                EXPECT_GE(now.highScore, before.highScore) << "worker " << w << " kill " << k;
                EXPECT_GE(now.kolos, before.kolos) << "worker " << w << " kill " << k;
                before = now;
            }
            const Finished clean = Play(dir, {"--seconds", "0.1"});
            EXPECT_EQ(clean.exitCode, 0) << clean.err;
            EXPECT_TRUE(TempsIn(dir).empty());
            const Stored last = Inspect(dir);
            EXPECT_TRUE(last.verifies);
            EXPECT_GE(last.highScore, before.highScore);
            EXPECT_GE(last.kolos, before.kolos);
            return midSave;
        }));
    }
    int midSave = 0;
    for (auto& w : workers) midSave += w.get();
    // Kills that left a temporary behind landed inside a save.
    RecordProperty("killsInsideASave", midSave);
    EXPECT_GT(midSave, 0);
}

// ---- Files the game did not write: the log, the phrase tables and the movie list ----

bool Root() { return ::geteuid() == 0; }

struct OutsidePlant {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& outside);
    // Whether the game must say something about it: a 2 MB log is within the log's own limit, and a
    // file of mode 000 is readable to root.
    bool (*says)(const std::string& at);
};

// The file as it was, made unreadable (an empty one where there was none).
void ModeZero(const fs::path& at, const fs::path&) {
    if (!fs::exists(at)) engine::test::WriteBytes(at, "");
    ::chmod(at.c_str(), 0);
}

int CountLinesWith(const std::string& text, const std::string& fragment) {
    int n = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        if (std::string_view(text).substr(start, end - start).find(fragment) != std::string_view::npos) ++n;
        start = end + 1;
    }
    return n;
}

std::vector<std::pair<std::string, OutsidePlant>> OutsidePlants() {
    const auto always = [](const std::string&) { return true; };
    const OutsidePlant plants[] = {
        {"Fifo", Fifo, always},
        {"LinkElsewhere", LinkElsewhere, always},
        {"DanglingLink", DanglingLink, always},
        {"Folder", Folder, always},
        {"TwoMegabytes", TwoMegabytes, [](const std::string& at) { return at != "tovrin.log"; }},
        {"ModeZero", ModeZero, [](const std::string&) { return !Root(); }},
    };
    std::vector<std::pair<std::string, OutsidePlant>> all;
    for (const char* at : {"tovrin.log", "English.json", "movies.json"}) {
        for (const auto& p : plants) all.emplace_back(at, p);
    }
    return all;
}

class OutsideFileCli : public SavedProgressCli,
                       public ::testing::WithParamInterface<std::pair<std::string, OutsidePlant>> {};

// Each is opened the careful way: the game starts at once, says what was wrong in one line,
// plays on with the safe default, and writes nothing outside its data folder.
TEST_P(OutsideFileCli, TheGameStartsAtOnceSaysSoOnceAndPlaysOn) {
    const auto& [atName, plant] = GetParam();
    const fs::path work = Fresh("work");
    fs::create_directories(work / "data");
    fs::copy(TOVRIN_SOURCE_DATA_DIR "/phrases", work / "data" / "phrases");
    fs::copy_file(TOVRIN_SOURCE_DATA_DIR "/movies.json", work / "data" / "movies.json");
    const fs::path dir = Fresh("data-dir");
    tovrin_test::StoreTutorialDone(dir);
    const fs::path at = atName == "tovrin.log"     ? dir / atName
                        : atName == "movies.json" ? work / "data" / atName
                                                  : work / "data" / "phrases" / atName;
    const fs::path outsideDir = Fresh("elsewhere");
    fs::create_directory(outsideDir);
    const fs::path outside = outsideDir / "precious.json";
    engine::test::WriteBytes(outside, "{\"keep\": true}");
    const auto outsideTime = fs::last_write_time(outside);
    if (plant.plant != ModeZero) fs::remove(at);
    plant.plant(at, outside);

    // Long enough for the splash, the first launch and level 1's intro before a run that ends.
    const std::vector<std::string> options{"--headless", "--autoplay", "--autoplay-skill", "0", "--seconds", "40",
                                           "--seed", "4", "--summary-json", "--data-dir", dir.string()};
    const Finished f =
        Launch(options, root.Path(), work, {"TOVRIN_DATA_DIR=" + (work / "data").string()}).Wait();
    EXPECT_EQ(f.exitCode, 0) << f.err;
    // The limit is for a sanitizer build on a busy machine; a FIFO opened the plain way never returns.
    EXPECT_LT(f.seconds, 10.0);
    EXPECT_GT(SummaryHighScore(f), 0) << "the session played a run to its end";
    EXPECT_EQ(CountLinesWith(f.err, atName), plant.says(atName) ? 1 : 0) << f.err;
    EXPECT_EQ(engine::test::ReadBytes(outside), "{\"keep\": true}");
    EXPECT_EQ(fs::last_write_time(outside), outsideTime);
    EXPECT_EQ(std::distance(fs::directory_iterator(outsideDir), fs::directory_iterator()), 1)
        << "nothing new outside the data folder";
    EXPECT_TRUE(Inspect(dir).verifies);
}

INSTANTIATE_TEST_SUITE_P(EveryOutsideFile, OutsideFileCli, ::testing::ValuesIn(OutsidePlants()),
                         [](const auto& info) {
                             std::string at = info.param.first;
                             for (char& c : at) c = c == '.' ? '_' : c;
                             return std::string(info.param.second.name) + "_At_" + at;
                         });

// ---- The folder's lock ----

// A tmpfs of its own, for a folder that is full or read-only; tests skip where it cannot be mounted.
class SmallMount {
public:
    SmallMount(const fs::path& at, const std::string& size) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size + ",mode=0700").c_str()) == 0;
    }
    ~SmallMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallMount(const SmallMount&) = delete;
    SmallMount& operator=(const SmallMount&) = delete;

    bool mounted() const { return mounted_; }
    bool MakeReadOnly() const {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

struct LockPlant {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& outside);
};

void PrintTo(const LockPlant& p, std::ostream* out) { *out << p.name; }

class LockCli : public SavedProgressCli, public ::testing::WithParamInterface<LockPlant> {};

// Whatever sits at .lock, it is set aside with one line and a new lock made; saving goes on.
TEST_P(LockCli, ALockThatIsNoRegularFileIsSetAsideAndSavingGoesOn) {
    const fs::path dir = Played("data");
    const int best = Inspect(dir).highScore;
    const fs::path outside = Fresh("precious");
    engine::test::WriteBytes(outside, "keep");
    fs::remove(dir / ".lock");
    GetParam().plant(dir / ".lock", outside);

    const Finished start = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "4"});
    EXPECT_EQ(start.exitCode, 0) << start.err;
    EXPECT_EQ(CountLinesWith(start.err, ".lock"), 1) << start.err;
    EXPECT_EQ(SummaryHighScore(start), best);
    const Finished later = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "20", "--seed", "4"});
    EXPECT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(CountLinesWith(later.err, ".lock"), 0) << later.err;
    EXPECT_EQ(Inspect(dir).highScore, SummaryHighScore(later));
    EXPECT_GE(SummaryHighScore(later), best);
    EXPECT_EQ(engine::test::ReadBytes(outside), "keep");
}

INSTANTIATE_TEST_SUITE_P(Planted, LockCli,
                         ::testing::Values(LockPlant{"Fifo", Fifo}, LockPlant{"LinkElsewhere", LinkElsewhere},
                                           LockPlant{"DanglingLink", DanglingLink}, LockPlant{"Folder", Folder}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing can be written there, so nothing can change it either: the stored progress is shown,
// the session plays, and one line says nothing of it was kept.
TEST_F(SavedProgressCli, AReadOnlyFolderWithoutALockShowsItsProgressAndKeepsNothing) {
    const fs::path played = Played("data");
    const int best = Inspect(played).highScore;
    const fs::path dir = Fresh("read-only");
    SmallMount mount(dir, "4m");
    if (!mount.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    for (const char* name : {"settings.json", "settings.json.bak", "keys.json"}) {
        fs::copy_file(played / name, dir / name);
    }
    ASSERT_TRUE(mount.MakeReadOnly());

    const Finished f = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "20", "--seed", "4"});
    EXPECT_EQ(f.exitCode, 1) << f.err;
    EXPECT_EQ(SummaryHighScore(f), best) << f.err;
    EXPECT_EQ(CountLinesWith(f.err, "read-only"), 1) << f.err;
    EXPECT_EQ(CountLines(f.err, "progress was not kept"), 1) << f.err;
}

// .lock removed while a session plays: the session locks a new one at its next save, so a later
// start finds it busy; a second start that won the new lock first plays, and then the first stops
// saving (one line, exit 1) and never writes over what the second keeps.
TEST_F(SavedProgressCli, ALockRemovedInPlayIsTakenAgainOrTheFirstSessionStopsSaving) {
    const fs::path dir = Played("data");
    // A player who keeps picking things up, so the first session still has changes to save after the
    // second took the folder (an unchanged value is not written, and nothing would find the loss).
    const std::vector<std::string> longSession{"--headless", "--autoplay", "--seconds", "1000", "--seed", "6",
                                               "--summary-json", "--data-dir", dir.string()};
    Launch first(longSession, root.Path());
    const auto waitFor = [](const auto& done) {
        const auto giveUp = Clock::now() + std::chrono::seconds(20);
        while (!done() && Clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    };
    const ino_t before = InodeOf(dir / "settings.json");
    ASSERT_TRUE(waitFor([&] { return InodeOf(dir / "settings.json") != before; })) << "the first session saves";

    fs::remove(dir / ".lock");
    ASSERT_TRUE(waitFor([&] { return fs::exists(dir / ".lock"); })) << "made again at the next save";
    const Finished busy = Play(dir, {"--seconds", "0.1"});
    EXPECT_EQ(busy.exitCode, 3) << busy.err;

    // Held still between two saves, the first loses the race for the next lock.
    first.Signal(SIGSTOP);
    fs::remove(dir / ".lock");
    Launch second({"--headless", "--autoplay", "--autoplay-skill", "0", "--seconds", "1000", "--seed", "7",
                   "--summary-json", "--data-dir", dir.string()},
                  root.Path());
    const ino_t firstSaved = InodeOf(dir / "settings.json");
    ASSERT_TRUE(waitFor([&] { return InodeOf(dir / "settings.json") != firstSaved; })) << "the second saves";
    first.Signal(SIGCONT);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    first.Signal(SIGTERM);
    const Finished stopped = first.Wait();
    EXPECT_EQ(stopped.exitCode, 1) << stopped.err;
    EXPECT_EQ(CountLines(stopped.err, "another tovrin took the data folder"), 2) << stopped.err;  // the line and the quit line
    second.Signal(SIGTERM);
    const Finished kept = second.Wait();
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    const Stored after = Inspect(dir);
    EXPECT_TRUE(after.verifies);
    EXPECT_EQ(after.highScore, SummaryHighScore(kept));
    EXPECT_TRUE(TempsIn(dir).empty());
}

// ---- Leftovers of a kill, hand edits and a full disk ----

TEST_F(SavedProgressCli, LeftoversOfAKillAreGoneAfterTheNextSession) {
    const fs::path dir = Played("data");
    // What a kill between the backup's rename and the main file's leaves: one file under both names.
    fs::remove(dir / "settings.json.bak");
    fs::create_hard_link(dir / "settings.json", dir / "settings.json.bak");
    engine::test::WriteBytes(dir / "settings.json.unverified.tmp.x", "cut short");

    const Finished f = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "20", "--seed", "5"});
    EXPECT_EQ(f.exitCode, 0) << f.err;
    EXPECT_TRUE(TempsIn(dir).empty());
    EXPECT_NE(InodeOf(dir / "settings.json"), InodeOf(dir / "settings.json.bak"));
    EXPECT_TRUE(Inspect(dir).verifies && Inspect(dir, "settings.json.bak").verifies);
}

void EditSettings(const fs::path& dir, const std::function<void(nlohmann::json&)>& edit) {
    auto json = nlohmann::json::parse(engine::test::ReadBytes(dir / "settings.json"));
    edit(json);
    engine::test::WriteBytes(dir / "settings.json", json.dump(2));
}

TEST_F(SavedProgressCli, AnIntEditedPastItsRangeKeepsThePreviousGoodValue) {
    const fs::path dir = Played("data");
    const int best = Inspect(dir).highScore;
    EditSettings(dir, [](nlohmann::json& j) { j["ints"]["HighScore"] = 2147483648LL; });

    const Finished f = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "5"});
    EXPECT_EQ(f.exitCode, 0) << f.err;
    EXPECT_EQ(SummaryHighScore(f), best) << f.err;
    const Finished again = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "5"});
    EXPECT_EQ(SummaryHighScore(again), best) << again.err;
    EXPECT_TRUE(fs::exists(dir / "settings.json.damaged"));
}

bool SummaryVerified(const Finished& f) { return f.out.find("\"highScoreVerified\":true") != std::string::npos; }

struct KeyLoss {
    const char* name;
    void (*lose)(const fs::path& dir);
};

void PrintTo(const KeyLoss& k, std::ostream* out) { *out << k.name; }

class UnverifiedHighScoreCli : public SavedProgressCli, public ::testing::WithParamInterface<KeyLoss> {};

// A high score edited by hand and then taken as found, because the key it was signed with is
// gone, stays marked however often it is signed again; only a better run clears the mark.
TEST_P(UnverifiedHighScoreCli, AnEditedHighScoreTakenWithoutItsKeyStaysUnverified) {
    const fs::path dir = Played("data");
    const int kEdited = 1;
    EditSettings(dir, [](nlohmann::json& j) { j["ints"]["HighScore"] = 1; });
    GetParam().lose(dir);

    for (int launch = 0; launch < 2; ++launch) {
        const Finished f = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "5"});
        EXPECT_EQ(f.exitCode, 0) << f.err;
        EXPECT_EQ(SummaryHighScore(f), kEdited) << "launch " << launch;
        EXPECT_FALSE(SummaryVerified(f)) << "launch " << launch << ": " << f.out;
    }
    // Removing the mark by hand leaves it bound into the score's own check.
    EditSettings(dir, [](nlohmann::json& j) {
        j["ints"].erase("HighScoreUnverified");
        j["strings"].erase("HighScoreUnverified#check");
    });
    const Finished unmarked = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "5"});
    EXPECT_EQ(SummaryHighScore(unmarked), kEdited);
    EXPECT_FALSE(SummaryVerified(unmarked)) << unmarked.out;

    const Finished better = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "20", "--seed", "5"});
    EXPECT_GT(SummaryHighScore(better), kEdited);
    EXPECT_TRUE(SummaryVerified(better)) << better.out;
    const Finished after = Play(dir, {"--autoplay", "--seconds", "0.5", "--seed", "5"});
    EXPECT_TRUE(SummaryVerified(after)) << after.out;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UnverifiedHighScoreCli,
    ::testing::Values(KeyLoss{"KeysDeleted", [](const fs::path& dir) { fs::remove(dir / "keys.json"); }},
                      KeyLoss{"KeysReplaced",
                              [](const fs::path& dir) {
                                  engine::test::WriteBytes(
                                      dir / "keys.json",
                                      platform::SecretKeysFile::Serialize({platform::SecretKeysFile::NewRandomKey()}));
                              }},
                      KeyLoss{"KeyIdEdited",
                              [](const fs::path& dir) {
                                  EditSettings(dir, [](nlohmann::json& j) {
                                      j["strings"][std::string(platform::ProtectedPrefs::kKeyIdEntry)] = "0123456789abcdef";
                                  });
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that is full for the whole session: every save fails the same way, said once, and the
// quit line says the progress was not kept.
TEST_F(SavedProgressCli, AFullDiskSaysEachCauseOnceAndThenTheQuitLine) {
    const fs::path dir = Fresh("full");
    SmallMount mount(dir, "256k");
    if (!mount.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const Finished first = Play(dir, {"--seconds", "0.1"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    {
        // Fill every byte that is left.
        const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    const Finished f = Play(dir, {"--autoplay", "--autoplay-skill", "0", "--seconds", "150", "--seed", "5"});
    EXPECT_EQ(f.exitCode, 1) << f.err;
    EXPECT_EQ(CountLines(f.err, "cannot write a new"), 1) << f.err;
    EXPECT_EQ(CountLines(f.err, "progress was not kept"), 1) << f.err;
    EXPECT_LE(CountLines(f.err, "\n"), 3) << f.err;
}

}  // namespace
}  // namespace tovrin
