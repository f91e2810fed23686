#pragma once

#include "engine/audio/tone.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace crumple {

/// The sine of a number of whole turns.
inline float sineOf(float turns) {
    return std::sin(2 * kPi * turns);
}

/// The raw waves. Noise has a generator of its own: whether a sound is made must never change a replay.
class Oscillator {
public:
    Oscillator(Wave wave, float modulatorRatio, std::uint64_t seed)
        : wave_(wave), modulatorRatio_(modulatorRatio), random_(seed) {}

    void tune(float hertz) { step_ = std::min(hertz / kSampleRate, 0.45f); }

    float next(float modulationDepth) {
        phase_ = wrapped(phase_ + step_);
        switch (wave_) {
            case Wave::sine: return sineOf(modulationDepth == 0 ? phase_ : phase_ + modulationDepth * modulator());
            case Wave::triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Wave::square: return saw(phase_) - saw(wrapped(phase_ + 0.5f));
            case Wave::saw: return saw(phase_);
            case Wave::noise: return random_.real(-1, 1);
            case Wave::crackle:
                return tick_ = random_.real() < step_ ? random_.real(-1, 1) : tick_ * kTickDecay + kHiss;
        }
        return 0;
    }

private:
    static constexpr float kTickDecay = 0.85f;
    static constexpr float kHiss = 1e-9f;  ///< Keeps the gaps between ticks clear of slow subnormal numbers.

    static float wrapped(float phase) { return phase - static_cast<int>(phase); }

    float modulator() {
        modulatorPhase_ = wrapped(modulatorPhase_ + step_ * modulatorRatio_);
        return sineOf(modulatorPhase_) / (2 * kPi);
    }

    /// With its jump rounded off over two samples, or its upper harmonics would fold back out of tune.
    float saw(float phase) const {
        const float after = std::max(1 - phase / step_, 0.0f);
        const float before = std::max(1 - (1 - phase) / step_, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave wave_;
    float modulatorRatio_;
    Random random_;
    float step_ = 0;
    float phase_ = 0;
    float modulatorPhase_ = 0;
    float tick_ = 0;
};

}  // namespace crumple
