#include "game/hud/TextNumberCountAnimator.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"

namespace tovrin {
namespace {

struct CountTuning {
    int steps = 10;                 // a count takes about this many frames
    int minimumIncrement = 50;      // small targets still count in steps of this
};
constexpr CountTuning kTuning{};

constexpr std::string_view kFontPhrase = "RewardReceived";

}  // namespace

void TextNumberCountAnimator::CountTo(int value, std::string_view format) {
    if (!textTaken) {
        textTaken = true;
        countText = GetComponent<engine::Text>();
        if (engine::Text* text = countText.get()) {
            text->font(platform::Localization::GetTranslatedObject(kFontPhrase));
        } else {
            engine::Debug::LogWarning("TextNumberCountAnimator '" + name() + "': no text on its object; counts show nowhere");
        }
    }
    formatText.assign(format);
    targetValue = value;
    StopRoutine(countRoutine);
    shownValue = 0;
    if (gameObject()->activeInHierarchy()) {
        countRoutine = StartRoutine(CountUp());
    } else {
        ShowValue(targetValue);
    }
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayCountTick();
}

void TextNumberCountAnimator::ShowValue(int value) {
    engine::Text* text = countText.get();
    if (!text) return;
    engine::FormatN0Into(numberBuffer, value);
    platform::FormatPhraseInto(lineBuffer, formatText, {numberBuffer});
    text->text(lineBuffer);
}

engine::Routine TextNumberCountAnimator::CountUp() {
    int increment = targetValue / kTuning.steps;
    for (;;) {
        if (shownValue >= targetValue) {
            ShowValue(targetValue);
            co_return;
        }
        increment = std::max(increment, kTuning.minimumIncrement);
        // Summed wide: a target near the largest int must not wrap past it.
        const std::int64_t next = static_cast<std::int64_t>(shownValue) + increment;
        shownValue = static_cast<int>(std::min<std::int64_t>(next, targetValue));
        ShowValue(shownValue);
        // One step a frame, in frames where game time runs: a wait of a few microseconds
        // would be due at once under the scheduler's slack, and run on through a pause.
        auto timeRuns = [] { return engine::Time::timeScale() != 0; };
        co_await engine::WaitUntil(timeRuns);
    }
}

void TextNumberCountAnimator::RemapReferences(const engine::CloneMap& map) { map.MapAll(countText); }

}  // namespace tovrin
