/*
 * Takes a script line apart from either end. `text_` holds what has not been read yet, and `rest`
 * empties it, so the methods built on that put back what they leave. Running out of words throws,
 * and `end` throws if some remain.
 */
#include "drive/words.h"

#include <fmt/core.h>

#include <utility>

#include "drive/test_player.h"
#include "engine/base/parse.h"

namespace crumple {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr float kMostSeconds = 1e6f;

}  // namespace

Words::Words(std::string_view line) {
    std::size_t comment = line.find('#');
    // A '#' inside a word is part of it: "a#b # note" keeps "a#b".
    while (comment != line.npos && comment > 0 && kSpaces.find(line[comment - 1]) == kSpaces.npos) {
        comment = line.find('#', comment + 1);
    }
    text_ = trimmed(line.substr(0, comment));
}

std::string_view Words::next() {
    const std::string_view all = rest();
    const std::string_view word = all.substr(0, all.find_first_of(kSpaces));
    text_ = trimmed(all.substr(word.size()));
    return word;
}

std::string_view Words::rest() {
    if (empty()) throw PlayError("something is missing");
    return std::exchange(text_, {});
}

float Words::seconds() {
    return number(kMostSeconds, "a number of seconds");
}

float Words::fraction() {
    return number(1, "a fraction of the screen, from 0 to 1");
}

float Words::number(float most, std::string_view wanted) {
    const std::string_view word = next();
    // -1 stands for text that is no number, as negative values are refused anyway.
    const float value = parseNumber<float>(word).value_or(-1);
    if (value < 0 || value > most) throw PlayError(fmt::format("'{}' is not {}", word, wanted));
    return value;
}

Words Words::takeLast() {
    const std::string_view all = rest();
    const std::size_t start = all.find_last_of(kSpaces) + 1;
    text_ = trimmed(all.substr(0, start));
    return Words(all.substr(start));
}

int Words::takeIndex() {
    // Tried on a copy, so that a last word that is no index, or that stands alone, stays in place
    // to be read as the action.
    Words before = *this;
    const int index = parseNumber<int>(before.takeLast().rest()).value_or(-1);
    if (index < 0 || before.empty()) return 0;
    *this = before;
    return index;
}

void Words::end() const {
    if (!empty()) throw PlayError(fmt::format("'{}' is one thing too many", text_));
}

}  // namespace crumple
