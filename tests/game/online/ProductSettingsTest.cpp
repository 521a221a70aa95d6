#include "game/online/ProductSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::ProductSettings;

class ProductSettingsTest : public SceneFixture {};

const std::string kGood = R"({"contactAddress": "hello@game.example", "socialPage": "https://social.example/game",
                              "storePage": "https://store.example/game", "privacyPage": "https://game.example/p"})";

TEST_F(ProductSettingsTest, ReadsTheFourAddresses) {
    const ProductSettings s = ProductSettings::Parse(kGood, "product.json");
    EXPECT_EQ(s.contactAddress, "hello@game.example");
    EXPECT_EQ(s.socialPage, "https://social.example/game");
    EXPECT_EQ(s.storePage, "https://store.example/game");
    EXPECT_EQ(s.privacyPage, "https://game.example/p");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
}

TEST_F(ProductSettingsTest, ADamagedFileOrAWrongKindGivesOneLineAndTheBuiltInValues) {
    const std::string cases[] = {
        kGood.substr(0, kGood.size() / 2),
        "[1, 2]",
        R"({"contactAddress": 5})",
        R"({"storePage": ["https://store.example/game"]})",
    };
    const ProductSettings defaults = ProductSettings::Defaults();
    for (const std::string& bytes : cases) {
        log.Clear();
        const ProductSettings s = ProductSettings::Parse(bytes, "product.json");
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1) << bytes;
        EXPECT_EQ(s.contactAddress, defaults.contactAddress) << bytes;
        EXPECT_EQ(s.storePage, defaults.storePage) << bytes;
        EXPECT_EQ(s.privacyPage, defaults.privacyPage) << bytes;
    }
}

TEST_F(ProductSettingsTest, AStoreOrPrivacyPageThatIsNotAbsoluteHttpsIsDropped) {
    const ProductSettings s = ProductSettings::Parse(
        R"j({"storePage": "http://store.example/game", "privacyPage": "javascript:alert(1)"})j", "product.json");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 2);
    EXPECT_EQ(s.storePage, "");
    EXPECT_EQ(s.privacyPage, "");
    EXPECT_EQ(s.contactAddress, ProductSettings::Defaults().contactAddress);
}

}  // namespace
}  // namespace tovrin_test
