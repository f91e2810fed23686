/*
 * Turns the build's CRUMPLE_SOURCE_FOLDER macro into the constant that findContentFolder reads.
 */
#include "storage/folders.h"

namespace crumple {

const char* const kSourceFolder = CRUMPLE_SOURCE_FOLDER;

}  // namespace crumple
