#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace crumple {

constexpr int kSampleRate = 44100;

/// One channel of sound while it is being made, at a full scale of 1.
using Samples = std::vector<float>;

/// One instant of finished sound, as a sound card and a WAV file take it.
struct PcmFrame {
    static constexpr float kFullScale = 32767;

    std::int16_t left = 0;
    std::int16_t right = 0;

    static PcmFrame from(float left, float right) {
        return {static_cast<std::int16_t>(left * kFullScale), static_cast<std::int16_t>(right * kFullScale)};
    }
    bool operator==(const PcmFrame&) const = default;
};
using Pcm = std::vector<PcmFrame>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

}  // namespace crumple
