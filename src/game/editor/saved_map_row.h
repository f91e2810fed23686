#pragma once

#include "engine/scene/component.h"
#include "services/scene_save/saved_map_file.h"

namespace crumple {

class Image;
class Text;

/// One saved map in the list, with its buttons to play, edit and delete it.
class LoadPart final : public Component {
public:
    static void describe(Schema<LoadPart>& schema);

    void SetInfo(const SavedMapFile& map);

private:
    void ResetTexts();
    Routine OnClick() { return open(true); }
    Routine OnClickEdit() { return open(false); }
    Routine open(bool toPlay);
    void DeleteFileScene();

    Ref<Text> Title;
    Ref<Text> Line1, Line1_1;  ///< Each pair is a label and its value: last played, created, total time.
    Ref<Text> Line3, Line3_1;
    Ref<Text> Line4, Line4_1;
    Ref<Image> Screenshot;
    SavedMapFile sceneFile;
};

}  // namespace crumple
