#pragma once
// The tags and scene-object names that the scenes, the components and the tests must agree
// on: a misspelt literal fails silently at run time, a misspelt constant fails to compile.
// The texts stand as the game's stored scenes spell them, odd ones included.
#include <string_view>

namespace tovrin::tags {

inline constexpr std::string_view kUntagged = "Untagged";  // the engine's tag for an untagged object
inline constexpr std::string_view kGameController = "GameController";  // the run manager's object
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kTovrin = "Tovrin";  // the runner's body
inline constexpr std::string_view kTovrinHead = "TovrinHead";  // the runner's head, off while sliding
inline constexpr std::string_view kGround = "ground";
inline constexpr std::string_view kTerrainBox = "TerrainBox";
inline constexpr std::string_view kChaser = "Chaser";
inline constexpr std::string_view kDontDestroy = "DontDestroy";
inline constexpr std::string_view kObstacleSpawner = "ObstacleSpawner";
inline constexpr std::string_view kObstacle = "Obstacle";  // meets the runner and projectiles
inline constexpr std::string_view kRunningObstacle = "RunningObstacle";  // meets the runner only
inline constexpr std::string_view kFallingObstacles = "FallingObstacles";  // a falling obstacle's part
inline constexpr std::string_view kEmptyObstacle = "EmptyObstacle";
inline constexpr std::string_view kPlatform = "Platform";
inline constexpr std::string_view kLastObstacleFlag = "LastObstacleFlag";  // the end-of-wave marker
inline constexpr std::string_view kKolo = "Kolo";
inline constexpr std::string_view kPowerUp = "PowerUp";
inline constexpr std::string_view kPrizeBox = "PrizeBox";
inline constexpr std::string_view kThrowable = "Throwable";
inline constexpr std::string_view kDryingCloth = "DryingCloth";

}  // namespace tovrin::tags

namespace tovrin::objects {

// Objects that code or tests find by name.
inline constexpr std::string_view kGameController = "GameController";
inline constexpr std::string_view kTovrin = "Tovrin";
inline constexpr std::string_view kTovrinHead = "TovrinHead";
inline constexpr std::string_view kTovrinDust = "TovrinDust";
inline constexpr std::string_view kCameraRig = "CameraRig";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kObstacleSpawner = "ObstacleSpawner";
inline constexpr std::string_view kSecureKeysManager = "SecureKeysManager";
// The in-run screen's controls and panels, which the automatic player and the tests press and read.
inline constexpr std::string_view kInRunCanvas = "InRunCanvas";
inline constexpr std::string_view kHomePanel = "HomePanel";
inline constexpr std::string_view kStartLevelButtons[3] = {"StartLevel1", "StartLevel2", "StartLevel3"};
inline constexpr std::string_view kStartFreeRunButtons[3] = {"StartFreeRun1", "StartFreeRun2", "StartFreeRun3"};
inline constexpr std::string_view kHudPanel = "HudPanel";
inline constexpr std::string_view kDistanceText = "DistanceText";
inline constexpr std::string_view kKoloText = "KoloText";
inline constexpr std::string_view kPauseButton = "PauseButton";
inline constexpr std::string_view kPausePanel = "PausePanel";
// The pause panel's way out of the run, back to the home screen.
inline constexpr std::string_view kPauseHomeButton = "HomeButton";
inline constexpr std::string_view kResultsPanel = "ResultsPanel";
inline constexpr std::string_view kResultScore = "ResultScore";
inline constexpr std::string_view kRestartTouchArea = "RestartTouchArea";
inline constexpr std::string_view kQuitPanel = "QuitPanel";
inline constexpr std::string_view kQuitNoButton = "QuitNoButton";  // closes the quit question
// The prize chest's screen, its stage and texts, and the panel shown after some rewards.
inline constexpr std::string_view kPrizeCanvas = "PrizeCanvas";
inline constexpr std::string_view kPrizeScreen = "PrizeScreen";
inline constexpr std::string_view kPrizeChest = "PrizeChest";
inline constexpr std::string_view kChestCamera = "ChestCamera";
inline constexpr std::string_view kPrizeHolder = "PrizeHolder";
inline constexpr std::string_view kRewardText = "RewardText";
inline constexpr std::string_view kTapHint = "TapHint";
inline constexpr std::string_view kPrizeReturnPanel = "PrizeReturnPanel";
inline constexpr std::string_view kPrizeReturnButton = "PrizeReturnButton";
// The special power-ups' widgets, each also its kind's button: bone, dash potion, feather,
// fire, lightning.
inline constexpr std::string_view kSpecialPowerUpButtons[5] = {"BoneTimer", "DashTimer", "FeatherTimer", "FireTimer",
                                                               "LightningTimer"};
// The save-me panel after a crash and the notice of too few gems.
inline constexpr std::string_view kSaveMePanel = "SaveMePanel";
inline constexpr std::string_view kSaveMeGemButton = "SaveMeGemButton";
inline constexpr std::string_view kSaveMeVideoButton = "SaveMeVideoButton";
inline constexpr std::string_view kSaveMeSlider = "SaveMeSlider";
inline constexpr std::string_view kSaveMeCheckpointInfo = "SaveMeCheckpointInfo";
inline constexpr std::string_view kNotEnoughCurrencyPanel = "NotEnoughCurrencyPanel";
inline constexpr std::string_view kNotEnoughCurrencyNoButton = "NotEnoughCurrencyNoButton";
// The campaign's screens: the power-up choice (option 1, the bone, first), the in-run win,
// the level select and the free-runner panel opened from the home screen.
inline constexpr std::string_view kEscapeOptionsPanel = "EscapeOptionsPanel";
inline constexpr std::string_view kEscapeOptionButtons[6] = {"EscapeOption1", "EscapeOption2", "EscapeOption3",
                                                             "EscapeOption4", "EscapeOption5", "EscapeOption6"};
inline constexpr std::string_view kCompleteLevelButton = "CompleteLevelButton";
inline constexpr std::string_view kLevelSelectPanel = "LevelSelectPanel";
inline constexpr std::string_view kOpenLevelSelectButton = "OpenLevelSelect";
inline constexpr std::string_view kLevelTilePlayButtons[3] = {"LevelTile1Play", "LevelTile2Play", "LevelTile3Play"};
inline constexpr std::string_view kFreeRunnerPanel = "FreeRunnerPanel";
inline constexpr std::string_view kOpenFreeRunnerButton = "OpenFreeRunner";
inline constexpr std::string_view kEnvironmentSelectButtons[3] = {"EnvironmentTile1Play", "EnvironmentTile2Play",
                                                                  "EnvironmentTile3Play"};
// The points pop-up's object, the modal information panel and its OK, the pause panel's
// checkpoint progress and its run texts.
inline constexpr std::string_view kBreakScore = "BreakScore";
inline constexpr std::string_view kInformationPanel = "InformationPanel";
inline constexpr std::string_view kInformationPanelOk = "InformationPanelOk";
inline constexpr std::string_view kPauseCheckpointInfo = "PauseCheckpointInfo";
inline constexpr std::string_view kPauseRunKolo = "PauseRunKolo";
inline constexpr std::string_view kPauseRunScore = "PauseRunScore";
inline constexpr std::string_view kPauseGems = "PauseGems";

}  // namespace tovrin::objects
