/*
 * Handles the back key, one panel and the start press. Update watches for the key's release and
 * consults mPanelOpen, which OpenPanel and ClosePanel keep along with the panel's visibility.
 * StartGame puts up a picture and the loading screen, then leaves the scene load to a delayed
 * routine. mPictureIndex carries the picture rotation from Awake through each start.
 */
#include "game/menus/StarterGUIManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace tovrin {
namespace {

struct StarterTuning {
    float loadDelaySeconds = 2.0f;  // the loading picture stays this long before the load
};
constexpr StarterTuning kTuning{};

}  // namespace

void StarterGUIManager::Awake() {
    // So the first loading picture differs between launches.
    const int pictures = static_cast<int>(mLoadingPictures.size());
    mPictureIndex = pictures > 0 ? engine::Random::Range(0, pictures) : 0;
}

void StarterGUIManager::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // An open panel takes the key press, so leaving the game from there needs a second one.
    if (mPanelOpen) {
        ClosePanel();
    } else if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        engine::Application::Quit();
    }
}

void StarterGUIManager::OpenPanel() {
    if (engine::GameObject* panel = mPanel.get()) panel->SetActive(true);
    mPanelOpen = true;
}

void StarterGUIManager::ClosePanel() {
    if (engine::GameObject* panel = mPanel.get()) panel->SetActive(false);
    mPanelOpen = false;
}

void StarterGUIManager::StartGame() {
    if (!mLoadingPictures.empty()) {
        // The index is a public field, so it is checked before it is used; a value out of range
        // falls back to the first picture.
        if (mPictureIndex < 0 || mPictureIndex >= static_cast<int>(mLoadingPictures.size())) mPictureIndex = 0;
        if (engine::Image* image = mLoadingImage.get()) image->sprite(mLoadingPictures[static_cast<std::size_t>(mPictureIndex)]);
        // Moves on for the next start and wraps: with three pictures, index 2 is followed by 0.
        if (++mPictureIndex == static_cast<int>(mLoadingPictures.size())) mPictureIndex = 0;
    }
    if (engine::GameObject* screen = mLoadingScreen.get()) screen->SetActive(true);
    // The wait runs as a routine, so frames go on and the loading screen can be drawn before the
    // scene is replaced.
    StartRoutine(LoadLevelAfterDelay(kTuning.loadDelaySeconds, kGameSceneIndex));
}

engine::Routine StarterGUIManager::LoadLevelAfterDelay(float seconds, int scene) {
    co_await engine::WaitForSeconds{seconds};
    engine::SceneManager::LoadScene(scene);
}

void StarterGUIManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(mLoadingScreen, mLoadingImage, mPanel);
}

void StarterGUIManager::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, mLoadingScreen, "no loading screen: the start press shows nothing while it loads");
    engine::ReportUnset(out, mLoadingImage, "no loading image: the loading pictures are not shown");
    if (mLoadingPictures.empty()) out.emplace_back("no loading pictures: the loading screen shows none");
}

}  // namespace tovrin
