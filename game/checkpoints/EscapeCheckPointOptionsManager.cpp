/*
 * Shows the power-up choice, takes gems for a paid option and hands the chosen kind to the current
 * level. RefreshOptions freezes game time and sets up the buttons from the saved progress;
 * onKoloMeterPowerupSelected sets time going again, charges the price and calls the level's
 * RestartEscape. The option table, gemPrices and the slots are parallel lists tied together by
 * position, with the bone first in the former two and absent from the slots.
 */
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/levels/Level.h"
#include "game/online/AnalyticsUtils.h"
#include "game/powerups/PowerUp.h"
#include "game/shop/NotEnoughCurrencyPanel.h"

namespace tovrin {
namespace {

// The row order has to match gemPrices, and the rows after the bone have to match Slots(), because
// the lookups go by index.
struct Option {
    int kind;               // a PowerUp::Type
    std::string_view item;  // analytics item id of a paid option
    // RefreshOptions calls this without a null test, which works because it starts at the second
    // row, past the bone's null.
    bool (PersistentManager::*openWhen)() const;  // null: always open
};

// By option number - 1. The prices are the panel's gemPrices.
constexpr Option kOptionTable[EscapeCheckPointOptionsManager::kOptions] = {
    {PowerUp::BONE, "", nullptr},
    {PowerUp::DASH_POTION, "EscapeDashPotion", &PersistentManager::Level1CheckPointAbove1},
    {PowerUp::EGG, "EscapeEgg", &PersistentManager::Level2CheckPointAbove0},
    {PowerUp::FEATHER, "EscapeFeather", &PersistentManager::Level2CheckPointAbove1},
    {PowerUp::FIRE, "EscapeFire", &PersistentManager::Level3CheckPointAbove0},
    {PowerUp::LIGHTNING, "EscapeLightning", &PersistentManager::Level3CheckPointAbove1},
};

// The caller code the options panel gives the notice, so it knows where to return.
constexpr int kNoticeCaller = NotEnoughCurrencyPanel::kCallerEscapeOptions;

}  // namespace

// Hands out pointers to this object's own Ref members, so a loop can treat the five groups alike
// and write through them. The array is usable only while the object lives.
std::array<EscapeCheckPointOptionsManager::Slot, EscapeCheckPointOptionsManager::kOptions - 1>
EscapeCheckPointOptionsManager::Slots() {
    return {{{&optionButton1, &lockImage1, &priceGroup1, &priceText1},
             {&optionButton2, &lockImage2, &priceGroup2, &priceText2},
             {&optionButton3, &lockImage3, &priceGroup3, &priceText3},
             {&optionButton4, &lockImage4, &priceGroup4, &priceText4},
             {&optionButton5, &lockImage5, &priceGroup5, &priceText5}}};
}

void EscapeCheckPointOptionsManager::RefreshOptions() {
    engine::Time::timeScale(0);
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) engine::Debug::WarnFor(*this, "no saved progress; only the bone is offered");
    const auto slots = Slots();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // Slot k belongs to row k + 1, since the bone has no slot. For k = 0 that is the dash
        // potion, opened by Level1CheckPointAbove1 and priced by gemPrices[1], 4 gems by default.
        const Option& option = kOptionTable[k + 1];
        // With no saved progress the short circuit leaves this false before the pointer is
        // followed, and the five paid options show as locked.
        const bool open = saved && (saved->*option.openWhen)();
        if (engine::Button* button = slots[k].button->get()) button->interactable(open);
        if (engine::Image* lock = slots[k].lockImage->get()) lock->gameObject()->SetActive(!open);
        if (engine::GameObject* price = slots[k].priceGroup->get()) price->SetActive(open);
        if (engine::Text* text = slots[k].priceText->get()) text->text(std::to_string(gemPrices[k + 1]));
    }
}

void EscapeCheckPointOptionsManager::Refresh() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) return;
    if (engine::Text* text = koloText.get()) text->text(std::to_string(saved->GetTotalKolos()));
    if (engine::Text* text = gemText.get()) text->text(std::to_string(saved->GetTotalGems()));
}

void EscapeCheckPointOptionsManager::onKoloMeterPowerupSelected(int option) {
    engine::Time::timeScale(1);
    // Option 3 reads index 2, the egg at 3 gems by default. Option 9 is out of range and becomes
    // the bone at price 0, which skips the payment block.
    const bool known = option >= 1 && option <= kOptions;
    const Option& chosen = kOptionTable[known ? option - 1 : 0];
    const int price = known ? gemPrices[static_cast<std::size_t>(option - 1)] : 0;
    if (price > 0) {
        PersistentManager* saved = PersistentManager::GetInstance();
        // A balance equal to the price is enough: 4 gems buy a dash potion at 4 and leave 0. A
        // refusal returns before gems are taken or the level is called.
        if (!saved || saved->GetTotalGems() < price) {
            if (!saved) engine::Debug::WarnFor(*this, "no saved progress; a paid option cannot be bought");
            ShowNotEnoughCurrency();
            return;
        }
        saved->AddTotalGems(-price);
        if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayPurchaseSound();
        AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Sink, AnalyticsUtils::kGem,
                                         static_cast<float>(price), AnalyticsUtils::kPurchase, chosen.item);
    }
    // Within this class the balances are otherwise drawn only by OnEnable, so without this call
    // the texts would still show the gems just spent.
    Refresh();
    GameManager* manager = GameManager::instance.get();
    Level* level = manager ? manager->GetCurrentLevel() : nullptr;
    if (!level) {
        engine::Debug::WarnFor(*this, "no level is being played; the choice starts nothing");
        return;
    }
    level->RestartEscape(chosen.kind);
}

void EscapeCheckPointOptionsManager::ShowNotEnoughCurrency() {
    if (NotEnoughCurrencyPanel* panel = notEnoughCurrencyPanel.get()) {
        panel->Show(CurrencyKind::GEM, kNoticeCaller);
    } else {
        engine::Debug::WarnFor(*this, "no not-enough-currency panel to show");
    }
}

void EscapeCheckPointOptionsManager::RemapReferences(const engine::CloneMap& map) {
    // The slots are temporary, but their pointers lead to the members, so the assignments change
    // this object itself.
    for (const Slot& slot : Slots()) {
        *slot.button = map.Map(*slot.button);
        *slot.lockImage = map.Map(*slot.lockImage);
        *slot.priceGroup = map.Map(*slot.priceGroup);
        *slot.priceText = map.Map(*slot.priceText);
    }
    map.MapAll(koloText, gemText, notEnoughCurrencyPanel);
}

}  // namespace tovrin
