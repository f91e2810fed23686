/*
 * Keeps scores and achievement progress in SQLite through upserts that can raise a stored value
 * but not lower it. The public calls hold one mutex from start to end, so the connection serves
 * one thread at a time; `database()` and `enrol()` take no lock and count on their caller to have
 * it. A report turns the player's id into a number first, and standings show that number and not
 * the id.
 */
#include "server/social_store.h"

#include "storage/database.h"

namespace crumple {
namespace {

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT, player INTEGER, score REAL NOT NULL, PRIMARY KEY (board, player)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS ranking ON scores (board, score DESC, player);
    CREATE TABLE IF NOT EXISTS achievements (
        player INTEGER, achievement INTEGER, progress INTEGER NOT NULL, PRIMARY KEY (player, achievement)) WITHOUT ROWID;
    COMMIT;
)";

// Expects the player's number in column 0 and the score in column 1.
Standing standingIn(const Statement& row, int rank, bool own) {
    return {rank, static_cast<int>(row.integer(0)), static_cast<float>(row.real(1)), own};
}

}  // namespace

SocialStore::SocialStore(const std::string& folder) : path_(folder.empty() ? ":memory:" : folder + "/server.db") {}
SocialStore::~SocialStore() = default;

void SocialStore::reportScore(const std::string& player, const std::string& board, float score) {
    const std::scoped_lock lock(mutex_);
    database()
        .prepare(
            "INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = excluded.score "
            "WHERE excluded.score > score")
        .run(board, enrol(player), double{score});
}

int SocialStore::reportProgress(const std::string& player, int achievement, int progress) {
    const std::scoped_lock lock(mutex_);
    // RETURNING gives the row as it is after the upsert: with 40 stored, a report of 25 gives 40.
    Statement report = database().prepare(
        "INSERT INTO achievements VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET progress = max(progress, "
        "excluded.progress) "
        "RETURNING progress");
    for (report.with(enrol(player), achievement, progress); report.next();)
        progress = static_cast<int>(report.integer(0));
    return progress;
}

Standings SocialStore::standings(const std::string& player, const std::string& board) {
    const std::scoped_lock lock(mutex_);
    Standings standings;
    // A rank is one more than the number of rows ahead, and a tie goes to the lower player number.
    // If players 3, 5 and 2 have 90, 80 and 80, player 2 is second and player 5 third.
    Statement own = database().prepare(R"(
        SELECT player, score, 1 + (SELECT count(*) FROM scores AS other WHERE other.board = own.board
                                   AND other.score >= own.score AND (other.score > own.score OR other.player < own.player))
        FROM scores AS own JOIN players ON number = player WHERE board = ? AND id = ?)");
    // A player with no score on this board leaves `own` empty and still gets the top rows.
    if (own.with(board, player).next()) standings.own = standingIn(own, static_cast<int>(own.integer(2)), true);

    Statement top =
        database().prepare("SELECT player, score FROM scores WHERE board = ? ORDER BY score DESC, player LIMIT ?");
    top.with(board, kTopRows);
    for (int rank = 1; top.next(); ++rank) {
        // Both queries break ties alike, so an equal rank means the same player.
        standings.top.push_back(standingIn(top, rank, standings.own && standings.own->rank == rank));
    }
    return standings;
}

Database& SocialStore::database() {
    if (!database_) {
        // Handed to the member only after both steps succeed, so that if one throws, the next call
        // starts afresh.
        auto opened = std::make_unique<Database>(path_);
        opened->verify();
        opened->execute(kSchema);
        database_ = std::move(opened);
    }
    return *database_;
}

int SocialStore::enrol(const std::string& player) {
    // A known id keeps its number, so the select finds a row either way.
    database().prepare("INSERT OR IGNORE INTO players (id) VALUES (?)").run(player);
    Statement number = database().prepare("SELECT number FROM players WHERE id = ?");
    number.with(player).next();
    return static_cast<int>(number.integer(0));
}

}  // namespace crumple
