#include "services/preferences/preference_file.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "services/preferences/preference_keys.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;

std::string describe(const Statement::Cell& stored) {
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                return std::string("no value");
            } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return fmt::format("'{}'", value);
            } else {
                return fmt::format("{}", value);
            }
        },
        stored);
}

std::string describe(const Preference& value) {
    return std::visit([](const auto& read) { return describe(Statement::Cell(read)); }, value);
}

// The value has no declared type, so that each row keeps its own.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

/// Renames a database and its companions, so that someone may still try to rescue it.
void setAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    logWarning("{} is damaged, and has been set aside as {}", path, aside);
}

/// What the table is made with; a file whose `preferences` is anything else is not ours.
constexpr std::string_view kTableAsMade = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value)";

/// The file as it is, if only for reading: the folder may refuse to take the log's companions.
Database openToRead(const std::string& path) {
    try {
        Database database(path);
        database.verify();
        return database;
    } catch (const StorageError& error) {
        if (error.damaged()) throw;
    }
    Database database = Database::readOnly(path);
    database.verify();
    return database;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& folder, Preferences& preferences, std::function<void(Trouble)> report)
    : path_(folder + "/preferences.db"),
      backupPath_(folder + "/preferences-backup.db"),
      preferences_(preferences),
      report_(std::move(report)) {
    // What a write that failed halfway left behind.
    std::error_code gone;
    fs::remove(draftPath(), gone);
    open();
    if (database_ && !preferences_.entries_.empty()) backUp();
}

PreferenceFile::~PreferenceFile() {
    finishCheckpointAway();
    commit();
    backUp();
}

void PreferenceFile::open() {
    Found found = Found::nothing;
    try {
        found = read(path_);
    } catch (const std::runtime_error& why) {
        // Writing now could replace progress that we only failed to read.
        reportUnsaved(why);
        if (preferences_.entries_.empty()) borrowBackup();
        return;
    }
    if (found == Found::good) {
        for (auto& [key, entry] : preferences_.entries_) entry.saved = true;
    } else if (const Found backup = borrowBackup(); backup == Found::good) {
        report_(Trouble::restored);
    } else if (found == Found::damaged || backup == Found::damaged) {
        report_(Trouble::lost);
    }
    // Those that were read as the nearest valid values are written so.
    for (const std::string& key : std::exchange(corrected_, {})) {
        if (const auto entry = preferences_.entries_.find(key); entry != preferences_.entries_.end()) {
            entry->second.saved = false;
        }
    }

    try {
        // With a log and no checkpoints of its own, a commit never makes a frame wait for the disk.
        database_.emplace(path_);
        database_->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
        // A folder that can be read but not written says so now, rather than at the first change.
        database_->transaction([&] { database_->execute(kCreateTable); });
    } catch (const std::runtime_error& why) {
        database_.reset();
        reportUnsaved(why);
        return;
    }
    commit();
}

PreferenceFile::Found PreferenceFile::borrowBackup() {
    try {
        return read(backupPath_);
    } catch (const std::runtime_error& why) {
        logWarning("cannot read {}: {}", backupPath_, why.what());
        return Found::nothing;
    }
}

PreferenceFile::Found PreferenceFile::read(const std::string& path) {
    std::error_code absent;
    if (!fs::exists(fs::symlink_status(path, absent))) return Found::nothing;
    try {
        // SQLite would take an empty file for a new database, and a device for an empty one.
        if (!fs::is_regular_file(path)) throw StorageError("it is not a file", true);
        if (fs::file_size(path) == 0) throw StorageError("the file is empty", true);
        Database database = openToRead(path);
        Statement schema = database.prepare("SELECT name, sql FROM sqlite_schema");
        bool ours = false, others = false;
        while (schema.next()) {
            const std::string name = schema.text(0);
            if (name.starts_with("sqlite_")) continue;  // SQLite's own, such as the key's index
            (name == "preferences" && schema.text(1) == kTableAsMade ? ours : others) = true;
        }
        if (others) throw StorageError("it holds what the game never wrote", true);
        if (!ours) return Found::nothing;

        std::map<std::string, Preference, std::less<>> values;
        for (Statement rows = database.prepare("SELECT key, value FROM preferences"); rows.next();) {
            const std::string key = rows.text(0);
            const Statement::Cell stored = rows.cell(1);
            const auto value = nearestValid(key, stored);
            if (value && std::visit([&](const auto& read) { return Statement::Cell(read) == stored; }, *value)) {
                values.emplace(key, *value);
                continue;
            }
            logWarning("{}: {} holds {}, which reads as {}", path, key, describe(stored),
                       value ? describe(*value) : "nothing");
            if (value) values.emplace(key, *value);
            corrected_.push_back(key);
        }
        // A table that the game made is never empty, so an emptied one cannot stand in for the backup.
        if (values.empty()) return Found::nothing;
        for (auto& [key, value] : values) preferences_.set(key, std::move(value));
        return Found::good;
    } catch (const StorageError& error) {
        if (!error.damaged()) throw;
        logWarning("{}: {}", path, error.what());
    }
    corrected_.clear();
    preferences_.entries_.clear();
    setAside(path);
    return Found::damaged;
}

void PreferenceFile::commit() {
    preferences_.flushWanted_ = false;
    auto& entries = preferences_.entries_;
    if (!database_ || std::ranges::all_of(entries, [](const auto& entry) { return entry.second.saved; })) return;
    try {
        write(*database_, /*everything=*/false);
        for (auto& [key, entry] : entries) entry.saved = true;
        failing_ = false;
    } catch (const StorageError& why) {
        reportUnsaved(why);
    }
}

void PreferenceFile::checkpoint() {
    // Two checkpoints at once would fail one of them.
    finishCheckpointAway();
    try {
        if (database_) database_->execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const StorageError& why) {
        reportUnsaved(why);
    }
}

void PreferenceFile::checkpointAway() {
    using namespace std::chrono_literals;
    if (!database_) return;
    if (checkpointing_.valid()) {
        if (checkpointing_.wait_for(0s) != std::future_status::ready) return;
        finishCheckpointAway();
    }
    checkpointing_ = std::async(std::launch::async, [path = path_]() -> std::optional<StorageError> {
        try {
            // A passive checkpoint never holds up a commit of the game's thread, as a truncating one would.
            Database(path).execute("PRAGMA wal_checkpoint(PASSIVE)");
            return std::nullopt;
        } catch (const StorageError& why) {
            return why;
        }
    });
}

void PreferenceFile::finishCheckpointAway() {
    if (!checkpointing_.valid()) return;
    if (const std::optional<StorageError> trouble = checkpointing_.get()) reportUnsaved(*trouble);
}

void PreferenceFile::write(Database& database, bool everything) const {
    database.transaction([&] {
        database.kept(kCreateTable).run();
        Statement& put = database.kept("REPLACE INTO preferences VALUES (?, ?)");
        for (const auto& [key, entry] : preferences_.entries_) {
            if (everything || !entry.saved) std::visit([&](const auto& value) { put.run(key, value); }, entry.value);
        }
    });
}

void PreferenceFile::backUp() {
    if (!database_) return;
    try {
        const std::string draft = draftPath();
        fs::remove(draft);
        {
            Database copy(draft);
            copy.execute("PRAGMA journal_mode = MEMORY");
            write(copy, /*everything=*/true);
        }
        fs::rename(draft, backupPath_);
    } catch (const std::runtime_error& why) {
        logWarning("cannot write {}: {}", backupPath_, why.what());
    }
}

void PreferenceFile::reportUnsaved(const std::exception& why) {
    if (std::exchange(failing_, true)) return;
    logWarning("cannot save to {}: {}", path_, why.what());
    report_(Trouble::unsaved);
}

}  // namespace crumple
