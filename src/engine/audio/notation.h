#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

namespace crumple {

/// A note's name ("C5", "F#3", "Bb2") in semitones above A4, the note at which every recipe is written.
std::optional<int> parseNote(std::string_view name);
float frequencyRatio(float semitones);
constexpr float kFrequencyOfA4 = 440;

/// A chord by its symbol: "C", "F#m", "G7", "Bbmaj7".
struct Chord {
    int root = 0;                ///< Semitones above A, in any octave.
    std::vector<int> intervals;  ///< From the root: itself, the third, the fifth and perhaps a seventh.
};

template <>
struct Codec<Chord> {
    static Chord read(const Value& value);
};

/// One word of a pattern with the holds ("-") after it.
struct Step {
    enum class Kind { note, chordTone, chord };

    Kind kind = Kind::note;
    int value = 0;  ///< A note's semitones above A4, or a chord tone's place among its intervals.
    float volume = 1;
    float start = 0;  ///< In bars, as is the length.
    float length = 0;
};

/// A line of music. "|" parts its bars, and the words of a bar share it equally.
struct Pattern {
    std::vector<Step> steps;
    int bars = 0;
};

template <>
struct Codec<Pattern> {
    static Pattern read(const Value& value);
};

}  // namespace crumple
