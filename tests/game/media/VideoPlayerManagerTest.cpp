#include "game/media/VideoPlayerManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Handheld.h"
#include "engine/core/Time.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/PlantedFiles.h"
#include "engine/ui/Image.h"
#include "game/media/BlackPanelImage.h"
#include "game/media/IVideoFinishedListener.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

// Counts its calls and notes what the player and the panel showed at the first.
class CountingListener : public VideoPlayerManager::IVideoFinishedListener {
public:
    explicit CountingListener(std::function<void()> onCall = {}) : onCall(std::move(onCall)) {}
    void OnVideoFinished() override {
        ++told;
        if (onCall) onCall();
    }
    int told = 0;
    std::function<void()> onCall;
};

class FixedStepCounter : public engine::Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class VideoPlayerManagerTest : public tovrin_test::SceneFixture {
protected:
    VideoPlayerManager* Build(const std::string& list) {
        const auto path = folder.Path() / "movies.json";
        std::ofstream(path) << list;
        BeginBuild();
        auto* player = Make("Video")->AddComponent<VideoPlayerManager>();
        player->movieListPath = path.string();
        panel = Make("Black");
        image = panel->AddComponent<engine::Image>();
        image->color(engine::Color(0, 0, 0, 0));
        player->blackPanel = panel->AddComponent<BlackPanelImage>();
        panel->SetActive(false);
        steps = Make("Steps")->AddComponent<FixedStepCounter>();
        EndBuild();
        return player;
    }
    bool Covered() const { return panel->activeSelf() && image->color().a == 1; }

    engine::test::TempFolder folder;
    engine::GameObject* panel = nullptr;
    engine::Image* image = nullptr;
    FixedStepCounter* steps = nullptr;
};

// The movie blocks: the clocks jump by its length and no frame runs for it, the next frame is
// an ordinary one, and 1 s of game time later the listener is told, once, under the black
// panel, which goes 0.5 s of real time after that in a single frame.
TEST_F(VideoPlayerManagerTest, AMovieBlocksThenItsListenerIsToldOnceUnderThePanelWhichGoesInOneFrame) {
    VideoPlayerManager* player = Build(R"({"movies": {"tovrinGameIntro.m4v": 6.0}})");
    SetFrameLength(0.02);
    Step(3);
    bool playingWhenTold = true;
    bool coveredWhenTold = false;
    double toldAt = 0;
    auto listener = std::make_shared<CountingListener>([&] {
        playingWhenTold = player->IsPlaying();
        coveredWhenTold = Covered();
        toldAt = engine::Time::realtimeSinceStartup();
    });
    const engine::TimeState before = engine::Time::state();
    player->PlayFullScreenMovie("tovrinGameIntro.m4v", listener);
    const engine::TimeState& after = engine::Time::state();
    EXPECT_NEAR(after.time - before.time, 6.0, 1e-9);
    EXPECT_NEAR(after.realtimeSinceStartup - before.realtimeSinceStartup, 6.0, 1e-9);
    EXPECT_NEAR(after.unscaledTime - before.unscaledTime, 6.0, 1e-9);
    EXPECT_EQ(after.frameCount, before.frameCount);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(Covered());

    const int stepsBefore = steps->steps;
    Step();
    EXPECT_EQ(steps->steps - stepsBefore, 1) << "the frame after a movie catches up on nothing";
    StepSeconds(0.9);
    EXPECT_EQ(listener->told, 0);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(0.15);
    EXPECT_EQ(listener->told, 1);
    EXPECT_FALSE(playingWhenTold);
    EXPECT_TRUE(coveredWhenTold);
    EXPECT_FALSE(player->IsPlaying());

    while (Covered() && engine::Time::realtimeSinceStartup() < toldAt + 1) Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(image->color().a, 0) << "the panel clears as it goes, with no fade";
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - toldAt, 0.5, 0.05);
    StepSeconds(5);
    EXPECT_EQ(listener->told, 1);
}

// A player who skips 2 s into a 6 s movie: the clocks move on by what showed, and the end runs
// as for a movie played to its end.
TEST_F(VideoPlayerManagerTest, ASkippedMovieMovesTheClocksOnByWhatShowedAndTellsItsListenerOnce) {
    VideoPlayerManager* player = Build(R"({"movies": {"tovrinGameIntro.m4v": 6.0}})");
    engine::Handheld::SetScreen([](const std::string&, double) { return 2.0; });
    auto listener = std::make_shared<CountingListener>();
    const double before = engine::Time::time();
    player->PlayFullScreenMovie("tovrinGameIntro.m4v", listener);
    engine::Handheld::SetScreen({});
    EXPECT_NEAR(engine::Time::time() - before, 2.0, 1e-9);
    StepSeconds(1.6);
    EXPECT_EQ(listener->told, 1);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(2);
    EXPECT_EQ(listener->told, 1);
}

// The wait before the listener is game time, the cover after it real time.
// A menu opened after the scene was built is drawn over what came before it; a movie's panel
// goes over it all the same.
TEST_F(VideoPlayerManagerTest, TheMoviesPanelGoesOverAMenuOpenedAfterIt) {
    VideoPlayerManager* player = Build(R"({"movies": {"a.m4v": 1}})");
    BeginBuild();
    engine::GameObject* canvas = Make("Canvas");
    panel->SetParent(canvas);
    Make("LevelSelect", canvas);
    EndBuild();
    player->PlayFullScreenMovie("a.m4v", std::make_shared<CountingListener>());
    ASSERT_EQ(canvas->children().size(), 2u);
    EXPECT_EQ(canvas->children().back(), panel);
}

TEST_F(VideoPlayerManagerTest, AStoppedGameHoldsTheListenerButNotThePanel) {
    VideoPlayerManager* player = Build(R"({"movies": {"intro.m4v": 2.0}})");
    auto listener = std::make_shared<CountingListener>();
    engine::Time::timeScale(0);
    player->PlayFullScreenMovie("intro.m4v", listener);
    StepSeconds(3);
    EXPECT_EQ(listener->told, 0);
    EXPECT_TRUE(player->IsPlaying());
    engine::Time::timeScale(1);
    StepSeconds(1.05);
    EXPECT_EQ(listener->told, 1);
    engine::Time::timeScale(0);
    StepSeconds(0.6);
    EXPECT_FALSE(panel->activeSelf());
    engine::Time::timeScale(1);
}

struct ListCase {
    const char* name;
    const char* list;
    const char* logged;
};

class DamagedListTest : public VideoPlayerManagerTest, public testing::WithParamInterface<ListCase> {};

// A movie the list does not have, or a list that cannot be read, is a file that does not exist:
// nothing blocks, and the listener still hears, once, about a second later.
TEST_P(DamagedListTest, AMovieWithoutAUsableLengthReturnsAtOnceAndIsToldASecondLater) {
    const ListCase& c = GetParam();
    VideoPlayerManager* player = Build(c.list);
    auto listener = std::make_shared<CountingListener>();
    const double before = engine::Time::realtimeSinceStartup();
    player->PlayFullScreenMovie("intro.m4v", listener);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), before);
    StepSeconds(0.9);
    EXPECT_EQ(listener->told, 0);
    StepSeconds(0.2);
    EXPECT_EQ(listener->told, 1);
    StepSeconds(2);
    EXPECT_EQ(listener->told, 1);
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_TRUE(engine::Handheld::Plays().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedListTest,
    testing::Values(ListCase{"Unknown", R"({"movies": {"other.m4v": 4}})", "no movie \"intro.m4v\" in the list"},
                    ListCase{"NotJson", "{movies: ", "is not an object of movies"},
                    ListCase{"NoMovies", R"([1, 2])", "is not an object of movies"},
                    ListCase{"BadLength", R"({"movies": {"intro.m4v": "long"}})", "has no usable length"},
                    ListCase{"NegativeLength", R"({"movies": {"intro.m4v": -3}})", "has no usable length"}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// A list that is no small regular file is never waited on or read without bound: one line, no
// lengths at all, and every movie ends at once.
TEST_F(VideoPlayerManagerTest, AListThatIsNoSmallRegularFileMakesEveryMovieEndAtOnce) {
    namespace fs = std::filesystem;
    std::vector<tovrin_test::PlantedFile> cases(std::begin(tovrin_test::kNotRegularFiles),
                                                std::end(tovrin_test::kNotRegularFiles));
    cases.push_back({"TwoMegabytes", tovrin_test::PlantTwoMegabytes});
    const fs::path real = folder.Path() / "real.json";
    engine::test::WriteBytes(real, R"({"movies": {"tovrinGameIntro.m4v": 5}})");
    for (const auto& c : cases) {
        RestartEngine();  // each case a launch of its own: the list is told of once a launch
        VideoPlayerManager* player = Build("");
        const fs::path at = player->movieListPath;
        fs::remove(at);
        c.plant(at, real);
        log.Clear();
        auto listener = std::make_shared<CountingListener>();
        player->PlayFullScreenMovie("tovrinGameIntro.m4v", listener);
        StepSeconds(1.05);
        EXPECT_EQ(listener->told, 1) << c.name;
        EXPECT_EQ(log.Count("every movie ends at once"), 1) << c.name;
        BeginBuild();
        auto* nextScenes = Make("NextScenesVideo")->AddComponent<VideoPlayerManager>();
        nextScenes->movieListPath = at.string();
        EndBuild();
        nextScenes->MovieSeconds("tovrinGameIntro.m4v");
        EXPECT_EQ(log.Count("every movie ends at once"), 1) << c.name << ": the next scene's player says it again";
        fs::remove_all(at);
    }
}

// Each end routine keeps the listener its movie started with: a second movie within the
// first's wait neither steals the first's call nor hears twice, and the panel stays for it.
TEST_F(VideoPlayerManagerTest, TwoMoviesHalfASecondApartTellEachListenerOnce) {
    VideoPlayerManager* player = Build(R"({"movies": {"a.m4v": 3, "b.m4v": 1}})");
    auto second = std::make_shared<CountingListener>();
    bool secondCovered = false;
    second->onCall = [&] { secondCovered = Covered(); };
    auto first = std::make_shared<CountingListener>();
    bool stillPlayingForTheSecond = false;
    first->onCall = [&] { stillPlayingForTheSecond = player->IsPlaying(); };
    player->PlayFullScreenMovie("a.m4v", first);
    StepSeconds(0.5);
    player->PlayFullScreenMovie("b.m4v", second);
    StepSeconds(0.1);
    EXPECT_EQ(first->told, 1);
    EXPECT_TRUE(stillPlayingForTheSecond);
    EXPECT_EQ(second->told, 0);
    StepSeconds(1.2);
    EXPECT_EQ(first->told, 1);
    EXPECT_EQ(second->told, 1);
    EXPECT_TRUE(secondCovered);
    StepSeconds(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ((engine::Handheld::Plays()), (std::map<std::string, int, std::less<>>{{"a.m4v", 1}, {"b.m4v", 1}}));
}

// A scene reload takes the player's object and its routines: the listener is not called.
TEST_F(VideoPlayerManagerTest, AMovieWhosePlayerGoesTellsNobody) {
    VideoPlayerManager* player = Build(R"({"movies": {"a.m4v": 1}})");
    auto listener = std::make_shared<CountingListener>();
    player->PlayFullScreenMovie("a.m4v", listener);
    engine::Destroy(player->gameObject());
    StepSeconds(3);
    EXPECT_EQ(listener->told, 0);
}

using Entry = void (VideoPlayerManager::*)(const std::string&, std::shared_ptr<IVideoFinishedListener>);

class VariantTest : public VideoPlayerManagerTest, public testing::WithParamInterface<Entry> {};

TEST_P(VariantTest, EveryVariantPlaysAsTheMainEntry) {
    VideoPlayerManager* player = Build(R"({"movies": {"a.m4v": 2}})");
    auto listener = std::make_shared<CountingListener>();
    const double before = engine::Time::realtimeSinceStartup();
    (player->*GetParam())("a.m4v", listener);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - before, 2.0, 1e-9);
    EXPECT_TRUE(Covered());
    StepSeconds(1.6);
    EXPECT_EQ(listener->told, 1);
    EXPECT_FALSE(panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTest,
                         testing::Values(&VideoPlayerManager::PlayFullScreenMovieVariantA,
                                         &VideoPlayerManager::PlayFullScreenMovieVariantB,
                                         &VideoPlayerManager::PlayFullScreenMovieVariantC,
                                         &VideoPlayerManager::PlayFullScreenMovieVariantD,
                                         &VideoPlayerManager::PlayFullScreenMovieVariantE,
                                         &VideoPlayerManager::PlayFullScreenMovieVariantF));

TEST_F(VideoPlayerManagerTest, TheGamesOwnListHasTheSplashAndEveryCampaignMovie) {
    BeginBuild();
    auto* player = Make("Video")->AddComponent<VideoPlayerManager>();
    EndBuild();
    EXPECT_FLOAT_EQ(player->MovieSeconds("tovrinSplash.m4v"), 3.0f);
    for (const char* movie : {"tovrinGameIntro.m4v", "tovrinLevel1Intro.m4v", "tovrinLevel1Outro.m4v",
                              "tovrinLevel2Intro.m4v", "tovrinLevel2Outro.m4v", "tovrinLevel3Intro.m4v",
                              "tovrinLevel3Outro.m4v"}) {
        EXPECT_GT(player->MovieSeconds(movie), 1.0f) << movie;
        EXPECT_TRUE(engine::Handheld::ShippedMovieSeconds(movie)) << movie;
    }
    EXPECT_FALSE(log.Contains("VideoPlayerManager"));
}

}  // namespace
}  // namespace tovrin
