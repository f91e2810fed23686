#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace crumple {

/// The music player. It lasts the whole run, so a song plays on across scenes until somebody stops it.
class Music final : public Component {
public:
    static void describe(Schema<Music>& schema);

    static inline Ref<Music> instance;
    static Music& THIS() { return *instance; }

    /// Loops `music[index]` from its beginning.
    void play(int index);
    /// Loops whatever it last played from its beginning.
    void replay();

    Ref<AudioSource> musicAudioSource;
    /// The three styles are 0, 1 and 2 on the home screen, and 0, 4 and 6 in the decorator.
    std::vector<Sound> music;

private:
    void onCreated() override;
    void start() override;
};

}  // namespace crumple
