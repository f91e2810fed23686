#pragma once

#include <string>

namespace crumple {

/// Claims a folder against other programs for as long as it lives. The claim also ends if the program is killed.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Someone else was there first.
    bool refused() const { return refused_; }

private:
    int descriptor_;
    bool refused_;
};

}  // namespace crumple
