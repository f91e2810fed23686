#pragma once

#include <array>

#include "engine/audio/samples.h"
#include "engine/base/math.h"

namespace crumple {

/// Turns the mix down just before it would clip, and slowly up again. It sees a peak coming by running one block late.
class Limiter {
public:
    static constexpr std::size_t kBlockSize = 64;
    static constexpr float kCeiling = 0.95f;
    /// Left in x and right in y.
    using Block = std::array<Vec2, kBlockSize>;

    /// Takes the next block and gives the one before it.
    std::array<PcmFrame, kBlockSize> process(const Block& next);

private:
    Block waiting_;
    float waitingAllows_ = 1;
    float gain_ = 1;
};

}  // namespace crumple
