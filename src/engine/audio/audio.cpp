/*
 * Holds at most one sound output and hands out its mixer; once a frame it passes the sources'
 * volumes to that mixer and then lets the output advance.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/recording.h"
#include "engine/audio/sound_card.h"
#include "engine/scene/world.h"

namespace crumple {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openSoundCard() {
    // The old output is destroyed before another is opened, so the two never coexist.
    output_.reset();
    output_ = SoundCard::open();
}

const Recording& Audio::record() {
    output_ = std::make_unique<Recording>();
    return static_cast<const Recording&>(*output_);
}

Mixer* Audio::mixer() {
    return output_ ? &output_->mixer() : nullptr;
}

void Audio::update() {
    if (!output_) return;
    world().roster<AudioSource>().forEach([](AudioSource& source) { source.sendVolume(); });
    output_->advance(gameTime().realDelta());
}

}  // namespace crumple
