/*
 * Opens, damages, blocks and reopens a preference database in a temporary folder to check what
 * survives from one run to the next. Each run is a Launch, whose end saves what is still
 * unwritten, and the tests reach its values through preferences(). The troubles a Launch collects
 * tell whether it started normally, took the backup, lost everything or could not write. Several
 * tests edit the files between runs, so the run before has to be over by then.
 */
#include "services/preferences/preference_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fmt/core.h>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <limits>

#include "services/preferences/preferences.h"
#include "storage/temporary_folder.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Trouble = PreferenceFile::Trouble;

/// One run of the game on a data folder.
struct Launch {
    // The callback holds this, so a Launch has to stay where it was built.
    explicit Launch(const std::string& folder) : file(folder, values, [this](Trouble t) { troubles.push_back(t); }) {}

    // The order matters: the file is built last and destroyed first, so the list and the values
    // exist whenever it reads them or reports a trouble.
    std::vector<Trouble> troubles;
    Preferences values;
    PreferenceFile file;
};

// Overwrites 200 bytes in place. Opening for both reading and writing keeps the other contents,
// where writing alone would empty the file; it also means that the file has to exist.
void scribbleOn(const std::string& path, std::streamoff from) {
    std::fstream(path, std::ios::in | std::ios::out).seekp(from) << std::string(200, '\xff');
}

TEST(PreferenceFile, KeepsEachTypeAcrossRuns) {
    const TemporaryFolder folder;
    {
        Launch first(folder.path());
        // Nothing commits here: the end of the scope has to bring these values to the second run.
        preferences().setInt("_date", -2147483647);
        preferences().setFloat("ratio", 1.78f);
        preferences().setFloat("whole", 4);
        preferences().setString("name'; --", "007");
        preferences().setString("empty", "");
    }
    Launch second(folder.path());
    EXPECT_THAT(second.troubles, IsEmpty());
    EXPECT_EQ(preferences().getInt("_date"), -2147483647);
    EXPECT_EQ(preferences().getFloat("ratio"), 1.78f);
    // The whole number 4 was stored as a float and has to stay one, so asking for an int gives the
    // fallback.
    EXPECT_EQ(preferences().getInt("whole", 9), 9);
    EXPECT_EQ(preferences().getString("name'; --"), "007");
    EXPECT_EQ(preferences().getString("empty", "fallback"), "");
    EXPECT_FALSE(preferences().has("absent"));
}

TEST(PreferenceFile, AKilledGameKeepsItsLastCommitAndNothingLater) {
    const TemporaryFolder folder;
    // The child dies by a signal that cannot be caught, so no destructor runs to save the later 0,
    // and it does not go on into the parent's checks.
    if (fork() == 0) {
        Launch doomed(folder.path());
        preferences().setInt("COIN", 100);
        doomed.file.commit();
        preferences().setInt("COIN", 0);
        raise(SIGKILL);
    }
    // Waits for the child's death, so that the next run does not open the files while the child
    // still uses them.
    wait(nullptr);
    Launch next(folder.path());
    EXPECT_THAT(next.troubles, IsEmpty());
    EXPECT_EQ(preferences().getInt("COIN"), 100);
}

TEST(PreferenceFile, ACheckpointMadeAwayMovesTheLogIntoTheFileWhileCommitsGoOn) {
    const TemporaryFolder folder;
    // Read as a file that never changes, which leaves the log unread.
    const auto coinsInTheFileItself = [&]() -> std::int64_t {
        try {
            Database database = Database::readOnly(folder.path() + "/preferences.db");
            Statement row = database.prepare("SELECT value FROM preferences WHERE key = 'COIN'");
            return row.next() ? row.integer(0) : -1;
        } catch (const StorageError&) {
            // Until a checkpoint the file itself may lack the table or the row; both count as -1,
            // which no test value equals.
            return -1;
        }
    };
    {
        Launch run(folder.path());
        preferences().setInt("COIN", 100);
        run.file.commit();
        // The commit of 100 is so far only in the log.
        EXPECT_EQ(coinsInTheFileItself(), -1);
        run.file.checkpointAway();
        preferences().setInt("COIN", 200);
        run.file.commit();
        run.file.finishCheckpointAway();
        // The second commit went in before the checkpoint began or after it.
        EXPECT_THAT(coinsInTheFileItself(), testing::AnyOf(100, 200));
        EXPECT_THAT(run.troubles, IsEmpty());
    }
    Launch next(folder.path());
    EXPECT_EQ(preferences().getInt("COIN"), 200);
}

TEST(PreferenceFile, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace) {
    // Bytes overwritten at the start, bytes overwritten from offset 4096, a file cut to 5000
    // bytes, and an empty one.
    const std::function<void(const std::string&)> damages[] = {
        [](const auto& path) { scribbleOn(path, 0); },
        [](const auto& path) { scribbleOn(path, 4096); },
        [](const auto& path) { fs::resize_file(path, 5000); },
        [](const auto& path) { fs::resize_file(path, 0); },
    };
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences.db";
    // The temporary Launch ends with this statement, so its value is saved and its files are
    // closed before the damage.
    Launch(folder.path()).values.setInt("COIN", 500);

    for (int round = 1; const auto& damage : damages) {
        SCOPED_TRACE(round);
        damage(path);
        {
            Launch next(folder.path());
            // Every round damages the file that the round before restored, so the backup has to
            // stay usable after each restoration.
            EXPECT_THAT(next.troubles, ElementsAre(Trouble::restored));
            EXPECT_EQ(preferences().getInt("COIN"), 500);
        }
        EXPECT_TRUE(fs::exists(path + ".damaged-" + std::to_string(round++)));
        EXPECT_THAT(Launch(folder.path()).troubles, IsEmpty());
    }

    // With both copies damaged there is nothing to restore: the run starts without the key, and
    // the backup is set aside under a number of its own, which starts at 1.
    scribbleOn(path, 0);
    scribbleOn(folder.path() + "/preferences-backup.db", 0);
    Launch last(folder.path());
    EXPECT_THAT(last.troubles, ElementsAre(Trouble::lost));
    EXPECT_FALSE(preferences().has("COIN"));
    EXPECT_TRUE(fs::exists(folder.path() + "/preferences-backup.db.damaged-1"));
}

TEST(PreferenceFile, AFileThatOpensButIsNotOursIsDamagedAndNeverReplacesTheBackup) {
    const auto madeWith = [](const char* sql) {
        return [sql](const std::string& path) { Database(path).execute(sql); };
    };
    // SQLite can open the first four, but they have other columns, a view or an index by the
    // table's name, or a table too many. The last two are no regular files at all.
    const std::function<void(const std::string&)> foreigners[] = {
        madeWith("CREATE TABLE preferences (name TEXT, number)"),
        madeWith("CREATE VIEW preferences AS SELECT 'COIN' AS key, 0 AS value"),
        madeWith("CREATE TABLE other (key, value); CREATE INDEX preferences ON other (key)"),
        madeWith("CREATE TABLE preferences (key TEXT PRIMARY KEY, value); CREATE TABLE other (key)"),
        [](const std::string& path) { fs::create_directory(path); },
        [](const std::string& path) { fs::create_symlink("/dev/null", path); },
    };
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences.db";
    Launch(folder.path()).values.setInt("COIN", 11111);

    for (int round = 1; const auto& foreigner : foreigners) {
        SCOPED_TRACE(round);
        // The path holds the database restored in the round before, in whose place the foreign one
        // has to be made.
        fs::remove_all(path);
        foreigner(path);
        {
            Launch next(folder.path());
            EXPECT_THAT(next.troubles, ElementsAre(Trouble::restored));
            EXPECT_EQ(preferences().getInt("COIN"), 11111);
        }
        // symlink_status looks at the entry itself, so a link that was set aside is found without
        // following it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged-" + std::to_string(round++))));
        Launch again(folder.path());
        EXPECT_THAT(again.troubles, IsEmpty());
        EXPECT_EQ(preferences().getInt("COIN"), 11111);
    }
}

TEST(PreferenceFile, ARunThatCannotWriteShowsTheNewestSaveAndChangesNothing) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences.db";
    const std::string backup = folder.path() + "/preferences-backup.db";
    // The older backup is put back after the second run, which leaves 11111 in the backup and
    // 12345 in the file. The value read then tells which of the two was used.
    Launch(folder.path()).values.setInt("COIN", 11111);
    fs::copy_file(backup, backup + ".old");
    Launch(folder.path()).values.setInt("COIN", 12345);
    fs::rename(backup + ".old", backup);

    // Where the log's companions cannot be made, as in a folder that is read-only or on a full disk.
    fs::create_directory(path + "-shm");
    // The second pass shows that the 1 set in the first was not kept anywhere.
    for (int run = 0; run < 2; ++run) {
        Launch next(folder.path());
        EXPECT_THAT(next.troubles, ElementsAre(Trouble::unsaved));
        EXPECT_EQ(preferences().getInt("COIN"), 12345);
        preferences().setInt("COIN", 1);
    }
    Database backupFile(backup);
    Statement backedUp = backupFile.prepare("SELECT value FROM preferences WHERE key = 'COIN'");
    ASSERT_TRUE(backedUp.next());
    EXPECT_EQ(backedUp.integer(0), 11111) << "the backup is left alone";
    // With the obstacle gone, the file has to open normally and still hold 12345.
    fs::remove(path + "-shm");
    EXPECT_EQ(Launch(folder.path()).values.getInt("COIN"), 12345);
}

TEST(PreferenceFile, AStoredValueOutsideItsKeysTypeReadsAsTheNearestOneOnceAndIsLogged) {
    struct Case {
        const char* key;
        const char* stored;
        // Carries the type as well as the value: 0 for some keys, 0.0f for TimeFlyingNumber, and a
        // string for _timer.
        Preference read;
    };
    // Values are brought to the nearest bound, not cut to 32 bits: 1099511627783 is 2^40 + 7,
    // whose low 32 bits would read as 7, but 2147483647 is expected. The lower bound depends on
    // the key, so Mapsown reads -2147483648 as 0.
    const Case cases[] = {
        {"COIN", "2147483648", 2147483647},
        {"COIN", "1099511627783", 2147483647},
        {"COIN", "9223372036854775807", 2147483647},
        {"COIN", "'5000'", 5000},
        {"COIN", "5000.4", 5000},
        {"COIN", "1e300", 2147483647},
        {"Mapsown", "-2147483648", 0},
        {"VaneBamboo", "-1", 0},
        {"FreeAdsNumber", "-1", 0},
        {"Sound", "7", 1},
        {"TimeFlyingNumber", "-3", 0.0f},
        {"TimeFlyingNumber", "1e300", std::numeric_limits<float>::max()},
        {"_timer", "5", std::string("5")},
        {"7BESTSCORE", "-20", 0},
        {"free", "1099511627783", 2147483647},
    };
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences.db";
    Launch(folder.path()).values.setInt("FIRSTTIME", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.key, c.stored));
        // The value goes in as an SQL literal, so '5000' is stored as text and 5000.4 as a real
        // number. The run before the loop has made the table.
        Database(path).execute(fmt::format("REPLACE INTO preferences VALUES ('{}', {})", c.key, c.stored).c_str());
        testing::internal::CaptureStderr();
        {
            Launch next(folder.path());
            EXPECT_THAT(next.troubles, IsEmpty());
            ASSERT_TRUE(preferences().find(c.key));
            EXPECT_EQ(*preferences().find(c.key), c.read);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(c.key));
        testing::internal::CaptureStderr();
        // The second run reads the same value without a message, so the correction must have
        // outlasted the first.
        EXPECT_EQ(*Launch(folder.path()).values.find(c.key), c.read);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty()) << "said once";
    }
}

TEST(PreferenceFile, WhatAFailedWriteLeftIsClearedAtTheNextStart) {
    const TemporaryFolder folder;
    std::ofstream(folder.path() + "/preferences-backup.db.new") << "half";
    Launch(folder.path()).values.setInt("COIN", 1);
    EXPECT_FALSE(fs::exists(folder.path() + "/preferences-backup.db.new"));
}

TEST(PreferenceFile, FailedWritesAreReportedOnceAndMadeUpForLater) {
    const TemporaryFolder folder;
    {
        Launch run(folder.path());
        Database intruder(folder.path() + "/preferences.db");
        // While this transaction is open, neither commit of the run can write. Two failures make
        // one report, and the value in memory still moves on to 2.
        intruder.transaction([&] {
            for (int coins : {1, 2}) {
                preferences().setInt("COIN", coins);
                run.file.commit();
            }
        });
        EXPECT_THAT(run.troubles, ElementsAre(Trouble::unsaved));
        EXPECT_EQ(preferences().getInt("COIN"), 2);
    }
    // The end of the run came after the intruder's transaction, so the 2 that could not be
    // committed was written then.
    EXPECT_EQ(Launch(folder.path()).values.getInt("COIN"), 2);
    EXPECT_THAT(Launch(folder.path() + "/missing").troubles, ElementsAre(Trouble::unsaved));
}

}  // namespace
}  // namespace crumple
