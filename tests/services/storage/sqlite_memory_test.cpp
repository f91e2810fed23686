#include "storage/sqlite_memory.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/database.h"
#include "storage/temporary_folder.h"

namespace crumple {
namespace {

/// Twenty keys, each with a text of its own length that changes from round to round, as a game's saves do.
void commitRound(Database& database, int round) {
    database.transaction([&] {
        Statement& put = database.kept("REPLACE INTO entries VALUES (?, ?)");
        for (int key = 0; key < 20; ++key) {
            const std::string value(key * 13 % 300, static_cast<char>('a' + (round + key) % 26));
            put.run("key" + std::to_string(key), value);
        }
    });
}

TEST(SqliteMemory, CommitsAgainInTheMemoryOfThoseBeforeAndKeepsLargeValuesWhole) {
    const TemporaryFolder folder;
    Database database(folder.path() + "/store.db");
    database.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
    database.execute("CREATE TABLE entries (key TEXT PRIMARY KEY, value)");
    ASSERT_GT(sqliteMemory::use().carvedBytes, 0u) << "SQLite does not use the memory set aside for it";

    for (int round = 0; round < 3; ++round) commitRound(database, round);
    const sqliteMemory::Use settled = sqliteMemory::use();
    for (int round = 3; round < 40; ++round) commitRound(database, round);
    EXPECT_EQ(sqliteMemory::use(), settled);

    // Past the largest block, and grown piece by piece, which moves what it holds to ever larger blocks.
    std::string large, joined;
    for (int i = 0; i < 100000; ++i) large += static_cast<char>('a' + i * 7 % 26);
    database.kept("REPLACE INTO entries VALUES (?, ?)").run(std::string("large"), large);
    Statement read = database.prepare("SELECT value FROM entries WHERE key = 'large'");
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.text(0), large);
    for (Statement rows = database.prepare("SELECT value FROM entries ORDER BY key"); rows.next();) {
        joined += rows.text(0);
    }
    Statement concatenated =
        database.prepare("SELECT group_concat(value, '') FROM (SELECT value FROM entries ORDER BY key)");
    ASSERT_TRUE(concatenated.next());
    EXPECT_EQ(concatenated.text(0), joined);
}

}  // namespace
}  // namespace crumple
