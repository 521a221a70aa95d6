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
inline constexpr std::string_view kTrainingObstacle = "TrainingObstacle";  // a place of the tutorial's course

}  // namespace tovrin::tags

namespace tovrin::objects {

// Objects that code or tests find by name.
inline constexpr std::string_view kGameController = "GameController";
inline constexpr std::string_view kTovrin = "Tovrin";
inline constexpr std::string_view kTovrinHead = "TovrinHead";
inline constexpr std::string_view kTovrinBody = "TovrinBody";  // the drawn runner: its torso, every part under it
inline constexpr std::string_view kTovrinDust = "TovrinDust";
inline constexpr std::string_view kBlobShadow = "BlobShadow";  // the round shadow under a figure
inline constexpr std::string_view kCameraRig = "CameraRig";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kObstacleSpawner = "ObstacleSpawner";
inline constexpr std::string_view kSecureKeysManager = "SecureKeysManager";
// The in-run screen's controls and panels, which the automatic player and the tests press and read.
inline constexpr std::string_view kInRunCanvas = "InRunCanvas";
// The movie player's full-screen black cover, over every other control.
inline constexpr std::string_view kBlackPanel = "BlackPanel";
inline constexpr std::string_view kHomePanel = "HomePanel";
inline constexpr std::string_view kStartLevelButtons[3] = {"StartLevel1", "StartLevel2", "StartLevel3"};
inline constexpr std::string_view kStartFreeRunButtons[3] = {"StartFreeRun1", "StartFreeRun2", "StartFreeRun3"};
// The home screen's settings: a toggle that is on lets that sound through.
inline constexpr std::string_view kMusicToggle = "MusicToggle";
inline constexpr std::string_view kSfxToggle = "SfxToggle";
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
// The home screen's counters, texts and links, the rate prompt and the no-network panel.
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kHomeKoloText = "HomeKoloText";
inline constexpr std::string_view kHomeHighScoreText = "HomeHighScoreText";
inline constexpr std::string_view kHighScoreDisplay = "HighScoreDisplay";
inline constexpr std::string_view kVersionInformationText = "VersionInformationText";
inline constexpr std::string_view kPrivacyPolicyButton = "PrivacyPolicyButton";
inline constexpr std::string_view kRateUsPanel = "RateUsPanel";
inline constexpr std::string_view kRateUsQuestion = "RateUsQuestion";
inline constexpr std::string_view kRateButton = "RateButton";
inline constexpr std::string_view kRateNeverButton = "RateNeverButton";
inline constexpr std::string_view kRateLaterButton = "RateLaterButton";
inline constexpr std::string_view kNetworkNotAvailablePanel = "NetworkNotAvailablePanel";
inline constexpr std::string_view kNetworkNotAvailableButton = "NetworkNotAvailableButton";
// The start screen of the "Starter" scene.
inline constexpr std::string_view kStarterCanvas = "StarterCanvas";
inline constexpr std::string_view kStarterStartButton = "StarterStartButton";
inline constexpr std::string_view kStarterLoadingScreen = "StarterLoadingScreen";
inline constexpr std::string_view kStarterLoadingImage = "StarterLoadingImage";
inline constexpr std::string_view kStarterPanel = "StarterPanel";
inline constexpr std::string_view kStarterPanelButton = "StarterPanelButton";
inline constexpr std::string_view kStarterPanelCloseButton = "StarterPanelCloseButton";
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
// The first launch's panels and the home screen's consent toggle.
inline constexpr std::string_view kFirstOpeningPanel = "FirstOpeningPanel";
inline constexpr std::string_view kConsentPanel = "ConsentPanel";
inline constexpr std::string_view kConsentYesButton = "ConsentYesButton";
inline constexpr std::string_view kConsentNoButton = "ConsentNoButton";
inline constexpr std::string_view kLanguagePanel = "LanguagePanel";
// English, Amharic, Oromiffa, Tigrigna, by the stored language index.
inline constexpr std::string_view kLanguageToggles[4] = {"EnglishToggle", "AmharicToggle", "OromiffaToggle",
                                                         "TigrignaToggle"};
inline constexpr std::string_view kLanguageContinueButton = "LanguageContinueButton";
inline constexpr std::string_view kGenderPanel = "GenderPanel";
inline constexpr std::string_view kFemaleToggle = "FemaleToggle";
inline constexpr std::string_view kGenderContinueButton = "GenderContinueButton";
inline constexpr std::string_view kGenderSkipButton = "GenderSkipButton";
inline constexpr std::string_view kAnalyticsConsentToggle = "AnalyticsConsentToggle";
inline constexpr std::string_view kPauseCheckpointInfo = "PauseCheckpointInfo";
inline constexpr std::string_view kPauseRunKolo = "PauseRunKolo";
inline constexpr std::string_view kPauseRunScore = "PauseRunScore";
inline constexpr std::string_view kPauseGems = "PauseGems";

// The Diagnostics scene's objects.
inline constexpr std::string_view kFpsText = "FPSText";
inline constexpr std::string_view kDebugText = "DebugText";
inline constexpr std::string_view kAdFetcher = "AdFetcher";
inline constexpr std::string_view kTestscript = "Testscript";
inline constexpr std::string_view kTextureDrawing = "TextureDrawing";

inline constexpr std::string_view kTrainingHintOverlay = "TrainingHintOverlay";
inline constexpr std::string_view kTrainingBlackPanel = "TrainingBlackPanel";
inline constexpr std::string_view kBoneTapHint = "BoneTapHint";
inline constexpr std::string_view kBoneDoubleTapHint = "BoneDoubleTapHint";
inline constexpr std::string_view kTrainingKolo = "TrainingKolo";
}  // namespace tovrin::objects
