#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace crumple {

/// Puts time back to normal when its scene or ragdoll starts, and holds the first character's two body colours.
class FileSetup final : public Component {
public:
    static void describe(Schema<FileSetup>& schema);

    /// The tint of a character's body part; parts on the far side are drawn darker.
    Color bodyColor(int character, bool farSide) const;

private:
    void start() override;

    std::array<Color, 2> colorNormal;
    bool Intro = false;  ///< Part of the home screen's intro, which keeps its own time.
};

}  // namespace crumple
