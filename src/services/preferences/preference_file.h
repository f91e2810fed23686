#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "storage/database.h"

namespace crumple {

class Preferences;

/// Makes the preferences last, in a data folder. No trouble with the disk stops the game: it is logged and reported.
class PreferenceFile {
public:
    enum class Trouble {
        restored,  ///< The file was damaged or gone, and the backup took its place.
        lost,      ///< The file was damaged and there was no good backup, so the game starts anew.
        unsaved,   ///< Changes are not reaching the disk.
    };

    /// Fills `preferences` from the folder.
    PreferenceFile(const std::string& folder, Preferences& preferences, std::function<void(Trouble)> report);
    /// Commits, and renews the backup.
    ~PreferenceFile();

    /// Saves every change, all together or not at all. What could not be saved is tried again the next time.
    void commit();
    /// Moves the commits from the log into the file proper. That waits for the disk, so pick a quiet moment.
    void checkpoint();
    /// Moves what it can of the log into the file on a thread of its own, through a connection of its own, so that
    /// nobody waits for the disk: commits go on meanwhile, and what they add waits for the next checkpoint. One runs
    /// at a time; a trouble it meets is reported by a later call.
    void checkpointAway();
    /// Waits for the checkpoint made away, if one is running, and reports its trouble.
    void finishCheckpointAway();

private:
    enum class Found { nothing, good, damaged };

    void open();
    /// Also for a run that cannot open the file: it then plays on from the backup, and changes neither.
    Found borrowBackup();
    /// A file that opens but is not the game's is damaged, like one that does not open. Each value reads as the
    /// nearest that its key may hold; those that had to change are logged, and kept for `open` to write.
    Found read(const std::string& path);
    std::string draftPath() const { return backupPath_ + ".new"; }
    void write(Database& database, bool everything) const;
    void backUp();
    void reportUnsaved(const std::exception& why);

    std::string path_;
    std::string backupPath_;
    Preferences& preferences_;
    std::function<void(Trouble)> report_;
    std::optional<Database> database_;
    std::vector<std::string> corrected_;
    bool failing_ = false;
    /// What the checkpoint made away met, if anything.
    std::future<std::optional<StorageError>> checkpointing_;
};

}  // namespace crumple
