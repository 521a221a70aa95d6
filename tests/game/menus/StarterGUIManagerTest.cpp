/*
 * Presses start on a small scene with three named pictures and checks which one the loading screen
 * shows. Each press shows the picture at the current index and then moves the index on, back to 0
 * after the last.
 */
#include "game/menus/StarterGUIManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

class StarterGUIManagerTest : public SceneFixture {};

TEST_F(StarterGUIManagerTest, EachStartShowsTheNextLoadingPictureAndWrapsAround) {
    BeginBuild();
    auto* starter = Make("Starter")->AddComponent<tovrin::StarterGUIManager>();
    for (const char* name : {"P0", "P1", "P2"}) starter->mLoadingPictures.push_back(engine::Sprite::Create(name, {}));
    auto* image = Make("Image")->AddComponent<engine::Image>();
    starter->mLoadingImage = image;
    engine::GameObject* loading = Make("Loading");
    starter->mLoadingScreen = loading;
    loading->SetActive(false);
    EndBuild();
    // The index found after the build is only held to the range 0 to 2, so the test sets its own
    // start below.
    ASSERT_GE(starter->mPictureIndex, 0);
    ASSERT_LT(starter->mPictureIndex, 3);

    // Starting at the last picture makes one press cross the end: P2 is shown and the index
    // becomes 0, then P0 is shown and it becomes 1.
    starter->mPictureIndex = 2;
    starter->StartGame();
    EXPECT_EQ(image->sprite()->name(), "P2");
    EXPECT_TRUE(loading->activeSelf());
    // A second press while the first waits moves on to the next picture.
    starter->StartGame();
    EXPECT_EQ(image->sprite()->name(), "P0");
    EXPECT_EQ(starter->mPictureIndex, 1);
}

}  // namespace
}  // namespace tovrin_test
