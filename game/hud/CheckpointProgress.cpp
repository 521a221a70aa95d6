/*
 * Turns a checkpoint's count and target into a progress value and writes that value to whichever
 * widgets are given. CurrentCheckPoint finds the checkpoint to ask about and gives null if a step
 * on the way is missing.
 */
#include "game/hud/CheckpointProgress.h"

#include <charconv>
#include <string_view>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"

namespace tovrin {

CheckpointProgress ProgressOf(CheckPoint& checkpoint) {
    CheckpointProgress p;
    p.count = checkpoint.CurrentCount();
    p.target = checkpoint.targetCount;
    p.done = p.count >= p.target;
    if (p.target <= 0) {
        p.percent = p.done ? 100 : 0;
        return p;
    }
    // In whole numbers: a float division makes 15 of 25 read 61.
    const long long scaled = static_cast<long long>(p.count) * 100;
    // Integer division drops the remainder, so a positive one adds 1: 2 of 7 is 200 / 7 = 28,
    // shown as 29. A negative quotient is already cut towards zero, which is its ceiling. Nothing
    // caps the result: 30 of 25 gives 120.
    long long quotient = scaled / p.target;
    if (scaled % p.target != 0 && scaled > 0) ++quotient;
    p.percent = static_cast<int>(quotient);
    return p;
}

void ShowProgress(const CheckpointProgress& progress, engine::Text* count, engine::Text* target,
                  engine::Slider* bar) {
    char digits[16];
    if (count) {
        // to_chars writes no terminator, so the view's length comes from the end pointer; 16
        // characters hold any 32-bit int with its sign.
        const auto end = std::to_chars(digits, digits + sizeof digits, progress.count).ptr;
        count->text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    if (target) {
        const auto end = std::to_chars(digits, digits + sizeof digits, progress.target).ptr;
        target->text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    if (bar) bar->value(static_cast<float>(progress.percent));
}

CheckPoint* CurrentCheckPoint() {
    const GameManager* manager = GameManager::instance.get();
    const Level* level = manager ? manager->GetCurrentLevel() : nullptr;
    return level ? level->CurrentCheckPoint() : nullptr;
}

}  // namespace tovrin
