/*
 * Opens the power-up choice before an escape, then adds up the distance of the run until the
 * target is met or the run ends or is quit. ShowOptions raises the panel and SelectOption takes
 * the answer and closes it; SetTarget and SetChaserNameKey have to run before Begin, because the
 * start text is built from both. Begin signs up for the end and quit events and starts
 * CountDistance, which feeds AddDistance in small steps. Two flags tie the parts together:
 * isFinished stops the counting loop, and runOver switches CurrentCount to the stored distance.
 */
#include "game/checkpoints/EscapeCheckPoint.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/InfoPanelIcon.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level.h"
#include "game/powerups/PowerUp.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

// The count runs in game time: one step per interval, the first ones add nothing, so the
// first cubit comes a second after the start and then one per step.
struct EscapeCountTuning {
    float stepSeconds = 0.1f;  // game seconds between two steps
    int firstStep = 10;        // the step value the count starts from
    int stepCeiling = 20;      // the step value stops rising here; a step adds step / ceiling
};
constexpr EscapeCountTuning kCount{};

// Level 3 plays at night, so its start text shows the night picture.
constexpr int kNightLevel = 3;

}  // namespace

// Without a run manager the counting still works, but reaching the target raises no banner and
// Begin has nothing to sign up with.
void EscapeCheckPoint::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (!gameManager) engine::Debug::WarnFor(*this, "no run manager on \"GameController\"; the escape hears no run end");
    isReached = false;
    description = platform::Localization::GetTranslation("UnlocksNextLevel");
    hintShown = SharedPreferences::GetTrainingEscapeCheckPoint();
}

// A new Ref member has to join this list, or a clone keeps the reference it was copied with.
void EscapeCheckPoint::RemapReferences(const engine::CloneMap& map) {
    CheckPoint::RemapReferences(map);
    map.MapAll(completeButton, bonePowerUp, dashPotionPowerUp, eggPowerUp, featherPowerUp, firePowerUp,
               lightningPowerUp, optionsPanel, checkPointObject, gameManager);
}

void EscapeCheckPoint::ShowOptions() {
    if (engine::GameObject* object = checkPointObject.get()) object->SetActive(false);
    optionsShown = true;
    EscapeCheckPointOptionsManager* panel = optionsPanel.get();
    if (!panel) {
        engine::Debug::WarnFor(*this, "no options panel; the escape cannot be chosen");
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->RefreshOptions();
}

void EscapeCheckPoint::SetTarget(int distance) {
    targetCount = distance;
    const std::string target = std::to_string(targetCount);
    title = platform::FormatPhrase(platform::Localization::GetTranslation("RunCubits"), {target});
    if (engine::Text* text = targetText.get()) text->text(target);
}

void EscapeCheckPoint::SelectOption(int powerUpKind) {
    // Recorded before the switch, so it also holds a kind that has no case below, while
    // powerUpTemplate then keeps its former value.
    chosenKind = powerUpKind;
    optionsShown = false;
    switch (powerUpKind) {
        case PowerUp::BONE: powerUpTemplate = bonePowerUp; break;
        case PowerUp::DASH_POTION: powerUpTemplate = dashPotionPowerUp; break;
        case PowerUp::EGG: powerUpTemplate = eggPowerUp; break;
        case PowerUp::FEATHER: powerUpTemplate = featherPowerUp; break;
        case PowerUp::FIRE: powerUpTemplate = firePowerUp; break;
        case PowerUp::LIGHTNING: powerUpTemplate = lightningPowerUp; break;
        default: break;
    }
    if (EscapeCheckPointOptionsManager* panel = optionsPanel.get()) panel->gameObject()->SetActive(false);
}

void EscapeCheckPoint::Begin() {
    if (GameManager* manager = gameManager.get()) {
        manager->AddRunEndedListener(this);
        manager->AddRunQuitListener(this);
    } else if (noRunManagerLog.First()) {
        engine::Debug::WarnFor(*this, "no run manager; the run's end will not store the distance");
    }
    // Shown at every begin, whatever the hint flag says.
    platform::FormatPhraseInto(startText, platform::Localization::GetTranslation("ScaffoldingEscapeCheckpoint"),
                               {std::to_string(targetCount), platform::Localization::GetTranslation(chaserNameKey)});
    const Level* owner = level.get();
    const InfoPanelIcon picture =
        owner && owner->LevelNumber() == kNightLevel ? InfoPanelIcon::NIGHT_ICON : InfoPanelIcon::DAY_ICON;
    if (InformationPanelManager* panel = infoPanel.get()) {
        panel->Show(startText, picture, nullptr);
    } else {
        engine::Debug::Log(engine::Debug::PrefixFor(*this) + "no information panel; the escape starts without its text");
    }
    ResetIconDisplay();
    countRoutine = StartRoutine(CountDistance());
}

engine::Routine EscapeCheckPoint::CountDistance() {
    int step = kCount.firstStep;
    while (!isFinished) {
        // During a pause the loop goes on waiting, but neither the distance nor the step value
        // moves, so a pause within the first second does not use up that delay.
        if (!isPaused) {
            // Integer division makes the delay: 10 / 20 up to 19 / 20 give 0 for ten steps, and
            // from the eleventh on 20 / 20 gives 1. At 0.1 s a step that is about 10 cubits a
            // second.
            AddDistance(step / kCount.stepCeiling);
            if (step < kCount.stepCeiling) ++step;
        }
        co_await engine::WaitForSeconds{kCount.stepSeconds};
    }
}

void EscapeCheckPoint::AddDistance(int cubits) {
    // The cap keeps the count from passing the target: with a target of 100, 99 + 5 gives 100.
    currentCount = std::min(currentCount + cubits, targetCount);
    RefreshIcon();
    if (currentCount < targetCount) return;
    if (GameManager* manager = gameManager.get()) manager->NotifyNotification(title, icon);
    // Ends the loop in CountDistance at its next check, so a later step does not raise the banner
    // again.
    isFinished = true;
    if (engine::Button* button = completeButton.get()) button->gameObject()->SetActive(true);
}

int EscapeCheckPoint::CurrentCount() {
    if (!runOver) return currentCount;
    const PersistentManager* saved = PersistentManager::GetInstance();
    // Without saved progress the fallback is currentCount, which OnRunEnded has set to 0 but a
    // quit leaves as it was. A quit stores nothing either, so the saved value is then the one from
    // before this run.
    return saved ? saved->GetDistanceRunOnEscape() : currentCount;
}

// The order matters: the target test and the store both read currentCount, so it is cleared last.
void EscapeCheckPoint::OnRunEnded() {
    GameManager* manager = gameManager.get();
    if (manager) manager->RemoveRunEndedListener(this);
    // The isReached test keeps a checkpoint already marked as reached from completing the level
    // again.
    if (manager && currentCount >= targetCount && !isReached) manager->CompleteLevel();
    isFinished = runOver = true;
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetDistanceRunOnEscape(currentCount);
    currentCount = 0;
}

void EscapeCheckPoint::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, optionsPanel, "no options panel: the escape cannot be chosen");
    engine::ReportUnset(out, completeButton, "no complete button: a won escape cannot complete the level");
    engine::ReportUnset(out, checkPointObject, "no checkpoint display: nothing is hidden while the options are up");
    const engine::Ref<PowerUp>* kinds[] = {&bonePowerUp, &dashPotionPowerUp, &eggPowerUp,
                                           &featherPowerUp, &firePowerUp, &lightningPowerUp};
    for (const auto* kind : kinds) {
        if (!*kind) {
            out.emplace_back("a power-up template of the options is missing: that choice drops nothing");
            break;
        }
    }
}

}  // namespace tovrin
