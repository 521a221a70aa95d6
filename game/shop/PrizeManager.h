#pragma once
// Makes the chest's prizes: a currency, an amount drawn from a fixed weighted table, and the
// object that shows it. A prize pays out only when claimed, in one save with any once-only
// mark it carries.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class Kolo;

class PrizeManager : public engine::Component {
public:
    enum class PrizeKind : int { KOLO = 0, GEM = 1 };

    // A once-only reward the prize pays for, marked in the save that credits it so neither
    // reaches the disk without the other.
    struct OnceOnly {
        enum class Mark { NONE, FACEBOOK_LOGIN, FACEBOOK_SHARE_DAY };
        Mark mark = Mark::NONE;
        int day = 0;  // the day stored for FACEBOOK_SHARE_DAY
    };

    class Prize {
    public:
        static constexpr int kRows = 9;
        static constexpr int kDrawRange = 1000;

        // Draws its row with the engine's generator; other kinds draw too but stay at 0.
        Prize(PrizeKind kind, engine::GameObject* displayObject);

        // The row (0 = the first) that the draw r in [0, kDrawRange) lands on.
        static int DrawRow(int r);
        // Credits the amount to the saved wallet, sets the once-only mark, saves once, and
        // reports the reward to analytics.
        void Claim() const;

        int GetAmount() const { return amount; }
        void SetAmount(int value) { amount = value; }
        engine::GameObject* GetObject() const { return displayObject.get(); }
        // The translated "{0}Kolos" or "{0}Gems", its "{0}" left for the number.
        const std::string& GetAmountFormat() const;
        PrizeKind GetKind() const { return kind; }
        int GetRow() const { return row; }
        void SetOnceOnly(OnceOnly mark) { onceOnly = mark; }

    private:
        PrizeKind kind;
        int amount = 0;
        int row = 0;
        engine::Ref<engine::GameObject> displayObject;
        OnceOnly onceOnly;
    };

    Prize CreateKoloPrize() const;
    // The same prize; the chest uses it for a Kolo prize of a given amount.
    Prize CreateKoloPrizeAlt() const;
    Prize CreateGemPrize() const;

    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Scene values: the display of Kolo prizes, and the gem whose object shows gem prizes.
    engine::Ref<engine::GameObject> mFirstPrizeObject;
    engine::Ref<Kolo> mSecondPrizeObject;
};

}  // namespace tovrin
