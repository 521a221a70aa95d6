#pragma once
// The power-up choice before an escape run or a free run. The bone is free and always there;
// the dash potion, egg, feather, fire and lightning cost gems and open up as the campaign
// goes on. Game time stands still while the panel is up; a paid or free choice hands the
// kind to the level being played, which begins the run.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tovrin {

class NotEnoughCurrencyPanel;

class EscapeCheckPointOptionsManager : public engine::Component {
public:
    // Options are numbered 1 (the bone) to 6; any other number is the bone.
    static constexpr int kOptions = 6;

    void OnEnable() override { Refresh(); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Freezes game time and shows which options the campaign has opened, with their prices.
    void RefreshOptions();
    // The Kolo and gem balances.
    void Refresh();
    // An option button (slot k sends option k + 1; the bone's sends 1).
    void onKoloMeterPowerupSelected(int option);
    void ShowNotEnoughCurrency();

    // Gem price by option number - 1.
    std::array<int, kOptions> gemPrices{0, 4, 3, 3, 5, 5};

    // References the scene sets. Slot 1 is the dash potion, then the egg, the feather, the
    // fire and the lightning; the bone's button is always usable and not among them.
    engine::Ref<engine::Button> optionButton1;
    engine::Ref<engine::Image> lockImage1;
    engine::Ref<engine::GameObject> priceGroup1;
    engine::Ref<engine::Text> priceText1;
    engine::Ref<engine::Button> optionButton2;
    engine::Ref<engine::Image> lockImage2;
    engine::Ref<engine::GameObject> priceGroup2;
    engine::Ref<engine::Text> priceText2;
    engine::Ref<engine::Button> optionButton3;
    engine::Ref<engine::Image> lockImage3;
    engine::Ref<engine::GameObject> priceGroup3;
    engine::Ref<engine::Text> priceText3;
    engine::Ref<engine::Button> optionButton4;
    engine::Ref<engine::Image> lockImage4;
    engine::Ref<engine::GameObject> priceGroup4;
    engine::Ref<engine::Text> priceText4;
    engine::Ref<engine::Button> optionButton5;
    engine::Ref<engine::Image> lockImage5;
    engine::Ref<engine::GameObject> priceGroup5;
    engine::Ref<engine::Text> priceText5;
    engine::Ref<engine::Text> koloText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<NotEnoughCurrencyPanel> notEnoughCurrencyPanel;

private:
    struct Slot {
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::Image>* lockImage;
        engine::Ref<engine::GameObject>* priceGroup;
        engine::Ref<engine::Text>* priceText;
    };
    std::array<Slot, kOptions - 1> Slots();
};

}  // namespace tovrin
