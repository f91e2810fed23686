#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/localization/localization.h"
#include "services/social/leaderboard.h"

namespace crumple {

class Animator;
class Text;
struct Standing;
struct Standings;

/// One line of the leaderboard screen.
class StandingRow final : public Component {
public:
    static void describe(Schema<StandingRow>& schema);

    void show(const Standing& standing);

private:
    Ref<Text> rank;
    Ref<Text> player;
    Ref<Text> score;
    Ref<Object> ownMark;
};

/// Shows one leaderboard at a time: its leaders, and the player's own place.
class LeaderboardScreen final : public Component {
public:
    static void describe(Schema<LeaderboardScreen>& schema);

    void open(std::function<void()> whenClosed);
    void close();
    void showNext() { turnPage(+1); }
    void showPrevious() { turnPage(-1); }

private:
    void turnPage(int step);
    void fetch();
    void showStandings(const std::optional<Standings>& standings);
    void addRow(const Standing& standing);

    Ref<Animator> panel;
    Ref<Text> heading;
    std::vector<TextKey> headings;  ///< One for each `Leaderboard`.
    Ref<Text> status;               ///< Says why there are no rows.
    Ref<Object> list;
    Template row;

    Leaderboard board_ = Leaderboard::bestScore;
    int requests_ = 0;
    std::function<void()> whenClosed_;
};

/// Starts the social service, once a run, and opens its leaderboards.
class InitWelcome final : public Component {
public:
    static void describe(Schema<InitWelcome>& schema);
    static inline Ref<InitWelcome> instance;
    static InitWelcome& Instance() { return *instance; }

    /// The screen goes with the scene, so `whenClosed` may capture anything in it.
    void ShowLeaderBoard_Android(std::function<void()> whenClosed);

private:
    void onCreated() override;
    void start() override;

    Template leaderboards;
    Ref<LeaderboardScreen> screen_;  ///< Made when first asked for.
};

}  // namespace crumple
