/*
 * Renders a tone for one note. The envelope comes first, since its levels fix the number of
 * samples and scale the modulation depth; the oscillator, the filters and the vowels follow, and
 * only then are the levels applied. Pitch and filter settings are held between control steps,
 * while the envelope is interpolated. Reading refuses frequencies, fades and vowels that the
 * arithmetic could not take, so rendering does not check them again.
 */
#include "engine/audio/tone.h"

#include <bit>

#include "engine/audio/effects.h"
#include "engine/audio/filter.h"
#include "engine/audio/notation.h"
#include "engine/audio/oscillator.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

/// Pitch, filters and envelope are worked out once in this many samples.
constexpr std::size_t kControlStep = 16;
constexpr float kShortestFade = 0.0005f;
constexpr float kWobbleSmoothing = 0.04f;
/// What a decay leaves of the level after `decay` seconds.
constexpr float kDecayedLevel = 0.01f;
/// In turns of the tremolo's sine: it starts at its loudest.
constexpr float kTremoloStart = 0.25f;

constexpr std::string_view kVowels = "aeioum";
constexpr int kFormants = 3;
// One row for each letter of kVowels, in the same order, since speak() finds the row by the
// letter's index.
constexpr float kFormantHertz[][kFormants] = {{800, 1200, 2600}, {520, 1850, 2550}, {300, 2250, 3000},
                                              {500, 850, 2500},  {330, 720, 2400},  {240, 1000, 2200}};
constexpr float kFormantLevels[kFormants] = {1, 0.8f, 0.4f};
constexpr float kFormantResonance[kFormants] = {5, 8, 11};

/// The two neighbours among evenly spaced points, and how far `progress` lies between them.
struct Between {
    // Needs at least one point. Among 3 points, progress 0.75 gives place 1.5: from 1, to 2, share
    // 0.5. At progress 1 both are the last point and the share is 0.
    Between(std::size_t points, float progress) {
        const float place = clamp01(progress) * (points - 1);
        from = static_cast<std::size_t>(place);
        to = std::min(from + 1, points - 1);
        share = place - from;
    }

    std::size_t from;
    std::size_t to;
    float share;
};

Samples oscillate(const Tone& tone, Note note, const Samples& levels) {
    // Seeded from the note itself, so that rendering it again gives the same samples.
    const auto seed = std::bit_cast<std::uint32_t>(tone.duration(note) + note.semitones);
    Oscillator oscillator(tone.wave, tone.fm[0], seed);
    Random unsteadiness(seed + 1);
    float drift = 0;
    Samples samples(levels.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) {
            drift += unsteadiness.real(-0.5f, 0.5f) - drift * kWobbleSmoothing;
            const float vibrato = tone.vibrato[1] * sineOf(tone.vibrato[0] * i / kSampleRate);
            // Summed in semitones before the ratio is taken, so that the bend is the same interval
            // at any pitch.
            const float bend = frequencyRatio(note.semitones + vibrato + drift * tone.wobble);
            oscillator.tune(tone.pitch.at(static_cast<float>(i) / samples.size()) * bend);
        }
        samples[i] = oscillator.next(tone.fm[1] * levels[i]);
    }
    return samples;
}

Samples envelope(const Tone& tone, Note note) {
    const auto levelAt = [&](std::size_t sample) {
        const float time = static_cast<float>(sample) / kSampleRate;
        const float rise = clamp01(time / tone.attack);
        // Begins to drop when the note is no longer held and reaches 0 at its end, as duration()
        // is the held time plus the release.
        const float fall = clamp01((tone.duration(note) - time) / tone.release);
        // With sustain 0.5, the level is 1 after the attack and 0.5 + 0.5 * 0.01 = 0.505 after
        // `decay` more seconds. Without a decay it stays at 1 and the sustain has no effect.
        const float left =
            tone.decay > 0 ? std::pow(kDecayedLevel, std::max(time - tone.attack, 0.0f) / tone.decay) : 1;
        const float flutter = 1 - tone.tremolo[1] * (1 - sineOf(tone.tremolo[0] * time + kTremoloStart)) / 2;
        return rise * fall * blend(tone.sustain, 1.0f, left) * flutter;
    };
    Samples levels(samplesIn(tone.duration(note)));
    for (std::size_t start = 0; start < levels.size(); start += kControlStep) {
        const std::size_t end = std::min(start + kControlStep, levels.size());
        const float from = levelAt(start);
        // The last stretch may be shorter than a control step, so the slope uses its real length.
        const float slope = (levelAt(end) - from) / (end - start);
        for (std::size_t i = start; i < end; ++i) levels[i] = from + slope * (i - start);
    }
    return levels;
}

/// The cutoff follows the note, so that a transposed noise moves too.
void filter(Samples& samples, const Sweep& cutoff, float Filter::Bands::*band, float resonance, Note note) {
    if (!cutoff) return;
    const float ratio = frequencyRatio(note.semitones);
    Filter sieve;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) sieve.tune(cutoff.at(static_cast<float>(i) / samples.size()) * ratio, resonance);
        samples[i] = sieve.process(samples[i]).*band;
    }
}

// Runs the formants side by side on the same input and sums their bands. Halfway through "ai" the
// first one lies at 550 hertz, between 800 and 300, before the throat scales it.
void speak(Samples& samples, std::string_view vowels, float throat) {
    Filter formants[kFormants];
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) {
            const Between place(vowels.size(), static_cast<float>(i) / samples.size());
            const float* from = kFormantHertz[kVowels.find(vowels[place.from])];
            const float* to = kFormantHertz[kVowels.find(vowels[place.to])];
            for (int f = 0; f < kFormants; ++f) {
                formants[f].tune(blend(from[f], to[f], place.share) * throat, kFormantResonance[f]);
            }
        }
        float spoken = 0;
        for (int f = 0; f < kFormants; ++f) spoken += formants[f].process(samples[i]).band * kFormantLevels[f];
        samples[i] = spoken;
    }
}

}  // namespace

// Glides by ratio, so evenly in pitch: halfway from 220 to 880 is 440. This needs frequencies
// above 0, which the codec enforces.
float Sweep::at(float progress) const {
    const Between place(hertz.size(), progress);
    return hertz[place.from] * std::pow(hertz[place.to] / hertz[place.from], place.share);
}

Sweep Codec<Sweep>::read(const Value& value) {
    Sweep sweep;
    for (const Value& point : value.isText() ? std::vector{value} : value.items()) {
        const std::optional<int> note = parseNote(point.text());
        sweep.hertz.push_back(note ? kFrequencyOfA4 * frequencyRatio(*note) : point.as<float>());
        if (sweep.hertz.back() <= 0) point.fail("a frequency must be above 0");
    }
    // An empty list is refused, as an empty sweep means no filter at all.
    if (!sweep) value.fail("expected a frequency");
    return sweep;
}

void Tone::describe(Schema<Tone>& schema) {
    // This also keeps envelope() from dividing by an attack or release of 0.
    const auto noClick = [](float seconds) { return seconds < kShortestFade ? "is so short that it would click" : ""; };
    schema.field("wave", &Tone::wave).required();
    schema.field("pitch", &Tone::pitch);
    schema.field("vibrato", &Tone::vibrato);
    schema.field("wobble", &Tone::wobble);
    schema.field("fm", &Tone::fm);
    schema.field("lowpass", &Tone::lowpass);
    schema.field("highpass", &Tone::highpass);
    schema.field("bandpass", &Tone::bandpass);
    schema.field("resonance", &Tone::resonance).positive();
    schema.field("vowels", &Tone::vowels).check([](const std::string& letters) {
        return letters.find_first_not_of(kVowels) == letters.npos ? "" : fmt::format("may only hold '{}'", kVowels);
    });
    schema.field("throat", &Tone::throat).positive();
    schema.field("drive", &Tone::drive);
    schema.field("length", &Tone::length).check([](std::optional<float> seconds) {
        return seconds.value_or(1) > 0 ? "" : "must be above 0";
    });
    schema.field("attack", &Tone::attack).check(noClick);
    schema.field("decay", &Tone::decay);
    schema.field("sustain", &Tone::sustain);
    schema.field("release", &Tone::release).check(noClick);
    schema.field("tremolo", &Tone::tremolo);
}

Samples Tone::render(Note note) const {
    const Samples levels = envelope(*this, note);
    Samples samples = oscillate(*this, note, levels);
    filter(samples, lowpass, &Filter::Bands::low, resonance, note);
    filter(samples, highpass, &Filter::Bands::high, resonance, note);
    filter(samples, bandpass, &Filter::Bands::band, resonance, note);
    if (!vowels.empty()) speak(samples, vowels, throat);
    // Applied after the filters, so that their ringing fades with the note too.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= levels[i];
    // Brought to a peak of 1 first, so that the drive saturates equally however much the filters
    // took away.
    normalise(samples);
    if (drive > 0) {
        for (float& sample : samples) sample = std::tanh(sample * drive);
        // The curve lowers the peak: at a drive of 1 it is about 0.76.
        normalise(samples);
    }
    return samples;
}

}  // namespace crumple
