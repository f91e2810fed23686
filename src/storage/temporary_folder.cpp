/*
 * Makes a folder with mkdtemp, which fills in the X's of path_ in place, and ignores errors when
 * removing it.
 */
#include "storage/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace crumple {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "crumple-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path_, leftBehind);
}

}  // namespace crumple
