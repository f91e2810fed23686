/*
 * Parses notes, chords and patterns from text. `takePitchClass` consumes the front of a name, and
 * what it leaves is read as an octave by `parseNote` or as a quality by the chord reader, so it
 * has to run before either. The pattern reader cuts its text into bars and words, gets a step for
 * a sounding word from `readStep`, and fills in the start and length itself.
 */
#include "engine/audio/notation.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/base/parse.h"

namespace crumple {
namespace {

constexpr float kSoftHit = 0.45f;

/// Takes a letter and its sharp or flat off the front of `name`. Octaves are counted from C, so C to G lie below A.
std::optional<int> takePitchClass(std::string_view& name) {
    constexpr int kFromA[] = {0, 2, -9, -7, -5, -4, -2};
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    const int accidental = name.substr(1).starts_with('#') ? 1 : name.substr(1).starts_with('b') ? -1 : 0;
    const int semitones = kFromA[name[0] - 'A'] + accidental;
    name.remove_prefix(accidental == 0 ? 1 : 2);
    return semitones;
}

Step readStep(const std::string& word, const Value& source) {
    // Chord tones count from 0, so "7" and "8" give the places 3 and 4, which lie past a triad's
    // three intervals; whatever sounds the step has to allow for that.
    static const std::map<std::string, Step> kSigns = {
        {"x", {}},
        {"o", {.volume = kSoftHit}},
        {"c", {Step::Kind::chord}},
        {"1", {Step::Kind::chordTone, 0}},
        {"3", {Step::Kind::chordTone, 1}},
        {"5", {Step::Kind::chordTone, 2}},
        {"7", {Step::Kind::chordTone, 3}},
        {"8", {Step::Kind::chordTone, 4}},
    };
    if (const auto sign = kSigns.find(word); sign != kSigns.end()) return sign->second;
    const std::optional<int> note = parseNote(word);
    if (!note) source.fail(fmt::format("'{}' is not a note", word));
    return {.value = *note};
}

}  // namespace

std::optional<int> parseNote(std::string_view name) {
    const std::optional<int> pitchClass = takePitchClass(name);
    // A single digit is accepted, so "C10" is no note.
    const std::optional<int> octave = name.size() == 1 ? parseNumber<int>(name) : std::nullopt;
    if (!pitchClass || !octave) return std::nullopt;
    // "C5" is -9 + 12 = 3, and "Bb2" is 1 - 24 = -23.
    return *pitchClass + 12 * (*octave - 4);
}

float frequencyRatio(float semitones) {
    return std::exp2(semitones / 12);
}

Chord Codec<Chord>::read(const Value& value) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},        {"sus4", {0, 5, 7}},   {"dim", {0, 3, 6}},
        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},
    };
    const std::string symbol = value.text();
    std::string_view rest = symbol;
    const std::optional<int> root = takePitchClass(rest);
    // "F#" leaves an empty quality, which is the major triad, and "F#m" leaves "m". `rest` looks
    // into `symbol`, which must outlive it.
    const auto quality = kQualities.find(rest);
    if (!root || quality == kQualities.end()) value.fail(fmt::format("'{}' is not a chord", symbol));
    return {*root, quality->second};
}

Pattern Codec<Pattern>::read(const Value& value) {
    Pattern pattern;
    // Kept from bar to bar, so a "-" that opens a bar lengthens the last note of the bar before.
    // After a rest, or at the very start, "-" is silence. It is true only once a step has been
    // added, so `steps.back()` exists below.
    bool sounding = false;
    std::istringstream bars(value.text());
    for (std::string bar; std::getline(bars, bar, '|'); ++pattern.bars) {
        std::istringstream text(bar);
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (words.empty()) value.fail("a bar is empty; write '.' for a rest");
        // In "A4 - . x | o" the first bar's share is 0.25: A4 starts at 0 and lasts 0.5, x starts
        // at 0.75 and lasts 0.25, and o starts at 1 and lasts 1.
        const float share = 1.0f / words.size();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] != "-") sounding = words[i] != ".";
            if (!sounding) continue;
            if (words[i] != "-") pattern.steps.emplace_back(readStep(words[i], value)).start = pattern.bars + i * share;
            pattern.steps.back().length += share;
        }
    }
    if (pattern.bars == 0) value.fail("a pattern needs a bar");
    return pattern;
}

}  // namespace crumple
