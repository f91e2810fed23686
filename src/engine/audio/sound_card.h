#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace crumple {

/// The machine's speakers, which draw on the mixer from a thread of their own.
class SoundCard final : public AudioOutput {
public:
    /// Null, after a warning, on a machine without one.
    static std::unique_ptr<SoundCard> open();
    ~SoundCard() override;

private:
    SoundCard();
};

}  // namespace crumple
