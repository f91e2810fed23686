/*
 * Builds a table of texts from the players in a match and rewrites a player's row when that
 * player's properties change. PlayerTable does the shared work: at creation it makes the rows,
 * files their texts by actor number and connects to the multiplayer signals. Its subclasses supply
 * the words through linesOf and choose the response to a departure through onPlayerLeft. The
 * number of lines from linesOf is tied to the number of texts in the row template, so the two must
 * change together. The results table also keeps the player count in the preferences.
 */
#include "game/pvp/player_tables.h"

#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/pvp/match_state.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr std::size_t kSeparatorLength = 40;
constexpr Vec2 kTablePosition{608, 130};
constexpr Vec2 kTablePositionOnLongScreen{545, 118};

/// Empty if the player has not published it.
std::string textOf(const Player& player, std::string_view key) {
    const auto found = player.properties.find(key);
    if (found == player.properties.end()) return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void storePlayerCount() {
    preferences().setInt(matchKey::kPlayerCount, static_cast<int>(multiplayer().players().size()));
    preferences().flush();
}

}  // namespace

CRUMPLE_COMPONENT(PlayerOverviewPanelPVP);
CRUMPLE_COMPONENT(PlayerResultOverviewPanel);

void PlayerTable::describe(Schema<PlayerTable>& schema) {
    schema.field("row", &PlayerTable::rowTemplate).required();
}

void PlayerTable::onCreated() {
    // Rows are made just here, so a player who joins later has none; fill and the departure
    // handler then find no entry and do nothing.
    for (const Player& player : multiplayer().players()) {
        Object& row = instantiate(rowTemplate, {.parent = &object()});
        for (Text* text : row.findAllInChildren<Text>(Search::everything)) {
            text->color = PelminConfig::GetColor(player.number);
            if (row.siblingIndex() == 1) text->align = Align::right;
            // The order of the search decides what a text will show: fill writes the name to the
            // first one and the lines of linesOf to the rest.
            playerListEntries[player.actor].emplace_back(text);
        }
        fill(player);
    }
    multiplayer().propertiesChanged.connect(*this, [this](const Player& player, const Properties&) { fill(player); });
    multiplayer().playerLeft.connect(*this, [this](const Player& player) {
        if (const auto row = playerListEntries.find(player.actor); row != playerListEntries.end())
            onPlayerLeft(row->second);
    });
}

void PlayerTable::fill(const Player& player) {
    const auto row = playerListEntries.find(player.actor);
    if (row == playerListEntries.end()) return;
    std::vector<std::string> lines = linesOf(player);
    // Keeps the writes below inside the row. With the name, the overview's two lines need three
    // texts and the results' six lines need seven.
    ensure(row->second.size() == lines.size() + 1, "a player's row has the wrong number of texts");
    row->second.front()->text = fmt::format("P{} [{}]", player.actor, player.nickname);
    for (std::size_t i = 0; i < lines.size(); ++i) row->second[i + 1]->text = std::move(lines[i]);
}

std::vector<std::string> PlayerOverviewPanelPVP::linesOf(const Player& player) const {
    return {tr("SCORE") + std::to_string(player.score()), tr("STATUS") + textOf(player, property::kStatus)};
}

void PlayerOverviewPanelPVP::onPlayerLeft(Texts row) {
    // The last text is the status, so the score of a player who has left stays on show.
    row.back()->text = tr("LEFT");
}

void PlayerResultOverviewPanel::onCreated() {
    // The base class makes the rows and connects the signals, so it has to be called from this
    // override.
    PlayerTable::onCreated();
    storePlayerCount();
    EnableCamera();
}

std::vector<std::string> PlayerResultOverviewPanel::linesOf(const Player& player) const {
    const auto points = [&](const char* label, const char* key) { return tr(label) + ' ' + textOf(player, key); };
    // With 3 flips and untranslated words this gives " (3 FLIPS)". An unpublished count leaves the
    // number out but keeps the brackets and the unit.
    const auto count = [&](const char* key, const char* unit) {
        return fmt::format(" ({} {})", textOf(player, key), tr(unit));
    };
    return {std::string(kSeparatorLength, '_'),
            points("DAMAGE SCORE", property::kDamageScore),
            points("AIR TIME SCORE", property::kAirScore) + count(property::kAirTime, "SECONDS"),
            points("FLIP SCORE", property::kFlipScore) + count(property::kFlips, "FLIPS"),
            points("BONE BREAKING SCORE", property::kBoneScore) + count(property::kBones, "TIMES"),
            points("TOTAL SCORE", property::kTotalScore)};
}

void PlayerResultOverviewPanel::onPlayerLeft(Texts) {
    storePlayerCount();
}

void PlayerResultOverviewPanel::EnableCamera() {
    const float aspect = screen().aspect();
    object().setLocalPosition(isLongScreen(aspect) ? kTablePositionOnLongScreen : kTablePosition);
    object().setLocalScale(endScreenScale(aspect));
}

}  // namespace crumple
