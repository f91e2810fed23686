/*
 * Finds the gain that the waiting block and the next one both allow, and ramps to it across the
 * waiting block, so the gain is already low enough when the next block's peak arrives.
 */
#include "engine/audio/limiter.h"

namespace crumple {
namespace {

constexpr float kRecoverySeconds = 0.15f;
constexpr float kRecoveryPerBlock = Limiter::kBlockSize / (kRecoverySeconds * kSampleRate);

}  // namespace

std::array<PcmFrame, Limiter::kBlockSize> Limiter::process(const Block& next) {
    // Starting at the ceiling means that quiet blocks allow a gain of exactly 1. A peak of 1.9
    // allows 0.5.
    float peak = kCeiling;
    for (const Vec2& frame : next) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    const float nextAllows = kCeiling / peak;
    const float endGain = std::min({blend(gain_, 1.0f, kRecoveryPerBlock), waitingAllows_, nextAllows});

    std::array<PcmFrame, kBlockSize> limited;
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        const Vec2 frame = waiting_[i] * blend(gain_, endGain, static_cast<float>(i) / kBlockSize);
        limited[i] = PcmFrame::from(frame.x, frame.y);
    }
    waiting_ = next;
    waitingAllows_ = nextAllows;
    gain_ = endGain;
    return limited;
}

}  // namespace crumple
