#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace crumple {

/// Plays one clip, and any number of one-shots over it, while it is running. It keeps time by the game's real-time
/// clock and never asks the device, so the game behaves alike with and without sound.
class AudioSource final : public Component {
public:
    static void describe(Schema<AudioSource>& schema);

    /// Starts `clip` from its beginning, looping if `loop` is set. One-shots sound on.
    void play();
    void playOneShot(Sound sound);
    /// Cuts the clip and every one-shot.
    void stop();
    /// The clip or a one-shot is sounding, at whatever volume.
    bool isPlaying() const;

    Sound clip;
    bool loop = false;
    float volume = 1;

private:
    friend class Audio;

    /// Voices that the mixer treats as one group.
    struct Playback {
        void start(Sound sound, bool loop, float volume);
        void stop();

        double endsAt = 0;
    };

    void onEnabled() override;
    void onDisabled() override;
    void onBackground(bool away) override;

    float audibleVolume() const { return away_ ? 0 : volume; }
    void sendVolume();

    Playback clipPlayback_;
    Playback oneShots_;
    Roster<AudioSource>::Seat seat_;
    bool away_ = false;
};

}  // namespace crumple
