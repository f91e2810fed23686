/*
 * Keeps a list of check functions that `ContentCheck` objects fill as they are constructed, and
 * runs them all into one `Findings`.
 */
#include "engine/content/check.h"

#include <algorithm>

#include "engine/content/node.h"

namespace crumple {
namespace {

// A static inside a function exists from its first use, so checks at namespace scope can register
// in whatever order their files are initialised.
std::vector<void (*)(Findings&)>& checks() {
    static std::vector<void (*)(Findings&)> all;
    return all;
}

}  // namespace

void Findings::attempt(const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& error) {
        // A broken template fails once for everything that uses it.
        if (std::ranges::find(problems_, error.what()) == problems_.end()) problems_.emplace_back(error.what());
    }
}

ContentCheck::ContentCheck(void (*check)(Findings&)) {
    checks().push_back(check);
}

std::vector<std::string> checkContent() {
    Findings findings;
    // The outer `attempt` keeps a `ContentError` that escapes one check from stopping the rest.
    for (const auto check : checks()) findings.attempt([&] { check(findings); });
    return findings.problems();
}

}  // namespace crumple
