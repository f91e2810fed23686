#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "game/shared/score_line.h"

namespace crumple {

class Animator;
class ScoreEndGame;
class Text;
class likeani;
class titlesanimation;

/// The coins that a round's total pays. It pays about double while there is a video to offer with it.
int coinsForScore(int totalScore, bool videoReady);

/// Keeps the score of a flight, and turns it into the tally, the coins and the best score when the flight is over.
class ScoreManager final : public Component {
public:
    static constexpr int kLines = 6;

    static void describe(Schema<ScoreManager>& schema);
    static inline Ref<ScoreManager> Instance;

    /// The preference that holds a built-in map's best score.
    static std::string bestScoreKey(int map) { return std::to_string(map) + "BESTSCORE"; }
    /// And the one of a saved map, which no built-in map's key can be.
    static std::string bestScoreKey(std::string_view savedMap) { return fmt::format("Custom {} BESTSCORE", savedMap); }

    /// Adds damage points.
    void SetScore(int score);
    bool checkScore() const { return curScore > 0; }
    void SetScoreALL(float timeAir, float timeBone, float timeFlip, float timeVehicle);
    void _resetScore();
    /// Shows the best score of the map in play: the editor's map has one only once it is saved.
    void loadBestScore();
    /// Forgets the last round: its score, and that it set a record.
    void beginRound();

    void NewBestOnAnimation();
    void HideNewBestAnimation();
    void ShowGetItem();

    int curScore = 0;  ///< Damage points.
    int totalScore = 0;
    int coinEarned = 0;
    int bestScore = 0;
    bool isnewbestscore = false;

private:
    void start() override;

    void tallyLine(const SCORE& line, float count, std::string_view unit, std::string_view lifetimeKey);
    void payCoins();
    void SaveNewBestScore();
    /// Of the map in play, if it keeps one: a bonus map and an unsaved map do not.
    std::optional<std::string> bestScoreKeyInPlay() const;
    void setScore();
    Routine showItemSoon();

    Ref<ScoreEndGame> _scoreUI;
    Ref<Text> txtScore;
    Ref<Text> txtBestScore;
    Ref<Animator> NewbestAnimator;
    Ref<Object> LikeAnimator;
    Ref<likeani> _like;
    Ref<titlesanimation> _titles;
    SCORE CoinEarned;
    SCORE DamageScore;
    SCORE AirTimeScore;
    SCORE FlipScore;
    SCORE BoneBreakingScore;
    SCORE VehicleBreakingScore;
    std::array<std::string, kLines> texts;
};

}  // namespace crumple
