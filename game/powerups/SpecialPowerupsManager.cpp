/*
 * Ties five slot numbers to a saved stock, an unlock rule, a widget and a count text, so that
 * start, refresh, run end and cloning can loop over one table. The case numbers in StockOf and
 * UnlockedOf must follow the row order in Slots, because the index alone links them. Stock and
 * progress are read from PersistentManager on each pass and not kept here.
 */
#include "game/powerups/SpecialPowerupsManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/powerups/PowerupTimer.h"

namespace tovrin {
namespace {

// In slot order: the stored stock and the unlock rule of each kind.
int StockOf(const PersistentManager& saved, std::size_t kind) {
    switch (kind) {
        case 0: return saved.GetTotalBonesPurchased();
        case 1: return saved.GetTotalDashPotionsPurchased();
        case 2: return saved.GetTotalFeatherPurchased();
        case 3: return saved.GetTotalFirePurchased();
        // Any index from 4 up lands here, so a sixth row in Slots would show the lightning stock
        // until it had a case of its own.
        default: return saved.GetTotalLightningPurchased();
    }
}

bool UnlockedOf(const PersistentManager& saved, std::size_t kind) {
    switch (kind) {
        case 0: return saved.Level1CheckPointAbove0();
        case 1: return saved.Level1CheckPointAbove1();
        case 2: return saved.Level2CheckPointAbove1();
        case 3: return saved.Level3CheckPointAbove0();
        default: return saved.Level3CheckPointAbove1();
    }
}

}  // namespace

// The rows point at the members themselves, which lets RemapReferences write through them; a table
// must not outlive this component.
std::array<SpecialPowerupsManager::Slot, 5> SpecialPowerupsManager::Slots() {
    return {{{&boneWidget, &boneCountText},
             {&dashPotionWidget, &dashPotionCountText},
             {&featherWidget, &featherCountText},
             {&fireWidget, &fireCountText},
             {&lightningWidget, &lightningCountText}}};
}

void SpecialPowerupsManager::Start() {
    if (GameManager* manager = GameManager::instance.get()) manager->AddRunEndedListener(this);
    const PersistentManager* saved = PersistentManager::GetInstance();
    const auto slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool unlocked = saved && UnlockedOf(*saved, i);
        if (engine::Text* count = slots[i].count->get()) {
            count->text(std::to_string(saved ? StockOf(*saved, i) : 0));
        }
        PowerupTimer* widget = slots[i].widget->get();
        if (!widget) {
            if (!missingLogged_) {
                missingLogged_ = true;
                engine::Debug::LogWarning("SpecialPowerupsManager: a special power-up widget is not set");
            }
            // A missing widget skips just its own activation, as its count text is already
            // written.
            continue;
        }
        widget->gameObject()->SetActive(unlocked);
        // A locked kind's widget, shown for a countdown, hides again when that ends; an unlocked
        // one stays on screen.
        widget->hideWhenDone = !unlocked;
    }
}

void SpecialPowerupsManager::OnEnable() { refreshTexts(); }

void SpecialPowerupsManager::refreshTexts() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    // Without saved data the texts keep what they show, whereas Start writes 0.
    if (!saved) return;
    const auto slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (engine::Text* count = slots[i].count->get()) count->text(std::to_string(StockOf(*saved, i)));
    }
}

void SpecialPowerupsManager::OnRunEnded() {
    for (const Slot& slot : Slots()) {
        if (PowerupTimer* widget = slot.widget->get()) widget->gameObject()->SetActive(false);
    }
}

void SpecialPowerupsManager::RemapReferences(const engine::CloneMap& map) {
    for (const Slot& slot : Slots()) {
        *slot.widget = map.Map(*slot.widget);
        *slot.count = map.Map(*slot.count);
    }
}

}  // namespace tovrin
