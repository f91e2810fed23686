#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class Text;
struct Player;

/// A row of texts for each player of a match, in that player's colour, kept up with what they publish.
class PlayerTable : public Component {
public:
    static void describe(Schema<PlayerTable>& schema);

protected:
    using Texts = std::span<const Ref<Text>>;

    void onCreated() override;

private:
    /// One for each text of a row, after the name.
    virtual std::vector<std::string> linesOf(const Player& player) const = 0;
    virtual void onPlayerLeft(Texts row) = 0;

    void fill(const Player& player);

    Template rowTemplate;
    std::map<int, std::vector<Ref<Text>>> playerListEntries;  ///< By actor number.
};

/// Each player's live score and status, during the match.
class PlayerOverviewPanelPVP final : public PlayerTable {
private:
    std::vector<std::string> linesOf(const Player& player) const override;
    void onPlayerLeft(Texts row) override;
};

/// Each player's tally, for the end. It is there all through the match, and keeps the stored count of players.
class PlayerResultOverviewPanel final : public PlayerTable {
private:
    void onCreated() override;
    std::vector<std::string> linesOf(const Player& player) const override;
    void onPlayerLeft(Texts row) override;

    /// Fits the table to the screen's shape.
    void EnableCamera();
};

}  // namespace crumple
