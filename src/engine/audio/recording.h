#pragma once

#include "engine/audio/audio_output.h"

namespace crumple {

/// An output that keeps the mix, made on the game's own clock: the same play gives the same samples at any speed.
class Recording final : public AudioOutput {
public:
    Recording() : AudioOutput(Mixer::Unready::wait) {}

    void advance(float seconds) override;
    const Pcm& frames() const { return frames_; }

private:
    Pcm frames_;
    double seconds_ = 0;
};

}  // namespace crumple
