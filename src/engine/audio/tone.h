#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/audio/samples.h"
#include "engine/content/value.h"

namespace crumple {

template <class T>
class Schema;

/// A frequency that glides through evenly spaced points, each in hertz or a note's name.
struct Sweep {
    std::vector<float> hertz;

    explicit operator bool() const { return !hertz.empty(); }
    float at(float progress) const;
};

template <>
struct Codec<Sweep> {
    static Sweep read(const Value& value);
};

/// How a recipe is asked to sound.
struct Note {
    float semitones = 0;
    float seconds = 0;  ///< How long it is held.

    auto operator<=>(const Note&) const = default;
};

/// Crackle is a rain of random ticks, `pitch` of them in a second.
enum class Wave { sine, triangle, square, saw, noise, crackle };

constexpr auto enumNames(Wave) {
    return std::array{"sine", "triangle", "square", "saw", "noise", "crackle"};
}

/// The synthesiser's one voice: an oscillator, through filters, under an envelope. Times are in seconds.
struct Tone {
    static void describe(Schema<Tone>& schema);

    float duration(Note note) const { return heldFor(note) + release; }
    /// A tone with a decay and no sustain is struck, and rings out however short the note.
    float heldFor(Note note) const { return length.value_or(decay > 0 && sustain == 0 ? decay : note.seconds); }
    /// Peaks at 1, whatever the filters take away.
    Samples render(Note note) const;

    Wave wave = Wave::sine;
    Sweep pitch{{440}};
    std::array<float, 2> vibrato{};  ///< Rate and semitones.
    float wobble = 0;                ///< Semitones of random unsteadiness.
    std::array<float, 2> fm{};       ///< A sine's modulator: its ratio, and its depth, which follows the envelope.

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;
    std::string vowels;  ///< Letters of "aeioum" that a mouth glides through.
    float throat = 1;    ///< Scales the vowels' formants: under 1 for a big creature, over 1 for a small one.
    float drive = 0;     ///< Saturation.

    std::optional<float> length;
    float attack = 0.002f;
    float decay = 0;  ///< To fall 40 dB towards the sustain level; 0 for never.
    float sustain = 0;
    float release = 0.015f;
    std::array<float, 2> tremolo{};  ///< Rate and depth.
};

}  // namespace crumple
