#pragma once

#include <functional>
#include <string>
#include <vector>

namespace crumple {

/// What a check of the content has found wrong, each with its file and line.
class Findings {
public:
    /// Runs `load`, noting a `ContentError` instead of stopping at it.
    void attempt(const std::function<void()>& load);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

/// A module that owns a kind of content defines one of these at namespace scope to have all of that kind checked.
class ContentCheck {
public:
    explicit ContentCheck(void (*check)(Findings&));
};

/// Loads everything in the current content folder and returns what is wrong with it.
std::vector<std::string> checkContent();

}  // namespace crumple
