#pragma once
// The values of the "FullGame" scene, read apart from the wiring in FullGameScene.cpp: one
// table of editor values per area, and the level's obstacle kinds.
#include <span>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/core/Tags.h"
#include "game/world/DayNightManager.h"
#include "game/player/LaneLayout.h"
#include "game/powerups/PowerUp.h"
#include "game/track/Obstacle.h"

namespace tovrin::scenes {

// A box on the in-run screen in reference units (540 x 960, origin lower left).
struct ScreenBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Every editor value of the game scene. World units: the lanes are LaneLayout::kLaneSpacing
// apart, the runner is 14 tall, the run speed is in units per second.
struct FullGameValues {
    struct Runner {
        engine::Vector3 position{0, 0, 0};
        // The body: the controller's capsule, standing on the ground at y 0.
        engine::Vector3 controllerCenter{0, 4, 0};
        float controllerRadius = 3;
        float controllerHeight = 8;
        // The head: a second collider above the body, switched off while sliding, so high
        // obstacles only reach the head.
        engine::Vector3 headCenter{0, 11, 0};
        engine::Vector3 headSize{5, 6, 5};
        float moveScale = 1;
        float laneChangeSpeed = 10;
        float glideSideSpeed = 20;
        float tiltSmoothing = 4;
        float minSwipeDistance = 40;  // pixels
        float swipeAxisRatio = 1;
        float throwCooldown = 0.25f;
        engine::Vector3 throwPoint{0, 8, 6};
        float captureTurnDelay = 0.5f;
        float dustRate = 30;
        float dustLifetime = 0.6f;
        float loopClipSeconds = 1.2f;
        float actionClipSeconds = 0.4f;
    } runner;

    struct Camera {
        engine::Vector3 rigPosition{0, 40, -72};
        float pitchDegrees = 17;
        float fieldOfView = 60;
        float farClip = 1600;
        float followSpeed = 3;
        engine::Vector3 offset{0, 0, -72};  // z is the camera's fixed depth
        float lowerLimit = 12;
        float lowHeight = 40;
        float upperLimit = 40;
        float middleHeight = 48;
        float highOffset = 20;
        float shakeAmplitude = 0.7f;
    } camera;

    struct Run {
        float startSpeed = 60;
        float maxSpeed = 160;
        float speedUpInterval = 4;
        int saveMePrice = 2;
    } run;

    // The three campaign levels: three checkpoints each, two collect ones and the escape.
    struct Campaign {
        // The distance of each level's escape run, level 1 first.
        int escapeDistances[3] = {500, 700, 900};
        // The look of each checkpoint, by level and position (level 3 plays by night anyway).
        DayNightManager::TimeOfDay looks[3][3] = {
            {DayNightManager::TimeOfDay::Day, DayNightManager::TimeOfDay::Night, DayNightManager::TimeOfDay::Day},
            {DayNightManager::TimeOfDay::Day, DayNightManager::TimeOfDay::Night, DayNightManager::TimeOfDay::Night},
            {DayNightManager::TimeOfDay::Night, DayNightManager::TimeOfDay::Night, DayNightManager::TimeOfDay::Night}};
    } campaign;

    struct Track {
        float spawnZ = 450;
        engine::Vector3 spawnTriggerSize{200, 60, 4};
        int firstWaveWaitSeconds = 2;
        float extraGap = 150;
        float spacingPerSpeed = 0.9f;
        float baseSpacing = 50;
        float fillerStepDistance = 25;
        float fillerSpeedScale = 1;
        engine::Vector3 markerSize{10, 10, 2};
        float recyclerZ = -100;
        // It reaches below the underground floor: Kolo left in the underground rows go back
        // to their pool too, and the pool stops growing with every dive.
        engine::Vector3 recyclerSize{400, 440, 10};
        float recyclerBottom = -260;
        int obstaclePoolSize = 5;
        int koloPoolSize = 12;
        int specialKoloPoolSize = 10;
        int undergroundKoloPoolSize = 12;
        int bonePoolSize = 4;
        int firePoolSize = 4;
        int fireAshPoolSize = 3;
        int prizeBoxPoolSize = 2;
        bool prizeBoxPending = true;  // each run's first gap holds one prize box
        float koloRadius = 3;
        float coinThickness = 1;
        int coinsPerKoloLine = 5;
        float koloLineSpacing = 8;
        float projectileFallStep = 0.02f;
        float projectileRadius = 2;
        float runningObstacleExtraSpeed = 30;
        float fallZoneLength = 120;  // how far ahead of a falling obstacle the runner sets it off
    } track;

    struct World {
        float groundWidth = 240;
        float laneLineWidth = 0.6f;
        // Each row of pieces is laid end to end from -1.25 piece lengths, so the runner
        // stands between the first piece's entry zone and the second's: the second is the
        // first entered, and the first is the one it moves on.
        float firstPieceAt = -1.25f;
        // A piece reports the runner on reaching its far half, so the piece left behind
        // still lies under the camera when it moves on. The zone is a thin slab there: a
        // moving trigger costs the physics for everything it overlaps on its way.
        float entryWidth = 90;  // across the three lanes
        float entryHeight = 200;  // above the highest feather jump: a zone passed over is never entered
        float entryDepth = 8;     // along the run; the runner needs a few steps to cross it
        float tileLength = 400;
        int tiles = 5;  // 2000 units of ground: past the fog's end
        float floorLength = 400;  // the still floor under the runner, the chaser and the recycler
        float blockLength = 400;
        float blockX = 124;  // the stone walls just outside the grass
        engine::Vector3 blockWallSize{6, 5, 400};
        float propLength = 150;
        float propX = 75;
        int treesPerProp = 2;
        engine::Vector3 propSize{6, 30, 6};
        // Hills far to the left: one plane moves ahead of the one the runner reaches.
        int terrainPlanes = 4;  // the last one curved
        float terrainLength = 600;
        float terrainX = -300;
        engine::Vector3 hillSize{160, 40, 500};
        // The level 3 world is darker ground.
        int level3 = 2;
        // The chasers ride their level's world this far behind the runner.
        float chaserZ = -38;
        engine::Vector3 chaserReach{10, 10, 16};  // the trigger that meets the runner and obstacles
        float captureVolume = 0.5f;
        float captureClipSeconds = 1.5f;
        float undergroundFloorY = -225.069f;
        float undergroundRowZ = 300;
        // The tunnel: a tube far below the underground, seen by its own camera from inside.
        engine::Vector3 tunnelAt{0, -900, 0};
        engine::Vector3 tunnelSize{60, 40, 900};
        float tunnelRingStep = 90;
        float tunnelWallThickness = 2;
        engine::Vector3 tunnelCameraOffset{0, 0, -30};
        engine::Vector3 warpMarkerAt{0, 0, 450};
        float warpMarkerSize = 10;
        engine::Vector3 caveWallSize{8, 60, 2400};
        float caveWallX = 70;  // how far ahead of the runner the underground Kolo rows are laid
    } world;

    struct PowerUps {
        float pickUpRadius = 4;       // the trigger and the drawn ball, standing on the ground
        float pickUpMoveSpeed = 5;    // how fast a pick-up settles into its lane
        int poolSize = 1;             // copies of each kind the pools start with
        // The stands along the level-1 world: the first this far ahead, the others spaced.
        float firstStandZ = 900;
        float standSpacing = 400;
        int standCount = 8;
        float magnetRadius = 40;      // the magnet field around the runner
        // The lightning breaker: a box ahead of the runner across all three lanes.
        engine::Vector3 breakerSize{LaneLayout::kLaneCount * LaneLayout::kLaneSpacing + 10, 30, 30};
        engine::Vector3 breakerCenter{0, 15, 15};
        float effectRate = 40;        // particles per second of each effect
        float effectLifetime = 0.5f;
    } powerUps;

    // The power-ups' countdown widgets on the in-run screen's HUD, one under the other down the
    // left edge, in canvas units from the lower-left corner.
    struct Hud {
        ScreenBox firstTimer{16, 800, 56, 56};
        float timerStep = 66;  // down from one widget to the next
        // The stock count on each special power-up's widget, which is also its button: a box
        // over the widget's right edge, inside the widget's own box.
        ScreenBox specialCount{36, 0, 30, 24};
        int specialCountFontSize = 22;
        engine::Color specialCountColor{1, 1, 1, 1};
        engine::Color specialCountBacking{0, 0, 0, 0.6f};
    } hud;

    struct Look {
        engine::Color sky{0.50f, 0.72f, 0.95f, 1};
        engine::Color fog{0.74f, 0.84f, 0.93f, 1};
        engine::Color ambient{0.46f, 0.46f, 0.50f, 1};
        // The sun: high, from behind the camera and to its right, so the figures' fronts are lit.
        engine::Vector3 sunLightDegrees{50, -30, 0};
        engine::Color sunLight{1.0f, 0.956f, 0.839f, 1};
        engine::Color grass{0.38f, 0.60f, 0.28f, 1};
        engine::Color track{0.62f, 0.50f, 0.36f, 1};
        engine::Color laneLine{0.92f, 0.90f, 0.84f, 1};
        engine::Color prop{0.30f, 0.45f, 0.22f, 1};
        engine::Color wall{0.52f, 0.50f, 0.46f, 1};
        engine::Color hill{0.33f, 0.52f, 0.25f, 1};
        engine::Color curvedHill{0.42f, 0.55f, 0.22f, 1};
        engine::Color level3Grass{0.30f, 0.34f, 0.22f, 1};
        // Distinctive, so a screenshot of the tunnel camera's view is told from the track.
        engine::Color tunnelWall{0.55f, 0.12f, 0.60f, 1};
        engine::Color tunnelRing{0.98f, 0.75f, 0.20f, 1};
        engine::Color warpMarker{0.30f, 0.95f, 0.95f, 1};
        engine::Color undergroundFloor{0.28f, 0.22f, 0.18f, 1};
        engine::Color caveWall{0.20f, 0.16f, 0.14f, 1};
        engine::Color kolo{0.98f, 0.80f, 0.15f, 1};
        engine::Color prizeBox{0.85f, 0.55f, 0.10f, 1};
        engine::Color bone{0.95f, 0.93f, 0.86f, 1};
        engine::Color fire{1.00f, 0.42f, 0.08f, 1};
        engine::Color special{0.55f, 0.55f, 0.60f, 1};
        // Level 3's night pieces: moon-silver coins, a blue fire and its blue ash.
        engine::Color level3Kolo{0.80f, 0.88f, 1.00f, 1};
        engine::Color level3Fire{0.25f, 0.55f, 1.00f, 1};
        engine::Color fireAsh{1.00f, 0.55f, 0.15f, 1};
        engine::Color level3FireAsh{0.40f, 0.75f, 1.00f, 1};
        float fogStart = 380;
        float fogEnd = 1400;
        float xCurvature = 0.00002f;
        float yCurvature = -0.00005f;
        // Share of the tunnel's bend values (whole numbers from -30 to 29) its materials take:
        // the far end of the tube swings some 20 units at the strongest.
        float tunnelBendScale = 8e-7f;

        // The day and night looks. The fog of levels 1 and 2 is one colour for both.
        engine::Color daySky{0.50f, 0.72f, 0.95f, 1};
        engine::Color nightSky{0.04f, 0.06f, 0.16f, 1};
        engine::Color dayAmbient{0.46f, 0.46f, 0.50f, 1};
        engine::Color nightAmbient{0.10f, 0.11f, 0.20f, 1};
        engine::Color level3NightAmbient{0.06f, 0.05f, 0.12f, 1};
        engine::Color nightSunLight{0.6f, 0.65f, 0.85f, 1};  // moonlight
        engine::Color dayNightFog{0.36f, 0.42f, 0.52f, 1};
        engine::Color level3Fog{0.16f, 0.12f, 0.18f, 1};
        engine::Color sun{1.00f, 0.92f, 0.55f, 1};
        engine::Color cloud{0.97f, 0.97f, 0.99f, 1};
        engine::Color moon{0.90f, 0.92f, 0.98f, 1};
        engine::Color star{1.00f, 1.00f, 0.90f, 1};
        engine::Vector3 sunAt{-150, 185, 800};
        float sunSize = 60;
        engine::Vector3 moonAt{150, 185, 800};
        float moonSize = 45;
        int clouds = 4;
        engine::Vector3 firstCloudAt{-260, 150, 700};
        engine::Vector3 cloudStep{170, 12, 30};
        engine::Vector3 cloudSize{90, 18, 30};
        int stars = 16;
        engine::Vector3 firstStarAt{-330, 110, 900};
        engine::Vector3 starStep{44, 30, 0};  // y wraps over five rows
        float starSize = 6;
        float ambienceClipSeconds = 30;
    } look;

    // A day and a night pigeon, each flying from its perch to a point over the track and on
    // to a second point once the run ends. Distinctive, so a screenshot check finds them.
    struct Pigeons {
        engine::Color dayColor{0.55f, 0.35f, 0.85f, 1};
        engine::Color nightColor{0.45f, 0.30f, 0.75f, 1};
        engine::Vector3 bodySize{7, 4, 10};
        engine::Vector3 perch{-70, 60, 40};
        engine::Vector3 destination{25, 75, 170};
        engine::Vector3 runEndDestination{160, 140, 320};
        float flightSpeed = 0.06f;
    } pigeons;

    // Along the track of levels 1 and 2: carnivorous plants that snap at the outer lanes, and
    // a platform with its prize box, all beside the track where no lane reaches, and a sign
    // that turns; bats circling over the high bars; and a dark cloud that comes in with the
    // night look.
    struct Roadside {
        float plantX = 58;  // right of the track; every other plant stands left
        float firstPlantZ = 1400;
        float plantSpacing = 1700;
        int plantsPerWorld = 2;
        engine::Vector3 plantSize{10, 12, 10};
        engine::Vector3 snapZoneSize{30, 20, 12};  // from the plant in to the outer lane's middle
        engine::Color plant{0.16f, 0.50f, 0.10f, 1};
        float platformX = -58;
        float platformZ = 2300;
        engine::Vector3 platformSize{16, 4, 24};
        engine::Vector3 prizeBoxMarker{0, 7, 0};  // above the platform
        engine::Color platform{0.45f, 0.33f, 0.22f, 1};
        float batsHeight = 22;  // above the high bar's foot
        float batsRate = 6;     // bats a second while they circle
        float batsLifetime = 1.5f;  // seconds each bat circles: a handful at a time
        engine::Vector3 darkCloudAnchor{90, 130, 1500};
        engine::Vector3 darkCloudSize{120, 25, 40};
        float darkCloudTargetZ = -650;  // toward the runner, from the anchor
        float darkCloudEaseRate = 0.3f;
        engine::Color darkCloud{0.18f, 0.18f, 0.24f, 1};
        // A sign high over the track that a sideways drag turns while the runner is under it.
        float turningSignZ = 900;
        engine::Vector3 turningSignAt{0, 45, 0};  // its look, above every jump
        engine::Vector3 turningSignSize{60, 10, 4};
        engine::Vector3 turningZoneSize{100, 60, 100};  // square, so a turned zone still spans the lanes
        engine::Color turningSign{0.85f, 0.75f, 0.30f, 1};
        float plantClipSeconds = 0.6f;
    } roadside;

    // The power-up dropper, hanging below the pigeons' place over the track.
    struct Drops {
        engine::Vector3 below{0, -10, 0};  // from the pigeons' destination
        float dropInterval = 10;           // game seconds between two timed drops
        float pickUpRadius = 3;            // of the dropper's own pick-ups
        engine::Color pickUpColor{0.95f, 0.85f, 0.30f, 1};
    } drops;

    // The in-run screen: home, HUD, pause, banner, results and quit panels. Boxes are in
    // reference units; the canvas scales them to the window, keeping their shape.
    struct Screen {
        engine::Vector2 referenceSize{540, 960};
        engine::Color panelTint{0.05f, 0.07f, 0.12f, 0.55f};
        engine::Color buttonColor{0.86f, 0.42f, 0.10f, 1};
        engine::Color lockedButtonColor{0.45f, 0.45f, 0.48f, 1};  // levels the scene does not have yet
        engine::Color counterBacking{0, 0, 0, 0.45f};
        engine::Color textColor{1, 1, 1, 1};
        engine::Color koloColor{0.98f, 0.80f, 0.15f, 1};
        engine::Color bannerColor{0.10f, 0.30f, 0.55f, 0.85f};
        // A modal panel's card: what it shows sits on it, clear of what lies beneath.
        engine::Color cardColor{0.10f, 0.14f, 0.22f, 0.96f};
        int titleFontSize = 72;
        int buttonFontSize = 30;
        int counterFontSize = 34;
        int labelFontSize = 30;
        int lockFontSize = 20;  // a locked start button's text, on one line of the button
        int resultFontSize = 60;
        ScreenBox title{70, 760, 400, 110};
        // Levels 1 to 3 down the left column, free runs 1 to 3 down the right one.
        ScreenBox firstLevelButton{50, 560, 210, 80};
        ScreenBox firstFreeRunButton{280, 560, 210, 80};
        float buttonStep = 100;  // down from one start button to the next
        ScreenBox koloIcon{20, 892, 36, 36};
        ScreenBox koloText{60, 880, 130, 60};
        ScreenBox distanceText{195, 880, 150, 60};
        ScreenBox gemText{350, 880, 100, 60};
        ScreenBox pauseButton{462, 880, 60, 60};
        // Below the HUD's checkpoint and right of the power-up countdowns.
        ScreenBox banner{90, 690, 390, 80};
        ScreenBox bannerIcon{10, 15, 50, 50};  // inside the banner
        ScreenBox bannerText{70, 0, 310, 80};  // inside the banner
        // The pause panel's card lies between the HUD's countdowns and its Kolo meter.
        ScreenBox pauseCard{90, 180, 390, 610};
        ScreenBox pauseTitle{120, 480, 300, 70};
        ScreenBox resumeButton{170, 390, 200, 75};
        ScreenBox homeButton{170, 300, 200, 75};
        ScreenBox scoreLabel{70, 720, 400, 50};
        ScreenBox resultScore{70, 630, 400, 90};
        ScreenBox koloLabel{70, 560, 400, 50};
        ScreenBox resultKolo{70, 480, 400, 80};
        ScreenBox highScore{30, 390, 480, 60};
        ScreenBox restartTouchArea{40, 110, 460, 170};
        ScreenBox quitCard{50, 400, 440, 260};
        ScreenBox quitQuestion{70, 560, 400, 80};
        ScreenBox quitYes{90, 430, 160, 80};
        ScreenBox quitNo{290, 430, 160, 80};
    } screen;

    // Kolo and gems: their pull, their sounds, and the Kolo meter on the HUD.
    struct Economy {
        float koloAttractSpeed = 8;   // how fast a coin flies to the magnet, per second
        // A gem: a diamond standing this high over the ground, its trigger the same size.
        float gemRadius = 3;
        float gemHeight = 5;
        engine::Color gem{0.15f, 0.85f, 0.95f, 1};
        float pickupClipSeconds = 0.3f;
        float burstSeconds = 0.4f;    // the burst on each collected Kolo
        float koloIncrement = 10;     // meter points per Kolo
        // The meter stands up the right edge, in canvas units from the lower-left corner;
        // its bar grows from baseHeight to fullHeight once past growThreshold points.
        ScreenBox meter{492, 420, 32, 220};
        float barBaseHeight = 160;
        float barFullHeight = 220;
        float barGrowThreshold = 60;
        engine::Color meterBacking{0, 0, 0, 0.45f};
        // A hue nothing else on the screen or in the world has, so a screenshot can find it.
        engine::Color barFill{0.95f, 0.00f, 0.95f, 1};
    } economy;

    // The game over's screens: the save-me panel with its gem and video buttons and the
    // countdown slider, the not-enough-currency notice; and the video ads, which only report
    // a scripted result until a service is wired in.
    struct SaveMe {
        engine::Color panelTint{0.05f, 0.07f, 0.12f, 0.45f};
        // Hues the world and the HUD do not have, so a screenshot can find the buttons.
        engine::Color gemButtonColor{0.00f, 0.55f, 0.95f, 1};
        engine::Color videoButtonColor{0.10f, 0.75f, 0.20f, 1};
        int priceFontSize = 40;
        // Right of the HUD's power-up countdowns.
        ScreenBox checkpointInfo{90, 620, 380, 150};  // the checkpoint's progress on the panel
        // Inside checkpointInfo: icon at the left, count and target beside it, the bar below them.
        ScreenBox checkpointIcon{0, 60, 80, 80};
        ScreenBox checkpointCount{100, 90, 110, 44};
        ScreenBox checkpointTarget{220, 90, 110, 44};
        ScreenBox checkpointBar{100, 40, 290, 30};
        ScreenBox gemButton{120, 470, 300, 110};
        ScreenBox videoButton{170, 350, 200, 90};
        ScreenBox slider{90, 270, 360, 44};
        float sliderMax = 100;  // the countdown starts here
        ScreenBox noticeCard{30, 400, 480, 320};
        ScreenBox noticeMessage{40, 540, 460, 160};
        ScreenBox noticeNo{190, 420, 160, 80};
        float adResultSeconds = 1.0f;  // real seconds the stand-in video plays before its result
        float swallowClipSeconds = 0.6f;
        float crashClipSeconds = 0.8f;
    } saveMe;

    // The home screen's counters, version text and privacy link, the rate prompt and the
    // no-network panel.
    struct Menus {
        ScreenBox koloText{20, 890, 240, 55};
        ScreenBox highScoreText{280, 890, 240, 55};
        ScreenBox highScoreDisplay{170, 655, 200, 55};
        ScreenBox versionText{20, 20, 330, 100};  // below the sound toggles
        int versionFontSize = 18;
        ScreenBox privacyButton{370, 40, 150, 60};
        int privacyFontSize = 22;
        ScreenBox card{50, 330, 440, 360};
        ScreenBox question{70, 520, 400, 150};
        int questionFontSize = 26;
        ScreenBox rateButton{70, 420, 400, 80};
        ScreenBox laterButton{70, 345, 190, 65};
        ScreenBox neverButton{280, 345, 190, 65};
        ScreenBox noNetworkText{70, 480, 400, 190};
        ScreenBox noNetworkButton{170, 370, 200, 80};
    } menus;

    // The campaign's screens: the power-up choice, the complete button, the checkpoint on the
    // HUD, the level select and the free-runner panel. Boxes in the screen's reference units.
    struct CampaignScreens {
        engine::Color menuTint{0.05f, 0.07f, 0.12f, 0.94f};
        engine::Color tileColor{0.15f, 0.20f, 0.30f, 0.90f};
        engine::Color lockTint{0.30f, 0.30f, 0.33f, 0.80f};
        engine::Color gemColor{0.20f, 0.65f, 0.95f, 1};
        // Hues nothing else on the screen has, so a screenshot can find them.
        engine::Color freeOptionColor{0.55f, 0.35f, 0.85f, 1};
        engine::Color completeColor{0.95f, 0.20f, 0.55f, 1};
        ScreenBox menuTitle{70, 850, 400, 70};
        ScreenBox backButton{190, 30, 160, 70};
        // On the home screen, below the start columns.
        ScreenBox openLevelSelect{50, 230, 210, 80};
        ScreenBox openFreeRunner{280, 230, 210, 80};
        // The options panel: balances, then a grid of the six options.
        ScreenBox koloBalance{40, 780, 220, 50};
        ScreenBox gemBalance{280, 780, 220, 50};
        ScreenBox firstOption{40, 560, 220, 150};
        engine::Vector2 optionStep{240, 180};
        int optionColumns = 2;
        ScreenBox optionPrice{150, 10, 60, 40};  // inside an option button
        ScreenBox completeButton{140, 140, 260, 90};  // on the HUD
        // The tiles of both panels, top down.
        ScreenBox firstTile{30, 560, 480, 200};
        float tileStep = 220;
        ScreenBox tileName{10, 145, 170, 45};  // inside a tile
        ScreenBox tileProgress{180, 145, 290, 45};  // wide enough for "100% complete" on one line
        ScreenBox tileSlider{10, 120, 460, 20};
        ScreenBox tilePlay{340, 55, 130, 55};
        ScreenBox tileVideo{340, 5, 130, 45};
        // Level 1's row of checkpoints: a tick, and the done and target texts beside it.
        ScreenBox tick{10, 40, 30, 30};
        ScreenBox checkPointStatus{45, 15, 60, 80};
        float checkPointStep = 105;
        std::size_t checkPointColumns = 3;
        // The checkpoint in progress on the HUD, below the counters on the right.
        ScreenBox checkPointDisplay{400, 790, 124, 70};
        ScreenBox checkPointIcon{4, 13, 44, 44};  // inside the display
        ScreenBox checkPointCount{50, 25, 74, 45};
        ScreenBox checkPointTarget{50, 0, 74, 25};
        // The campaign share above the tiles.
        ScreenBox campaignShare{70, 780, 400, 60};
        ScreenBox campaignPercent{0, 0, 160, 60};  // inside the share's box
        ScreenBox campaignSlider{170, 20, 230, 20};
    } campaignScreens;
    // The first launch's three steps over the home screen, and the consent toggle on it.
    struct FirstLaunch {
        engine::Color backing{0.05f, 0.07f, 0.12f, 0.97f};
        ScreenBox title{40, 700, 460, 120};
        ScreenBox yes{90, 480, 160, 80};
        ScreenBox no{290, 480, 160, 80};
        ScreenBox firstLanguage{120, 590, 300, 60};  // the toggles, one under the other
        float languageStep = 80;
        float toggleGap = 15;  // between a toggle's square, as tall as its row, and its caption
        ScreenBox female{120, 530, 300, 60};
        ScreenBox next{170, 200, 200, 80};
        ScreenBox skip{170, 100, 200, 80};
        int labelFontSize = 28;
        // On the home screen, between the last start row and the Levels and Free run buttons.
        ScreenBox consentToggle{50, 315, 440, 40};
        int consentFontSize = 22;
    } firstLaunch;
    // The points pop-up over broken obstacles, the modal information panel, and the small
    // texts of the pause panel. Boxes in reference units, as for the screen.
    struct HudPieces {
        float popUpDuration = 2;      // seconds at 20 frames each
        float popUpRise = 2;          // times the rise curve's pixels per frame
        float popUpHeightOffset = 0.7f;
        // Pixels per frame upward (before the rise), opacity and scale over t from 0 to 1.
        engine::Keyframe popUpRiseKeys[2] = {{0, 2}, {1, 0.5f}};
        engine::Keyframe popUpAlphaKeys[3] = {{0, 1}, {0.6f, 1}, {1, 0}};
        engine::Keyframe popUpScaleKeys[3] = {{0, 0.6f}, {0.15f, 1.2f}, {0.3f, 1}};
        ScreenBox popUpText{0, 0, 200, 60};  // centred on its point
        int popUpFontSize = 44;
        // A hue nothing else on the screen has, so a screenshot can find the text.
        engine::Color popUpColor{1.00f, 0.45f, 0.85f, 1};
        float burstSeconds = 0.3f;    // the burst emits this long; each particle lives burstLife
        float burstLife = 0.4f;
        float burstRate = 60;         // particles per second while it emits
        ScreenBox infoPanel{40, 330, 460, 300};
        ScreenBox infoIcon{20, 190, 90, 90};       // inside the panel
        ScreenBox infoMessage{120, 110, 320, 170};  // inside the panel
        ScreenBox infoOk{150, 20, 160, 70};         // inside the panel
        engine::Color infoPanelColor{0.10f, 0.30f, 0.55f, 0.95f};
        engine::Color dayIconColor{1.00f, 0.85f, 0.25f, 1};
        engine::Color nightIconColor{0.55f, 0.60f, 0.95f, 1};
        // The pause panel's checkpoint, on its card: icon, title, count of target, bar and
        // description.
        ScreenBox pauseCheckpointIcon{100, 690, 70, 70};
        ScreenBox pauseCheckpointTitle{180, 715, 290, 45};
        ScreenBox pauseCheckpointCount{180, 668, 110, 40};
        ScreenBox pauseCheckpointTarget{300, 668, 110, 40};
        ScreenBox pauseCheckpointBar{100, 630, 370, 26};
        ScreenBox pauseCheckpointDescription{95, 560, 380, 60};
        // The run's Kolo, its score and the gem balance, in a row below the pause buttons.
        ScreenBox pauseRunKolo{100, 220, 120, 50};
        ScreenBox pauseRunScore{225, 220, 120, 50};
        ScreenBox pauseGems{350, 220, 120, 50};
    } hudPieces;

    // The first-run course: its pace, its Kolo rain, the hint overlay and the crash's black.
    struct Tutorial {
        float spawnInterval = 3.5f;
        // The rained Kolo appear 10 above the spawner: their coin and trigger hang that far
        // below their root, so they arrive on the track at coin height.
        float koloDrop = 10;
        float koloHeight = 4;
        ScreenBox hint{170, 560, 200, 120};
        engine::Color hintColor{1.00f, 0.95f, 0.20f, 0.90f};
        float hintBobHeight = 14;
        float hintBobPerSecond = 1.5f;
        float fadeSeconds = 0.4f;
        // The bone hints, shown over the HUD until the matching tap.
        ScreenBox tapHint{120, 420, 300, 50};
        ScreenBox doubleTapHint{120, 370, 300, 50};
        int hintTextSize = 26;
        engine::Color hintTextColor{1, 1, 1, 1};
    } tutorial;
    // The prize chest: a small stage far below the track seen by its own camera, its texts on
    // a canvas of their own, and the return panel on the in-run screen.
    struct Prizes {
        engine::Vector3 stageAt{0, -2000, 0};  // below the tunnel's world
        engine::Vector3 cameraOffset{0, 5, -14};  // from the stage, looking down at the chest
        float cameraPitchDegrees = 20;
        engine::Vector3 chestSize{6, 4, 4};
        engine::Vector3 holderOffset{0, 4, 0};  // the prize rises from here, above the chest
        float prizeScale = 1.5f;
        float prizeSize = 2;
        float riseSeconds = 1;  // the prize's rise from the open chest until it stands out
        engine::Color chestColor{0.35f, 0.15f, 0.75f, 1};  // violet: no colour of the track
        engine::Color koloColor{0.98f, 0.80f, 0.15f, 1};
        engine::Color gemColor{0.30f, 0.85f, 0.95f, 1};
        engine::Color sparkColor{1, 0.9f, 0.4f, 1};
        float soundSeconds = 1;
        int canvasOrder = 10;  // over the in-run screen
        int rewardFontSize = 40;
        ScreenBox rewardText{40, 820, 460, 80};  // above the rising prize
        ScreenBox tapHint{70, 160, 400, 60};
        ScreenBox returnCard{70, 380, 400, 200};
        ScreenBox returnText{90, 490, 360, 60};
        ScreenBox returnButton{170, 400, 200, 70};
    } prizes;
};
inline constexpr FullGameValues kScene{};
// The same scene with level 1's first checkpoint by night, to see the night look on a first run.
inline constexpr FullGameValues kNightScene = [] {
    FullGameValues values;
    values.campaign.looks[0][0] = DayNightManager::TimeOfDay::Night;
    return values;
}();

// The pick-up kinds, each with its look and the colour of its countdown widget, in the order
// of the widgets on the screen. Kinds that the manager does not time have no widget.
enum class Countdown { NONE, MAGNET, SHIELD, EGG, BONE, DASH, FEATHER, FIRE, LIGHTNING };
struct PickUpKind {
    const char* name;
    PowerUp::Type type;
    engine::Color color;  // of the ball on the track
    Countdown countdown;
};
inline constexpr PickUpKind kPickUpKinds[] = {
    {"MagnetPickUp", PowerUp::KOLO_MAGNET, {0.85f, 0.10f, 0.10f, 1}, Countdown::MAGNET},
    {"ShieldPickUp", PowerUp::SHIELD, {0.25f, 0.45f, 1.00f, 1}, Countdown::SHIELD},
    {"EggPickUp", PowerUp::EGG, {0.98f, 0.96f, 0.88f, 1}, Countdown::EGG},
    {"BonePickUp", PowerUp::BONE, {0.90f, 0.88f, 0.78f, 1}, Countdown::BONE},
    {"DashPotionPickUp", PowerUp::DASH_POTION, {0.70f, 0.20f, 0.95f, 1}, Countdown::DASH},
    {"FeatherPickUp", PowerUp::FEATHER, {0.40f, 0.95f, 0.85f, 1}, Countdown::FEATHER},
    {"FirePickUp", PowerUp::FIRE, {1.00f, 0.35f, 0.00f, 1}, Countdown::FIRE},
    {"LightningPickUp", PowerUp::LIGHTNING, {1.00f, 0.95f, 0.20f, 1}, Countdown::LIGHTNING},
    {"EnergyPickUp", PowerUp::ENERGY_BAR, {0.20f, 0.85f, 0.25f, 1}, Countdown::NONE},
    {"KoloStackPickUp", PowerUp::KOLO_STACK, {0.85f, 0.65f, 0.05f, 1}, Countdown::NONE},
};
// The countdown widgets' fill colours, by Countdown (index 0 unused). Saturated hues the
// scene's ground, sky and props do not have, so a screenshot can find each in its place.
inline constexpr engine::Color kCountdownColors[] = {
    {0, 0, 0, 0},
    {0.00f, 0.95f, 0.95f, 1},  // magnet
    {0.10f, 0.20f, 1.00f, 1},  // shield
    {0.55f, 1.00f, 0.00f, 1},  // egg
    {1.00f, 0.55f, 0.75f, 1},  // bone
    {0.75f, 0.00f, 1.00f, 1},  // dash potion
    {0.00f, 1.00f, 0.55f, 1},  // feather
    {1.00f, 0.30f, 0.00f, 1},  // fire
    {1.00f, 1.00f, 0.00f, 1},  // lightning
};
// Where a countdown widget sits on the HUD.
constexpr ScreenBox CountdownBox(const FullGameValues::Hud& hud, Countdown c) {
    const float index = static_cast<float>(static_cast<int>(c) - 1);
    return {hud.firstTimer.x, hud.firstTimer.y - index * hud.timerStep, hud.firstTimer.width, hud.firstTimer.height};
}

// The obstacle kinds of each level, easiest first: early in a run the pools favour the first
// kinds, late in a run the last. Low ones are jumped, high ones (bottom above the body)
// slid under, side-only ones (tall) passed in another lane. Each level has the same nine
// answers in the same order, in shapes and colours of its own world.
enum class Motion { NONE, RUNNING, FALLING, SHIFTING };
struct ObstacleKind {
    const char* name;
    std::string_view tag;
    Obstacle::Span span;
    bool sideOnly;
    float halfWidth;  // x offset of a two-lane obstacle from the centre line
    engine::Vector3 size;
    float bottom;  // height of the collider's lower face
    engine::Color color;
    int points;
    Motion motion;
};
inline constexpr float kTwoLaneHalfWidth = 0.5f * LaneLayout::kLaneSpacing;
// Level 1: the farm.
inline constexpr ObstacleKind kLevel1Obstacles[] = {
    {"LowFence", tags::kObstacle, Obstacle::ONE, false, 0, {18, 6, 4}, 0, {0.55f, 0.36f, 0.20f, 1}, 10, Motion::NONE},
    {"HighBar", tags::kObstacle, Obstacle::ONE, false, 0, {18, 8, 4}, 9, {0.80f, 0.18f, 0.15f, 1}, 10, Motion::NONE},
    {"Log", tags::kObstacle, Obstacle::TWO, false, kTwoLaneHalfWidth, {44, 6, 5}, 0, {0.42f, 0.27f, 0.14f, 1}, 20,
     Motion::NONE},
    {"FallingTree", tags::kObstacle, Obstacle::ONE, false, 0, {16, 5, 5}, 0, {0.20f, 0.50f, 0.20f, 1}, 15,
     Motion::FALLING},
    {"Haystack", tags::kObstacle, Obstacle::ONE, true, 0, {20, 30, 12}, 0, {0.93f, 0.82f, 0.35f, 1}, 10, Motion::NONE},
    {"Cart", tags::kRunningObstacle, Obstacle::ONE, false, 0, {16, 7, 10}, 0, {0.20f, 0.35f, 0.80f, 1}, 15,
     Motion::RUNNING},
    {"LowWall", tags::kObstacle, Obstacle::FULL, false, 0, {80, 5, 6}, 0, {0.55f, 0.55f, 0.58f, 1}, 30, Motion::NONE},
    {"Banner", tags::kObstacle, Obstacle::FULL, false, 0, {80, 10, 3}, 9, {0.95f, 0.55f, 0.10f, 1}, 30, Motion::NONE},
    {"ShiftyStone", tags::kObstacle, Obstacle::ONE, false, 0, {16, 6, 6}, 0, {0.50f, 0.30f, 0.70f, 1}, 20,
     Motion::SHIFTING},
};
// Level 2: the village the dog chases through; squatter, deeper shapes in whitewash, clay and
// painted blues.
inline constexpr ObstacleKind kLevel2Obstacles[] = {
    {"WaterJar", tags::kObstacle, Obstacle::ONE, false, 0, {12, 6, 10}, 0, {0.78f, 0.42f, 0.24f, 1}, 10, Motion::NONE},
    {"ClothLine", tags::kObstacle, Obstacle::ONE, false, 0, {20, 5, 2}, 10, {0.90f, 0.92f, 0.96f, 1}, 10, Motion::NONE},
    {"MarketBench", tags::kObstacle, Obstacle::TWO, false, kTwoLaneHalfWidth, {42, 5, 10}, 0,
     {0.30f, 0.20f, 0.12f, 1}, 20, Motion::NONE},
    {"FallingPole", tags::kObstacle, Obstacle::ONE, false, 0, {6, 5, 12}, 0, {0.60f, 0.58f, 0.50f, 1}, 15,
     Motion::FALLING},
    {"GrainSilo", tags::kObstacle, Obstacle::ONE, true, 0, {16, 34, 16}, 0, {0.92f, 0.90f, 0.82f, 1}, 10,
     Motion::NONE},
    {"DonkeyCart", tags::kRunningObstacle, Obstacle::ONE, false, 0, {14, 7, 16}, 0, {0.15f, 0.55f, 0.60f, 1}, 15,
     Motion::RUNNING},
    {"MudWall", tags::kObstacle, Obstacle::FULL, false, 0, {80, 4, 10}, 0, {0.62f, 0.46f, 0.30f, 1}, 30, Motion::NONE},
    {"Awning", tags::kObstacle, Obstacle::FULL, false, 0, {80, 6, 8}, 10, {0.10f, 0.45f, 0.85f, 1}, 30, Motion::NONE},
    {"RollingBarrel", tags::kObstacle, Obstacle::ONE, false, 0, {12, 6, 8}, 0, {0.85f, 0.25f, 0.45f, 1}, 20,
     Motion::SHIFTING},
};
// Level 3: the bush by night, where the hyena hunts; pale and glowing colours that stand out
// against the dark ground, in lower, rounder shapes.
inline constexpr ObstacleKind kLevel3Obstacles[] = {
    {"TermiteMound", tags::kObstacle, Obstacle::ONE, false, 0, {14, 6, 14}, 0, {0.85f, 0.70f, 0.55f, 1}, 10,
     Motion::NONE},
    {"HangingVine", tags::kObstacle, Obstacle::ONE, false, 0, {18, 10, 3}, 9, {0.45f, 0.95f, 0.55f, 1}, 10,
     Motion::NONE},
    {"FallenTrunk", tags::kObstacle, Obstacle::TWO, false, kTwoLaneHalfWidth, {46, 6, 8}, 0,
     {0.80f, 0.78f, 0.72f, 1}, 20, Motion::NONE},
    {"FallingBranch", tags::kObstacle, Obstacle::ONE, false, 0, {18, 4, 6}, 0, {0.70f, 0.85f, 0.95f, 1}, 15,
     Motion::FALLING},
    {"Baobab", tags::kObstacle, Obstacle::ONE, true, 0, {22, 36, 22}, 0, {0.75f, 0.72f, 0.90f, 1}, 10, Motion::NONE},
    {"Warthog", tags::kRunningObstacle, Obstacle::ONE, false, 0, {12, 6, 14}, 0, {1.00f, 0.55f, 0.20f, 1}, 15,
     Motion::RUNNING},
    {"ThornHedge", tags::kObstacle, Obstacle::FULL, false, 0, {80, 6, 10}, 0, {0.95f, 0.95f, 0.60f, 1}, 30,
     Motion::NONE},
    {"LowBough", tags::kObstacle, Obstacle::FULL, false, 0, {80, 12, 6}, 9, {0.60f, 0.90f, 0.90f, 1}, 30,
     Motion::NONE},
    {"GlowStone", tags::kObstacle, Obstacle::ONE, false, 0, {14, 6, 10}, 0, {0.95f, 0.40f, 0.95f, 1}, 20,
     Motion::SHIFTING},
};
// The pools read level 1's kinds, level 2's, and those of every other number (level 3).
// The tutorial's course, one place each, dressed as level 1's kinds (level 2's cloth line for
// the drying cloth). Most span the track, so the lane the runner is in does not matter: jump
// the wall, go left past the log, jump at the meter's place, slide under the banner, pass the
// cloth, then a wall and a banner again.
struct TrainingPlace {
    int level;  // whose kinds
    int kind;   // index in that level's kinds
    float x;    // across the track from the spawner
    std::string_view tag;
};
inline constexpr TrainingPlace kTrainingCourse[] = {
    {1, 6, 0, tags::kTrainingObstacle},                  // low wall
    {1, 2, kTwoLaneHalfWidth, tags::kTrainingObstacle},  // log over the middle and right lanes
    {1, 6, 0, tags::kTrainingObstacle},                  // low wall
    {1, 7, 0, tags::kTrainingObstacle},                  // banner
    {2, 1, 0, tags::kDryingCloth},                       // cloth line
    {1, 6, 0, tags::kTrainingObstacle},                  // low wall
    {1, 7, 0, tags::kTrainingObstacle},                  // banner
};

inline constexpr std::span<const ObstacleKind> kObstacleKindsByLevel[3] = {kLevel1Obstacles, kLevel2Obstacles,
                                                                          kLevel3Obstacles};
// The level's special side obstacle, laid by the gap filler late in a run.
inline constexpr ObstacleKind kSpecialObstacle{
    "Windmill", tags::kObstacle, Obstacle::ONE, true, LaneLayout::kLaneSpacing, {20, 40, 14}, 0,
    kScene.look.special, 25, Motion::NONE};

}  // namespace tovrin::scenes
