#include "services/preferences/preference_file.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;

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

std::optional<Preference> toPreference(Statement::Cell cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<int>(*whole);
    if (const auto* real = std::get_if<double>(&cell)) return static_cast<float>(*real);
    if (auto* text = std::get_if<std::string>(&cell)) return std::move(*text);
    return std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& folder, Preferences& preferences, std::function<void(Trouble)> report)
    : path_(folder + "/preferences.db"),
      backupPath_(folder + "/preferences-backup.db"),
      preferences_(preferences),
      report_(std::move(report)) {
    try {
        open();
    } catch (const std::runtime_error& why) {
        // Writing now could replace progress that we only failed to read.
        database_.reset();
        reportUnsaved(why);
        if (preferences_.entries_.empty()) borrowBackup();
    }
    if (!preferences_.entries_.empty()) backUp();
}

PreferenceFile::~PreferenceFile() {
    commit();
    backUp();
}

void PreferenceFile::open() {
    const Found found = read(path_);
    if (found == Found::good) {
        for (auto& [key, entry] : preferences_.entries_) entry.saved = true;
    } else if (read(backupPath_) == Found::good && (found == Found::damaged || !preferences_.entries_.empty())) {
        report_(Trouble::restored);
    } else if (found == Found::damaged) {
        report_(Trouble::lost);
    }

    // With a log and no checkpoints of its own, a commit never makes a frame wait for the disk.
    database_.emplace(path_);
    database_->execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
    commit();
}

void PreferenceFile::borrowBackup() {
    try {
        read(backupPath_);
    } catch (const std::runtime_error& why) {
        logWarning("cannot read {}: {}", backupPath_, why.what());
    }
}

PreferenceFile::Found PreferenceFile::read(const std::string& path) {
    if (!fs::exists(path)) return Found::nothing;
    try {
        // SQLite would take an empty file for a new database.
        if (fs::file_size(path) == 0) throw StorageError("the file is empty", true);
        Database database(path);
        database.verify();
        if (!database.prepare("SELECT 1 FROM sqlite_schema WHERE name = 'preferences'").next()) return Found::nothing;
        for (Statement rows = database.prepare("SELECT key, value FROM preferences"); rows.next();) {
            if (auto value = toPreference(rows.cell(1))) preferences_.set(rows.text(0), std::move(*value));
        }
        return Found::good;
    } catch (const StorageError& error) {
        if (!error.damaged()) throw;
    }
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
    try {
        if (database_) database_->execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const StorageError& why) {
        reportUnsaved(why);
    }
}

void PreferenceFile::write(Database& database, bool everything) const {
    database.transaction([&] {
        database.execute(kCreateTable);
        Statement put = database.prepare("REPLACE INTO preferences VALUES (?, ?)");
        for (const auto& [key, entry] : preferences_.entries_) {
            if (everything || !entry.saved) std::visit([&](const auto& value) { put.run(key, value); }, entry.value);
        }
    });
}

void PreferenceFile::backUp() {
    if (!database_) return;
    try {
        const std::string draft = backupPath_ + ".new";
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
