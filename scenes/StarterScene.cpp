/*
 * Builds the start screen once, as a tree of UI objects under one canvas, and connects it to the
 * components that run it. StarterGUIManager sits on the canvas root and receives the button
 * clicks, while MainMenu holds the two counter labels. The secondary panel and the loading screen
 * are built in full and then switched off, and the manager gets pointers to both. Positions come
 * from kValues, and the shared look comes from kScreen and kMenus.
 */
#include "scenes/StarterScene.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/menus/KoloLoadingBar.h"
#include "game/menus/MainMenu.h"
#include "game/menus/StarRotating.h"
#include "game/menus/StarterGUIManager.h"
#include "game/menus/VersionInformationText.h"
#include "platform/Localization.h"
#include "scenes/ScreenParts.h"

namespace tovrin::scenes {
namespace {

using engine::GameObject;
using platform::Localization;

// Every editor value of the start screen, in reference units (540 x 960, origin lower left);
// its colours, fonts and counters are the game scene's home screen's.
struct StarterValues {
    engine::Vector2 referenceSize{540, 960};
    engine::Color background{0.12f, 0.22f, 0.36f, 1};
    engine::Color loadingColor{0.20f, 0.55f, 0.35f, 1};
    int panelFontSize = 22;
    // Each box is x, y, width and height. Most are centred by hand on the 540 width: the start
    // button has 120 on the left, 300 of its own and 120 on the right. A changed width therefore
    // needs a changed x.
    ScreenBox title{70, 700, 400, 110};
    ScreenBox startButton{120, 420, 300, 100};
    ScreenBox panelButton{120, 300, 300, 80};
    // The card reaches from y 300 to 660, so the panel text (460 to 640) and the close button (330
    // to 410) both fit inside it.
    ScreenBox card{50, 300, 440, 360};
    ScreenBox panelText{70, 460, 400, 180};
    ScreenBox closeButton{170, 330, 200, 80};
    ScreenBox loadingPicture{70, 330, 400, 400};
    ScreenBox spinner{240, 160, 60, 60};
    ScreenBox star{420, 800, 60, 60};
    engine::Vector3 starTurn{0, 0, 90};  // degrees per second
    // The loading pictures, by texture name.
    std::string_view pictures[3] = {"LoadingPicture1", "LoadingPicture2", "LoadingPicture3"};
};
const StarterValues kValues{};
const FullGameValues::Screen& kScreen = kScene.screen;
const FullGameValues::Menus& kMenus = kScene.menus;

engine::Button* StartButton(std::string_view name, GameObject* parent, const ScreenBox& box, std::string_view text) {
    return TextButton(name, parent, box, text, kScreen.buttonFontSize, kScreen.buttonColor, kScreen.textColor);
}

}  // namespace

void BuildStarterScene() {
    GameObject::Create("PersistentManager")->AddComponent<PersistentManager>();
    auto* camera = GameObject::Create(std::string(objects::kMainCamera))->AddComponent<engine::Camera>();
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor(kValues.background);

    GameObject* root = GameObject::Create(std::string(objects::kStarterCanvas));
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->referenceResolution(kValues.referenceSize);
    // Created before the buttons, because their listeners below need this pointer.
    auto* starter = root->AddComponent<StarterGUIManager>();

    // The counters are children of the menu's own panel, and MainMenu reaches them through these
    // two fields.
    auto* menu = Panel("MainMenu", root)->AddComponent<MainMenu>();
    menu->mKoloText = Label(Boxed("KoloText", menu->gameObject(), kMenus.koloText), "0", kScreen.counterFontSize,
                            kScreen.koloColor);
    menu->mHighScoreText = Label(Boxed("HighScoreText", menu->gameObject(), kMenus.highScoreText), "0",
                                 kScreen.counterFontSize, kScreen.textColor);
    Label(Boxed("Title", root, kValues.title), "Tovrin", kScreen.titleFontSize, kScreen.textColor);
    GameObject* star = Boxed("Star", root, kValues.star);
    Backing(star, kScreen.koloColor, false);
    star->AddComponent<StarRotating>()->mRotationAxis = kValues.starTurn;

    StartButton(objects::kStarterStartButton, root, kValues.startButton, "Start")
        ->onClick()
        .AddListener(starter, &StarterGUIManager::StartGame);
    StartButton(objects::kStarterPanelButton, root, kValues.panelButton, "i")
        ->onClick()
        .AddListener(starter, &StarterGUIManager::OpenPanel);

    GameObject* panel = Panel(objects::kStarterPanel, root);
    Backing(panel, kScreen.panelTint, true);
    Backing(Boxed("Card", panel, kValues.card), kScreen.cardColor, false);
    GameObject* about = Boxed("VersionInformationText", panel, kValues.panelText);
    Label(about, "", kValues.panelFontSize, kScreen.textColor);
    about->AddComponent<VersionInformationText>();
    StartButton(objects::kStarterPanelCloseButton, panel, kValues.closeButton, Localization::GetTranslation("OK"))
        ->onClick()
        .AddListener(starter, &StarterGUIManager::ClosePanel);
    // Hidden only after its children are in place; the manager keeps the pointer for OpenPanel and
    // ClosePanel.
    panel->SetActive(false);
    starter->mPanel = panel;

    GameObject* loading = Panel(objects::kStarterLoadingScreen, root);
    Backing(loading, kValues.background, true);
    GameObject* picture = Boxed(objects::kStarterLoadingImage, loading, kValues.loadingPicture);
    starter->mLoadingImage = Backing(picture, kValues.loadingColor, false);
    // One sprite is made for each name, in the order of the array. The 400 by 400 rectangle has
    // the same size as the loadingPicture box, so a change to one concerns the other.
    for (std::string_view name : kValues.pictures) {
        starter->mLoadingPictures.push_back(engine::Sprite::Create(std::string(name), {0, 0, 400, 400}));
    }
    // Backing returns the image, so the step through gameObject() puts the loading bar component
    // on the spinner itself.
    Backing(Boxed("Spinner", loading, kValues.spinner), kScreen.koloColor, false)
        ->gameObject()
        ->AddComponent<KoloLoadingBar>();
    loading->SetActive(false);
    starter->mLoadingScreen = loading;
}

}  // namespace tovrin::scenes
