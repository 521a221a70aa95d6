/*
 * Presses a video button once and follows the movie from the blocking call to the panel's removal.
 * The button hands its file to the player, which finds the length in a movie list written to a
 * temporary folder.
 */
#include "game/media/VideoPlayButton.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Handheld.h"
#include "engine/ui/Image.h"
#include "game/media/BlackPanelImage.h"
#include "game/media/VideoPlayerManager.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class VideoPlayButtonTest : public tovrin_test::SceneFixture {};

// The button plays its own file; after the movie only the panel goes.
TEST_F(VideoPlayButtonTest, PlaysItsFileAndNothingFollowsButThePanelGoing) {
    engine::test::TempFolder folder;
    std::ofstream(folder.Path() / "movies.json") << R"({"movies": {"trailer.m4v": 2.0}})";
    BeginBuild();
    auto* player = Make("Video")->AddComponent<VideoPlayerManager>();
    player->movieListPath = (folder.Path() / "movies.json").string();
    engine::GameObject* panel = Make("Black");
    panel->AddComponent<engine::Image>();
    player->blackPanel = panel->AddComponent<BlackPanelImage>();
    // The panel starts hidden, so finding it active later proves that the player showed it.
    panel->SetActive(false);
    auto* button = Make("Button")->AddComponent<VideoPlayButton>();
    button->videoFile = "trailer.m4v";
    button->videoPlayerManager = player;
    EndBuild();

    button->playVideo();
    EXPECT_EQ(player->CurrentMovie(), "trailer.m4v");
    // No frame has been stepped yet, so the whole 2 seconds come from the blocking movie.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_TRUE(panel->activeSelf());
    // This outlasts the 1 second wait after the movie and the 0.5 seconds the panel stays on after
    // that.
    StepSeconds(1.6);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ((engine::Handheld::Plays()), (std::map<std::string, int, std::less<>>{{"trailer.m4v", 1}}));
}

}  // namespace
}  // namespace tovrin
