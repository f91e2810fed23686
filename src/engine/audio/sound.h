#pragma once

#include <string>

#include "engine/content/value.h"

namespace crumple {

class Score;

/// A clip that can be played: a recipe ("ui/click") or a song ("music/stroll"). Cheap to copy; an empty one is silence.
class Sound {
public:
    Sound() = default;
    explicit Sound(const std::string& name);

    explicit operator bool() const { return score_ != nullptr; }
    bool operator==(const Sound&) const = default;

    float seconds() const;
    const Score& score() const;

private:
    friend Codec<Sound>;

    const Score* score_ = nullptr;
};

template <>
struct Codec<Sound> {
    static Sound read(const Value& value);
};

}  // namespace crumple
