#pragma once

#include "engine/audio/samples.h"

namespace crumple {

/// Sound as content describes it: an effect's recipe or a song. It never changes once read, so any thread may
/// synthesise it.
class Score {
public:
    virtual ~Score() = default;

    /// Known without synthesising anything.
    virtual float seconds() const = 0;
    /// Whether its end runs into its beginning, rather than both being silent.
    virtual bool isLoop() const = 0;
    virtual Pcm synthesise() const = 0;
};

}  // namespace crumple
