#include "engine/audio/recording.h"

namespace crumple {

void Recording::advance(float seconds) {
    const std::size_t before = frames_.size();
    seconds_ += seconds;
    frames_.resize(samplesIn(seconds_));
    mixer().mix(std::span(frames_).subspan(before));
}

std::string encodeWav(const Pcm& frames) {
    constexpr std::size_t kHeaderAfterSize = 36;
    constexpr std::size_t kFormatSize = 16;
    constexpr int kIntegerSamples = 1;
    constexpr int kChannels = 2;
    constexpr int kBitsPerSample = 16;

    std::string bytes;
    const auto put = [&](std::size_t number, int width) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> 8 * i);
    };
    const std::size_t dataSize = frames.size() * sizeof(PcmFrame);
    bytes += "RIFF";
    put(kHeaderAfterSize + dataSize, 4);
    bytes += "WAVEfmt ";
    put(kFormatSize, 4);
    put(kIntegerSamples, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * sizeof(PcmFrame), 4);
    put(sizeof(PcmFrame), 2);
    put(kBitsPerSample, 2);
    bytes += "data";
    put(dataSize, 4);
    for (const PcmFrame frame : frames) {
        put(frame.left, 2);
        put(frame.right, 2);
    }
    return bytes;
}

}  // namespace crumple
