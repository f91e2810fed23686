/*
 * Resolves a name to a score, which a Sound points to but does not own. Names under "music/" are
 * songs and others are recipes.
 */
#include "engine/audio/sound.h"

#include "engine/audio/song.h"
#include "engine/base/ensure.h"

namespace crumple {

// Wrapped as a content value, so that names in code resolve as those in content do.
Sound::Sound(const std::string& name)
    : Sound(Value(Node{.kind = Node::Kind::text, .file = "sounds", .text = name}).as<Sound>()) {}

float Sound::seconds() const {
    return score_ ? score_->seconds() : 0;
}

const Score& Sound::score() const {
    ensure(score_ != nullptr, "an empty sound was used");
    return *score_;
}

Sound Codec<Sound>::read(const Value& value) {
    Sound sound;
    if (value.text().starts_with(Song::kPrefix)) {
        sound.score_ = &Song::named(value);
    } else {
        sound.score_ = &Recipe::named(value);
    }
    return sound;
}

}  // namespace crumple
