/*
 * Shapes whole buffers of samples and turns a finished pair of channels into PCM. An echo runs
 * `feedBack` once over a lengthened sound; a hall runs it once per wall over copies without bass,
 * then blurs the sum with `diffuse`. `master` belongs last, since it derives one gain from the
 * peak and loudness of what it is given.
 */
#include "engine/audio/effects.h"

#include "engine/audio/filter.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

constexpr float kInaudible = 0.01f;
constexpr float kHighestPeak = 0.85f;
/// Ears and small speakers make little of what lies below this, so it hardly counts as loudness.
constexpr float kBassHertz = 110;
/// Keeps a dying feedback loop clear of slow subnormal numbers.
constexpr float kHiss = 1e-12f;

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Adds to each sample a softened share of the result `delay` samples earlier.
void feedBack(Samples& samples, std::size_t delay, float feedback) {
    float softened = 0;
    // This reads samples that it has already changed, so echoes are echoed in turn and grow duller
    // each time round.
    for (std::size_t i = delay; i < samples.size(); ++i) {
        softened = blend(softened, samples[i - delay], 0.55f) + kHiss;
        samples[i] += softened * feedback;
    }
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
void diffuse(Samples& samples, std::size_t delay) {
    constexpr float kShare = 0.6f;
    // A ring of the last `delay` values, where a slot is read just before it is overwritten.
    // `delay` is a divisor and must be at least 1.
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed * kShare + kHiss;
        samples[i] = delayed - line[i % delay] * kShare;
    }
}

// Slides a window along the squared signal, adding the newest value and dropping the one that
// leaves, and returns the greatest mean. A sound shorter than the window is still divided by the
// whole window, so it counts as quieter.
float loudestPower(const Samples& samples, std::size_t window) {
    Filter ear;
    ear.tune(kBassHertz, 0.6f);
    Samples power(samples.size());
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float heard = ear.process(samples[i] + kHiss).high;
        sum += power[i] = heard * heard;
        if (i >= window) sum -= power[i - window];
        most = std::max(most, sum);
    }
    return static_cast<float>(most / window);
}

}  // namespace

void Echo::describe(Schema<Echo>& schema) {
    schema.field("delay", &Echo::delay).required().positive();
    schema.field("feedback", &Echo::feedback).required().check([](float share) {
        return share > 0 && share < 1 ? "" : "must lie between 0 and 1";
    });
}

float Echo::tail() const {
    // With a delay of 0.3 s and a feedback of 0.5, ln 0.01 / ln 0.5 is 6.6, so 7 repeats are kept
    // and the tail is 2.1 s.
    return delay > 0 ? delay * std::ceil(std::log(kInaudible) / std::log(feedback)) : 0;
}

void Echo::applyTo(Samples& samples) const {
    if (delay == 0) return;
    const std::size_t added = samplesIn(tail());
    samples.resize(samples.size() + added);
    feedBack(samples, samplesIn(delay), feedback);
    // The ramp ends at 0 on the last sample, so the cut makes no click, and being no longer than
    // `added` it stays clear of the original sound.
    const std::size_t fade = std::min(added, samplesIn(delay));
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void addTo(Samples& mix, const Samples& sound, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void normalise(Samples& samples) {
    const float peak = peakOf(samples);
    if (peak == 0) return;
    for (float& sample : samples) sample /= peak;
}

void foldIntoLoop(Samples& samples, std::size_t length) {
    // With a length of 100, sample 250 lands on 50. `length` must not be 0; a sound shorter than
    // it is padded with silence.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void reverberate(Samples& samples, float amount, float size) {
    constexpr float kWalls[] = {0.0311f, 0.0367f, 0.0419f, 0.0473f};
    constexpr float kDiffusers[] = {0.0113f, 0.0041f};
    constexpr float kReflected = 0.8f;
    constexpr float kTail = 2;
    // The tail needs its room before `bright` is copied, because `feedBack` never lengthens a
    // buffer.
    samples.resize(samples.size() + samplesIn(kTail));
    // Bass would only turn to mud in it.
    Samples bright = samples;
    Filter filter;
    filter.tune(2 * kBassHertz, 0.7f);
    for (float& sample : bright) sample = filter.process(sample + kHiss).high;

    Samples hall;
    for (const float wall : kWalls) {
        Samples reflections = bright;
        feedBack(reflections, samplesIn(wall * size), kReflected);
        addTo(hall, reflections, samplesIn(wall * size), 1.0f / std::size(kWalls));
    }
    for (const float diffuser : kDiffusers) diffuse(hall, samplesIn(diffuser * size));
    addTo(samples, hall, 0, amount);
}

Pcm master(const Samples& left, const Samples& right, float decibels, float window) {
    Pcm pcm(left.size());
    const float peak = std::max(peakOf(left), peakOf(right));
    if (peak == 0) return pcm;
    const float power = (loudestPower(left, samplesIn(window)) + loudestPower(right, samplesIn(window))) / 2;
    // At -17 dB the target is 0.141. An RMS of 0.2 asks for a gain of 0.71; an RMS of 0.1 asks for
    // 1.41, which a peak of 1 holds down to 0.85.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / std::sqrt(power), kHighestPeak / peak);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = PcmFrame::from(left[i] * gain, right[i] * gain);
    return pcm;
}

}  // namespace crumple
