#pragma once

#include <string>
#include <vector>

#include "engine/content/value.h"

namespace crumple {

/// Marks a piece of content as being read while what it uses is read, to catch one that reaches itself again: with no
/// conditions in content, it would be read forever.
class UseChain {
public:
    /// Fails at `where`, naming the content as `shown`, if the content at `path` is being read already. Paths name
    /// files and entries in them, so that kinds of content never mistake each other.
    UseChain(std::string path, const Value& where, std::string_view shown);
    UseChain(const UseChain&) = delete;
    UseChain& operator=(const UseChain&) = delete;
    ~UseChain();

private:
    static thread_local std::vector<std::string> paths_;
};

}  // namespace crumple
