/*
 * Plays one looping song at a time through the audio source on its own object, which onCreated
 * looks up once the object has claimed the run-long place.
 */
#include "game/shell/music_player.h"

#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "services/preferences/preferences.h"

namespace crumple {

CRUMPLE_COMPONENT(Music);

void Music::describe(Schema<Music>& schema) {
    // Seven, because the highest style index is 6.
    schema.field("music", &Music::music).atLeast(7);
}

void Music::onCreated() {
    if (claimForRun(instance, *this)) musicAudioSource = object().get<AudioSource>();
}

void Music::start() {
    // The preference serves as the volume itself: 0 is silence, and 1 is the default.
    musicAudioSource->volume = static_cast<float>(preferences().getInt("Music", 1));
}

void Music::play(int index) {
    musicAudioSource->clip = music.at(index);
    replay();
}

void Music::replay() {
    musicAudioSource->stop();
    musicAudioSource->loop = true;
    musicAudioSource->play();
}

}  // namespace crumple
