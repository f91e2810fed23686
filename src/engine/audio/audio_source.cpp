/*
 * Turns play and stop calls into two groups of mixer voices, keyed by the addresses of
 * `clipPlayback_` and `oneShots_`. Beside the mixer's voices it keeps end times on the real-time
 * clock, and `isPlaying` reads just those, so it needs no mixer. An enabled source sits in the
 * world's roster, through which `Audio::update` has it send its volume.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

CRUMPLE_COMPONENT(AudioSource);

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip);
    schema.field("loop", &AudioSource::loop);
    schema.field("volume", &AudioSource::volume);
    schema.action("play", &AudioSource::play);
    schema.action("stop", &AudioSource::stop);
}

void AudioSource::play() {
    // The mixer ignores a sound that the same group has just started, unless that voice is
    // stopped, so without this a quick restart would be lost.
    clipPlayback_.stop();
    if (running()) clipPlayback_.start(clip, loop, audibleVolume());
}

void AudioSource::playOneShot(Sound sound) {
    if (running()) oneShots_.start(sound, /*loop=*/false, audibleVolume());
}

void AudioSource::stop() {
    clipPlayback_.stop();
    oneShots_.stop();
}

bool AudioSource::isPlaying() const {
    return gameTime().now(Pace::real) < std::max(clipPlayback_.endsAt, oneShots_.endsAt);
}

void AudioSource::onEnabled() {
    world().roster<AudioSource>().join(*this, seat_);
}

void AudioSource::onDisabled() {
    stop();
    seat_.leave();
    away_ = false;
}

void AudioSource::onBackground(bool away) {
    away_ = away;
    // No frame need follow.
    sendVolume();
}

void AudioSource::sendVolume() {
    Mixer* mixer = audio().mixer();
    if (!mixer) return;
    mixer->setVolume(&clipPlayback_, audibleVolume());
    mixer->setVolume(&oneShots_, audibleVolume());
}

void AudioSource::Playback::start(Sound sound, bool loop, float volume) {
    if (!sound) return;
    const double seconds = loop ? std::numeric_limits<double>::infinity() : sound.seconds();
    // One-shots overlap, so the latest end wins: a 2 s sound started at 10 and a 0.5 s one at 11
    // leave `endsAt` at 12.
    endsAt = std::max(endsAt, gameTime().now(Pace::real) + seconds);
    if (Mixer* mixer = audio().mixer()) mixer->start(this, sound.score(), loop, volume);
}

void AudioSource::Playback::stop() {
    endsAt = 0;
    if (Mixer* mixer = audio().mixer()) mixer->stop(this);
}

}  // namespace crumple
