/*
 * Keeps the paths being read on this thread as a stack, on which a repeated path means a cycle.
 */
#include "engine/content/use_chain.h"

#include <fmt/core.h>

#include <algorithm>

namespace crumple {

thread_local std::vector<std::string> UseChain::paths_;

UseChain::UseChain(std::string path, const Value& where, std::string_view shown) {
    // Checked before the push, since a constructor that throws gets no destructor call to pop its
    // path.
    if (std::ranges::count(paths_, path) > 0) where.fail(fmt::format("{} uses itself", shown));
    paths_.push_back(std::move(path));
}

UseChain::~UseChain() {
    paths_.pop_back();
}

}  // namespace crumple
