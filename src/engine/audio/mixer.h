#pragma once

#include <future>
#include <map>
#include <mutex>
#include <span>

#include "engine/audio/limiter.h"

namespace crumple {

class Score;

/// Adds up whatever is sounding. The game's thread starts and stops voices, and any one thread may call `mix`.
/// A sound is synthesised on a thread of its own when it is first started, and kept.
class Mixer {
public:
    /// Voices that are stopped and turned up or down together; any address that their owner holds.
    using Group = const void*;
    /// What `mix` does about a voice whose sound is still being synthesised.
    enum class Unready { startLate, wait };

    explicit Mixer(Unready unready);

    void start(Group group, const Score& score, bool loop, float volume);
    /// Fades out, too quickly to hear as a fade.
    void stop(Group group);
    void setVolume(Group group, float volume);

    void mix(std::span<PcmFrame> output);

private:
    struct Voice {
        Group group;
        const Score* score;
        std::shared_future<Pcm> pcm;
        bool loop;
        float volume;
        float fade;           ///< Rises to 1, and falls to 0 once stopped.
        float gain = volume;  ///< Glides after the volume.
        std::size_t played = 0;
        bool stopped = false;

        /// False once it is over.
        bool addTo(Limiter::Block& block);
    };

    const std::shared_future<Pcm>& synthesised(const Score& score);
    void makeRoomFor(const Score& score);
    void mixBlock();

    Unready unready_;
    std::map<const Score*, std::shared_future<Pcm>> synthesised_;

    std::mutex mutex_;
    std::vector<Voice> voices_;  ///< Oldest first.

    Limiter limiter_;
    std::array<PcmFrame, Limiter::kBlockSize> block_;
    std::size_t blockUsed_ = Limiter::kBlockSize;
};

}  // namespace crumple
