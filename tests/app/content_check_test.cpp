/*
 * Runs checkContent over the game's content with the test overlay on top, first as it stands and
 * then with one passage altered per case. An altered text is handed to the content through
 * provide, so nothing on disk changes. Paths are relative, so the tests must run in the folder
 * that holds both content and tests.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/content/check.h"
#include "engine/content/content.h"
#include "services/settings/settings.h"

namespace crumple {
namespace {

constexpr const char* kOverlay = "tests/overlay";

/// A file as the game reads it with the overlay.
std::string overlaid(const std::string& file) {
    // The overlay's file wins whole over the game's; the two are not merged here.
    std::ifstream stream(fmt::format("{}/{}", kOverlay, file));
    if (!stream) stream.open("content/" + file);
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

int lineOf(const std::string& file, std::string_view part) {
    const std::string text = overlaid(file);
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

/// One mistake in one file of the overlaid content, and where the check is to report it: at the line of `at` in
/// `reportedIn`, by default the line of the mistake.
struct Mistake {
    // The first occurrence of written gives way to mistaken, and an empty mistaken deletes it. The
    // case fails at once if written is not found.
    const char* file;
    const char* written;
    const char* mistaken;
    std::string problem;
    const char* reportedIn = nullptr;
    const char* at = nullptr;
};

// GoogleTest finds this by its name and signature, and uses it to show which case failed.
void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.file << " with '" << mistake.mistaken << "'";
}

/// The game's content with tests/overlay, which adds a map, a prop and a character, and some files of its own.
class OverlaidContent : public testing::Test {
protected:
    Content files{"content", kOverlay};
    Settings defaults;
};

// Shows that the overlay brings no problems of its own, so that those in the cases below come from
// their edits.
TEST_F(OverlaidContent, PassesTheCheck) {
    EXPECT_THAT(checkContent(), testing::IsEmpty());
}

/// Each case is a test of its own, since a file is read only once.
class ContentMistake : public OverlaidContent, public testing::WithParamInterface<Mistake> {};

TEST_P(ContentMistake, IsRefusedAtTheLineThatADesignerWrote) {
    const Mistake& mistake = GetParam();
    std::string text = overlaid(mistake.file);
    const std::size_t at = text.find(mistake.written);
    ASSERT_NE(at, std::string::npos);
    const std::string reportedIn = mistake.reportedIn ? mistake.reportedIn : mistake.file;
    // Lines are counted in the text on disk, not in the altered one. A case that removes a line
    // therefore needs its reported line to come before the removal, if both are in one file.
    const int line = lineOf(reportedIn, mistake.at ? mistake.at : mistake.written);
    files.provide(mistake.file, text.replace(at, std::string_view(mistake.written).size(), mistake.mistaken));
    // One mistake may set off several problems, so it is enough that one of them has the right
    // place and words.
    EXPECT_THAT(checkContent(),
                testing::Contains(testing::AllOf(testing::StartsWith(fmt::format("{}:{}: ", reportedIn, line)),
                                                 testing::HasSubstr(mistake.problem))));
}

// Some cases are reported far from the edit: a text key renamed in text/overlay.yaml shows up at
// the card that needs it. Swapping two cards keeps their number right and leaves only the order
// wrong. Turning the hayBales pool into a YAML comment drops it without moving any line.
INSTANTIATE_TEST_SUITE_P(
    , ContentMistake,
    testing::Values(Mistake{"scenes/main/maps.yaml", "    - maps/the_chute\n", "", "no map is 'maps/the_chute'",
                            "scenes/home/map_cards.yaml", "{map: the_chute}"},
                    Mistake{"scenes/home/map_cards.yaml", "{map: the_chute}", "{map: the_chutes}", "the_chutes'"},
                    Mistake{"scenes/home/map_cards.yaml", "\n    - maps/the_chute", "",
                            "entries, and scenes/main/maps.yaml lists", nullptr, "  imgMaps:"},
                    Mistake{"scenes/home/map_cards.yaml",
                            "{map: grand_finale}}\n  - {use: scenes/home/map_card, with: {map: the_chute}}",
                            "{map: the_chute}}\n  - {use: scenes/home/map_card, with: {map: grand_finale}}",
                            "card 21 is for 'maps/the_chute'", nullptr, "SelectMapManager:"},
                    Mistake{"text/overlay.yaml", "Map the_chute:", "Map chute:", "unknown text key 'Map the_chute'",
                            "scenes/home/map_cards.yaml", "{map: the_chute}"},
                    Mistake{"scenes/main/props.yaml", "      - {id: hayBales", "      # {id: hayBales",
                            "pools, and scenes/main/props.yaml lists", nullptr, "PropsObjectPoolManager:"},
                    Mistake{"scenes/main/props.yaml", "{prop: 22, label: PropHayBales",
                            "{prop: 23, label: PropHayBales", "there is no prop 23"},
                    Mistake{"scenes/main/characters.yaml", "{index: 12, name: STICK SCARECROW}",
                            "{index: 13, name: STICK SCARECROW}", "there is no ChangeCharacter13"},
                    Mistake{"scenes/lobby/characters.yaml", "with: {name: STICK SCARECROW}", "with: {name: SCARECROW}",
                            "'SCARECROW' is the name of none of the characters"},
                    Mistake{"templates/ragdoll/player.yaml", "\n    - characters/scarecrow/hips", "",
                            "entries, and scenes/main/characters.yaml lists", nullptr, "  sprites:"},
                    Mistake{"scenes/home/languages.yaml", "\n    - \"@Spanish/marker\"", "",
                            "'_list' needs a marker for each", nullptr, "  _list:"}));

}  // namespace
}  // namespace crumple
