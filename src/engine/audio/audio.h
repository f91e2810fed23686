#pragma once

#include <memory>

#include "engine/base/current.h"

namespace crumple {

class AudioOutput;
class Mixer;
class Recording;

/// The engine's sound. It starts with no output, and then sources keep their time but nothing is synthesised or mixed.
/// An output hears the sounds that start after it is opened.
class Audio : public Current<Audio> {
public:
    Audio();
    ~Audio();

    /// Plays through the speakers, or goes on silently on a machine without any.
    void openSoundCard();
    /// Sends the mix to a recording instead, which lasts until another output is opened.
    const Recording& record();

    /// Null without an output.
    Mixer* mixer();
    /// Once a frame, after everything that can start a sound.
    void update();

private:
    std::unique_ptr<AudioOutput> output_;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace crumple
