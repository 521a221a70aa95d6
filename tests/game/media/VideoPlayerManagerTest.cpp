#include "game/media/VideoPlayerManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/PlantedFiles.h"
#include "game/media/IVideoFinishedListener.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class CountingListener : public IVideoFinishedListener {
public:
    void OnVideoFinished() override { ++told; }
    int told = 0;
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
        panel->SetActive(false);
        player->blackPanel = panel;
        EndBuild();
        return player;
    }

    engine::test::TempFolder folder;
    engine::GameObject* panel = nullptr;
};

// The movie holds for its listed length, in real time even when the game is frozen, and the
// listener hears of its end once.
TEST_F(VideoPlayerManagerTest, AListedMovieEndsAfterItsLengthAndTellsItsListenerOnce) {
    VideoPlayerManager* player = Build(R"({"movies": {"intro.m4v": 2.5}})");
    auto listener = std::make_shared<CountingListener>();
    engine::Time::timeScale(0);
    player->PlayFullScreenMovie("intro.m4v", listener);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(2.4);
    EXPECT_EQ(listener->told, 0);
    StepSeconds(0.2);
    EXPECT_EQ(listener->told, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(5);
    EXPECT_EQ(listener->told, 1);
    engine::Time::timeScale(1);
}

struct ListCase {
    const char* name;
    const char* list;
    const char* logged;
};

class DamagedListTest : public VideoPlayerManagerTest, public testing::WithParamInterface<ListCase> {};

// A movie the list does not know, or a list that cannot be read, still ends after about a second.
TEST_P(DamagedListTest, AMovieWithoutAUsableLengthLastsAboutASecond) {
    const ListCase& c = GetParam();
    VideoPlayerManager* player = Build(c.list);
    auto listener = std::make_shared<CountingListener>();
    player->PlayFullScreenMovie("intro.m4v", listener);
    StepSeconds(0.9);
    EXPECT_EQ(listener->told, 0);
    StepSeconds(0.2);
    EXPECT_EQ(listener->told, 1);
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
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
        VideoPlayerManager* player = Build("");
        const fs::path at = player->movieListPath;
        fs::remove(at);
        c.plant(at, real);
        log.Clear();
        auto listener = std::make_shared<CountingListener>();
        player->PlayFullScreenMovie("tovrinGameIntro.m4v", listener);
        StepSeconds(0.05);
        EXPECT_EQ(listener->told, 1) << c.name;
        EXPECT_EQ(log.Count("every movie ends at once"), 1) << c.name;
        fs::remove_all(at);
    }
}

TEST_F(VideoPlayerManagerTest, ANewMovieCutsTheOldOneShortWithoutTellingItsListener) {
    VideoPlayerManager* player = Build(R"({"movies": {"a.m4v": 3, "b.m4v": 1}})");
    auto first = std::make_shared<CountingListener>();
    auto second = std::make_shared<CountingListener>();
    player->PlayFullScreenMovie("a.m4v", first);
    StepSeconds(0.5);
    player->PlayFullScreenMovie("b.m4v", second);
    StepSeconds(4);
    EXPECT_EQ(first->told, 0);
    EXPECT_EQ(second->told, 1);
}

TEST_F(VideoPlayerManagerTest, TheGamesOwnListHasEveryCampaignMovie) {
    BeginBuild();
    auto* player = Make("Video")->AddComponent<VideoPlayerManager>();
    EndBuild();
    for (const char* movie : {"tovrinGameIntro.m4v", "tovrinLevel1Intro.m4v", "tovrinLevel1Outro.m4v",
                              "tovrinLevel2Intro.m4v", "tovrinLevel2Outro.m4v", "tovrinLevel3Intro.m4v",
                              "tovrinLevel3Outro.m4v"}) {
        EXPECT_GT(player->MovieSeconds(movie), 1.0f) << movie;
    }
    EXPECT_FALSE(log.Contains("VideoPlayerManager"));
}

}  // namespace
}  // namespace tovrin
