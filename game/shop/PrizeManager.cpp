/*
 * Draws prizes from a weighted table and pays them out when claimed. The create methods pair a
 * currency with its display object, and the Prize constructor draws a row and looks up the amount
 * in that currency's column. Nothing reaches the wallet until Claim, which credits the amount and
 * sets the once-only mark inside one save scope, then reports to analytics. Crediting goes through
 * the saved-progress model when there is one and straight to the stored preferences otherwise.
 */
#include "game/shop/PrizeManager.h"

#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveScope.h"
#include "game/core/SharedPreferences.h"
#include "game/online/AnalyticsUtils.h"
#include "game/powerups/Kolo.h"
#include "platform/Localization.h"

namespace tovrin {
namespace {

// The weighted prize table: chance in percent, Kolo and gem amount of each row.
struct PrizeTable {
    // One row index reads all three arrays, so reordering one alone would pair amounts with the
    // wrong chances. The weights add up to 100.
    std::array<float, PrizeManager::Prize::kRows> weights{31.45f, 30.4f, 20, 10, 5, 2, 1, 0.1f, 0.05f};
    std::array<int, PrizeManager::Prize::kRows> koloAmounts{100, 250, 500, 1000, 2000, 5000, 10000, 50000, 100000};
    std::array<int, PrizeManager::Prize::kRows> gemAmounts{1, 2, 3, 4, 5, 6, 10, 25, 50};
};
constexpr PrizeTable kTable{};

constexpr std::string_view kKoloFormatPhrase = "{0}Kolos";
constexpr std::string_view kGemFormatPhrase = "{0}Gems";
constexpr std::string_view kPrizeItem = "PrizeBox";

std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    // Widened before adding, because signed 32-bit overflow is undefined: 2147483647 + 100 stays
    // at 2147483647 instead of wrapping to a negative wallet.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void Credit(PrizeManager::PrizeKind kind, int amount) {
    const bool kolo = kind == PrizeManager::PrizeKind::KOLO;
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        kolo ? saved->AddTotalKolos(amount) : saved->AddTotalGems(amount);
        return;
    }
    // Without the model the stored wallet still gets what the player collected.
    engine::Debug::LogWarning("PrizeManager: no saved-progress model; the prize goes to the stored wallet directly");
    if (kolo) {
        SharedPreferences::SetTotalKolos(SaturatingSum(SharedPreferences::GetTotalKolos(), amount));
    } else {
        SharedPreferences::SetTotalGems(SaturatingSum(SharedPreferences::GetTotalGems(), amount));
    }
}

void Mark(const PrizeManager::OnceOnly& onceOnly) {
    switch (onceOnly.mark) {
        case PrizeManager::OnceOnly::Mark::NONE:
            return;
        case PrizeManager::OnceOnly::Mark::FACEBOOK_LOGIN:
            SharedPreferences::SetRewardFacebookLogin(true);
            return;
        case PrizeManager::OnceOnly::Mark::FACEBOOK_SHARE_DAY:
            SharedPreferences::SetLastDayFacebookShared(onceOnly.day);
            return;
    }
}

}  // namespace

PrizeManager::Prize::Prize(PrizeKind kind, engine::GameObject* displayObject)
    : kind(kind), displayObject(displayObject) {
    // The amount drawn here is only a starting value; SetAmount can replace it, and the row then
    // still names the original draw.
    row = DrawRow(engine::Random::Range(0, kDrawRange));
    if (kind == PrizeKind::KOLO) amount = kTable.koloAmounts[static_cast<std::size_t>(row)];
    if (kind == PrizeKind::GEM) amount = kTable.gemAmounts[static_cast<std::size_t>(row)];
}

// The running sum stays in single precision: its bounds (314.5, 618.5, ...) decide the
// rows' shares, and the last row is never reached.
int PrizeManager::Prize::DrawRow(int r) {
    float sum = 0;
    for (int i = 0; i < kRows; ++i) {
        sum += kTable.weights[static_cast<std::size_t>(i)];
        // The sum is in percent and r in tenths of a percent, hence the factor 10. A draw of 314
        // is below 314.5 and gives row 0, 315 gives row 1, and 999 falls below 999.5 and gives row
        // 7.
        if (static_cast<float>(r) < sum * 10) return i;
    }
    // Only a draw at or beyond the total weight gets here, and it falls back to the first row.
    return 0;
}

// Nothing records that a prize was claimed, so a second call would pay again; the caller has to
// discard the prize afterwards.
void PrizeManager::Prize::Claim() const {
    if (kind != PrizeKind::KOLO && kind != PrizeKind::GEM) return;
    {
        // The inner block ends this scope before the analytics call, so the credit and the mark
        // are already together when the event is sent.
        SaveScope together;
        Credit(kind, amount);
        Mark(onceOnly);
    }
    AnalyticsUtils::NewResourceEvent(AnalyticsUtils::FlowType::Source,
                                     kind == PrizeKind::KOLO ? AnalyticsUtils::kKolo : AnalyticsUtils::kGem,
                                     static_cast<float>(amount), AnalyticsUtils::kReward, kPrizeItem);
}

const std::string& PrizeManager::Prize::GetAmountFormat() const {
    return platform::Localization::GetTranslation(kind == PrizeKind::KOLO ? kKoloFormatPhrase : kGemFormatPhrase);
}

PrizeManager::Prize PrizeManager::CreateKoloPrize() const { return Prize(PrizeKind::KOLO, mFirstPrizeObject.get()); }

PrizeManager::Prize PrizeManager::CreateKoloPrizeAlt() const { return CreateKoloPrize(); }

PrizeManager::Prize PrizeManager::CreateGemPrize() const {
    // The reference is to a component, so its game object has to be looked up. With none set the
    // prize still has an amount and can be claimed, but has no display object.
    const Kolo* gem = mSecondPrizeObject.get();
    return Prize(PrizeKind::GEM, gem ? gem->gameObject() : nullptr);
}

void PrizeManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(mFirstPrizeObject, mSecondPrizeObject); }

void PrizeManager::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, mFirstPrizeObject, "no Kolo prize display: Kolo prizes show nothing in the chest");
    engine::ReportUnset(out, mSecondPrizeObject, "no gem prize display: gem prizes show nothing in the chest");
}

}  // namespace tovrin
