#pragma once

#include <memory>
#include <mutex>

#include "protocol/web_api.h"

namespace crumple {

class Database;

/// Leaderboards and achievement progress, in SQLite. Any thread may call it.
class SocialStore {
public:
    /// Without a folder it keeps them in memory.
    explicit SocialStore(const std::string& folder);
    ~SocialStore();

    void reportScore(const std::string& player, const std::string& board, float score);
    /// Returns the progress that now stands.
    int reportProgress(const std::string& player, int achievement, int progress);
    Standings standings(const std::string& player, const std::string& board);

private:
    /// Opened when first needed, so that starting a server never waits for the disk.
    Database& database();
    /// The number that the player goes by in public, given out in order of first report.
    int enrol(const std::string& player);

    std::string path_;
    std::mutex mutex_;
    std::unique_ptr<Database> database_;
};

}  // namespace crumple
