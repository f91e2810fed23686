#include "services/preferences/preference_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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
    explicit Launch(const std::string& folder) : file(folder, values, [this](Trouble t) { troubles.push_back(t); }) {}

    std::vector<Trouble> troubles;
    Preferences values;
    PreferenceFile file;
};

void scribbleOn(const std::string& path, std::streamoff from) {
    std::fstream(path, std::ios::in | std::ios::out).seekp(from) << std::string(200, '\xff');
}

TEST(PreferenceFile, KeepsEachTypeAcrossRuns) {
    const TemporaryFolder folder;
    {
        Launch first(folder.path());
        preferences().setInt("COIN", -2147483647);
        preferences().setFloat("ratio", 1.78f);
        preferences().setFloat("whole", 4);
        preferences().setString("name'; --", "007");
        preferences().setString("empty", "");
    }
    Launch second(folder.path());
    EXPECT_THAT(second.troubles, IsEmpty());
    EXPECT_EQ(preferences().getInt("COIN"), -2147483647);
    EXPECT_EQ(preferences().getFloat("ratio"), 1.78f);
    EXPECT_EQ(preferences().getInt("whole", 9), 9);
    EXPECT_EQ(preferences().getString("name'; --"), "007");
    EXPECT_EQ(preferences().getString("empty", "fallback"), "");
    EXPECT_FALSE(preferences().has("absent"));
}

TEST(PreferenceFile, AKilledGameKeepsItsLastCommitAndNothingLater) {
    const TemporaryFolder folder;
    if (fork() == 0) {
        Launch doomed(folder.path());
        preferences().setInt("COIN", 100);
        doomed.file.commit();
        preferences().setInt("COIN", 0);
        raise(SIGKILL);
    }
    wait(nullptr);
    Launch next(folder.path());
    EXPECT_THAT(next.troubles, IsEmpty());
    EXPECT_EQ(preferences().getInt("COIN"), 100);
}

TEST(PreferenceFile, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace) {
    const std::function<void(const std::string&)> damages[] = {
        [](const auto& path) { scribbleOn(path, 0); },
        [](const auto& path) { scribbleOn(path, 4096); },
        [](const auto& path) { fs::resize_file(path, 5000); },
        [](const auto& path) { fs::resize_file(path, 0); },
    };
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences.db";
    Launch(folder.path()).values.setInt("COIN", 500);

    for (int round = 1; const auto& damage : damages) {
        SCOPED_TRACE(round);
        damage(path);
        {
            Launch next(folder.path());
            EXPECT_THAT(next.troubles, ElementsAre(Trouble::restored));
            EXPECT_EQ(preferences().getInt("COIN"), 500);
        }
        EXPECT_TRUE(fs::exists(path + ".damaged-" + std::to_string(round++)));
        EXPECT_THAT(Launch(folder.path()).troubles, IsEmpty());
    }

    scribbleOn(path, 0);
    scribbleOn(folder.path() + "/preferences-backup.db", 0);
    Launch last(folder.path());
    EXPECT_THAT(last.troubles, ElementsAre(Trouble::lost));
    EXPECT_FALSE(preferences().has("COIN"));
    EXPECT_TRUE(fs::exists(folder.path() + "/preferences-backup.db.damaged-1"));
}

TEST(PreferenceFile, ARunThatCannotOpenTheFilePlaysFromTheBackupAndLeavesItAlone) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/preferences.db";
    Launch(folder.path()).values.setInt("COIN", 500);
    fs::remove(path);
    fs::create_directory(path);
    for (int run = 0; run < 2; ++run) {
        Launch next(folder.path());
        EXPECT_THAT(next.troubles, ElementsAre(Trouble::unsaved));
        EXPECT_EQ(preferences().getInt("COIN"), 500);
        preferences().setInt("COIN", 1);
    }
}

TEST(PreferenceFile, FailedWritesAreReportedOnceAndMadeUpForLater) {
    const TemporaryFolder folder;
    {
        Launch run(folder.path());
        Database intruder(folder.path() + "/preferences.db");
        intruder.transaction([&] {
            for (int coins : {1, 2}) {
                preferences().setInt("COIN", coins);
                run.file.commit();
            }
        });
        EXPECT_THAT(run.troubles, ElementsAre(Trouble::unsaved));
        EXPECT_EQ(preferences().getInt("COIN"), 2);
    }
    EXPECT_EQ(Launch(folder.path()).values.getInt("COIN"), 2);
    EXPECT_THAT(Launch(folder.path() + "/missing").troubles, ElementsAre(Trouble::unsaved));
}

}  // namespace
}  // namespace crumple
