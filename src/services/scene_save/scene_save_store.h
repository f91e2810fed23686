#pragma once

#include "engine/scene/component.h"
#include "services/scene_save/saved_map_file.h"

namespace crumple {

/// Marks a copy of a template as part of what its scene saves.
class SavedObject final : public Component {
public:
    static void describe(Schema<SavedObject>& schema);

    /// The vector that "Class.field" names on this object, if it is one of those that are saved.
    Vec2* find(const std::string& field) const;

    std::vector<std::string> fields;
};

/// Saves and restores the marked objects of the scene that it is in. Saving is over when the call returns.
class SceneSaveStore final : public Component {
public:
    /// Loads the map's scene, which then restores itself from the map.
    static void open(const SavedMapFile& map);

    const std::string& saveName() const { return map.name; }
    /// Tells the map's file from every other, even from one of the same name made after it was deleted. Empty until
    /// there is a file.
    std::string identity() const;
    /// The name of another map gives way to a free one.
    void setSaveName(const std::string& name);
    [[nodiscard]] bool save();
    /// Whether saving now would change the map: a piece has been made, moved, turned, resized or deleted since it was
    /// last saved or opened.
    bool hasUnsavedChanges() const;
    /// Replaces the marked objects with those that were last saved or opened.
    void restore();

private:
    void onCreated() override;
    void onDestroyed() override;
    void countTime();
    /// The marked objects, as a save would write them.
    std::vector<SavedMapFile::Piece> currentPieces() const;

    SavedMapFile map;
    std::string nameOnDisk;  ///< Empty until there is a file.
    double countedUpTo = 0;
};

}  // namespace crumple
