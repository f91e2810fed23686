/*
 * Checks player ids and converts redeem offers and standings from text, returning nothing for
 * malformed input. Standings travel as one line a row, written by encode and read back by parse.
 */
#include "protocol/web_api.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/base/parse.h"

namespace crumple {

bool isPlayerId(std::string_view text) {
    return text.size() == kPlayerIdLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::optional<RedeemOffer> RedeemOffer::parse(std::string_view text) {
    // The bonus ends at a second slash or at the end of the text: "TEN/+5/x" gives "TEN" and 5.
    const std::size_t slash = text.find('/');
    if (slash == 0 || slash == text.npos) return std::nullopt;
    const std::string_view rest = text.substr(slash + 1);
    std::string_view bonusText = trimmed(rest.substr(0, rest.find('/')));
    if (bonusText.starts_with('+')) bonusText.remove_prefix(1);
    const auto bonus = parseNumber<int>(bonusText);
    if (!bonus || *bonus < 0) return std::nullopt;
    return RedeemOffer{std::string(text.substr(0, slash)), *bonus};
}

std::string Standings::encode() const {
    std::string text;
    const auto write = [&](const Standing& row) {
        text += fmt::format("{} {} {} {:d}\n", row.rank, row.player, row.score, row.own);
    };
    for (const Standing& row : top) write(row);
    // An own row ranked within the top is taken to be among those already written.
    if (own && own->rank > kTopRows) write(*own);
    return text;
}

std::optional<Standings> Standings::parse(std::string_view text) {
    Standings standings;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        Standing row;
        std::istringstream fields(line);
        // Whitespace splits the fields, so player must hold no space, and a blank line rejects the
        // whole text.
        if (!(fields >> row.rank >> row.player >> row.score >> row.own) || row.rank < 1) return std::nullopt;
        if (row.own) standings.own = row;
        // Once the top is full, a further row is kept only as own.
        if (standings.top.size() < kTopRows) standings.top.push_back(row);
    }
    return standings;
}

}  // namespace crumple
