#pragma once

#include "engine/audio/mixer.h"

namespace crumple {

/// Somewhere for the mix to go.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    Mixer& mixer() { return mixer_; }
    /// Another frame of the game's real time has passed.
    virtual void advance(float /*seconds*/) {}

protected:
    explicit AudioOutput(Mixer::Unready unready) : mixer_(unready) {}

private:
    Mixer mixer_;
};

}  // namespace crumple
