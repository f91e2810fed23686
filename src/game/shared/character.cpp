/*
 * Counts the characters by their census, reads the chosen one from the preferences and holds the
 * content to the limit of a match.
 */
#include "game/shared/character.h"

#include <fmt/core.h>

#include "engine/content/check.h"
#include "protocol/match_rules.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

void checkCharacterCount(Findings& findings) {
    findings.attempt([] {
        if (characterCount() > kMostCharacters) {
            // The limit is also the index of the first character too many, which exists because
            // the count is above it.
            listed(kCharacterCensus)[kMostCharacters].fail(
                fmt::format("a match can tell at most {} characters apart", kMostCharacters));
        }
    });
}

const ContentCheck kCheck(checkCharacterCount);

}  // namespace

int characterCount() {
    return countOf(kCharacterCensus);
}

int selectedCharacter() {
    const int stored = preferences().getInt(kCharacterKey);
    return stored >= 0 && stored < characterCount() ? stored : 0;
}

}  // namespace crumple
