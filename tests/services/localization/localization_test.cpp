/*
 * Checks that shown texts follow the chosen language, that incomplete translations are reported,
 * and that numbers get thousands separators.
 */
#include "engine/content/check.h"
#include "engine/ui/text.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

using Languages = RulesTest;

TEST_F(Languages, TextsFollowTheChoiceAndFallBackToEnglish) {
    files.provide("text/fixture.yaml", "Tea: [Tea, Té]");
    const Text& label = spawn("{Text: {}, LocalizedText: {key: Tea}}").get<Text>();
    // The fixture has no Russian entry and Klingon is not an available language, so both show the
    // English text.
    for (const auto& [name, tea] : {std::pair{"Spanish", "Té"}, {"Russian", "Tea"}, {"Klingon", "Tea"}}) {
        localization().setLanguage(name);
        EXPECT_EQ(label.text, tea);
    }
    EXPECT_EQ(localization().language(), "English");
    EXPECT_THAT(checkContent(),
                testing::Contains(fmt::format("text/fixture.yaml:1: expected {} entries, not 2", languages().size())));
}

TEST(Numbers, AreGroupedInThousands) {
    EXPECT_EQ(formatThousands(999), "999");
    EXPECT_EQ(formatThousands(1234567), "1,234,567");
    // The minus sign does not count as a digit, so no comma follows it.
    EXPECT_EQ(formatThousands(-123456), "-123,456");
}

}  // namespace

}  // namespace crumple
