/*
 * Sets the time scale to 1 at the start, except in the intro, and picks the tint of body parts.
 */
#include "game/shared/file_setup.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

CRUMPLE_COMPONENT(FileSetup);

void FileSetup::describe(Schema<FileSetup>& schema) {
    schema.field("colorNormal", &FileSetup::colorNormal);
    schema.field("Intro", &FileSetup::Intro);
}

Color FileSetup::bodyColor(int character, bool farSide) const {
    constexpr Color kShaded = Color::fromBytes(210, 210, 210);
    // The flag serves as the index: 0 is the near side, 1 the far side.
    if (character == 0) return colorNormal[farSide];
    return farSide ? kShaded : kWhite;
}

void FileSetup::start() {
    if (!Intro) gameTime().setScaleAndStep(1);
}

}  // namespace crumple
