#pragma once

#include "engine/audio/samples.h"

namespace crumple {

template <class T>
class Schema;

/// Repeats of a sound, each duller and quieter than the last.
struct Echo {
    static void describe(Schema<Echo>& schema);

    /// The seconds that it adds.
    float tail() const;
    void applyTo(Samples& samples) const;

    float delay = 0;
    float feedback = 0;
};

/// Adds `sound` from the sample `start` on, growing `mix` to hold it.
void addTo(Samples& mix, const Samples& sound, std::size_t start, float gain);
/// Scales to a peak of 1.
void normalise(Samples& samples);
/// Lays whatever rings on beyond `length` over the beginning, so that the end runs into it without a seam.
void foldIntoLoop(Samples& samples, std::size_t length);
/// Adds the reverberation of a hall. Halls of slightly different sizes on the two channels make it wide.
void reverberate(Samples& samples, float amount, float size);

/// Finishes a sound so that its loudest `window` seconds are at `decibels` of full scale, or as near as its peak
/// allows.
Pcm master(const Samples& left, const Samples& right, float decibels, float window);

}  // namespace crumple
