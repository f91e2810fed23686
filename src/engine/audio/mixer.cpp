/*
 * Sums the sounding voices in fixed blocks, passes them through the limiter and deals them out
 * frame by frame, keeping what is left of a block for the next call. The game's thread edits
 * `voices_` and the mixing thread plays and removes them, both under `mutex_`; `synthesised_` is
 * used by `start` alone and needs no lock. Scores are keyed by address and read by the
 * synthesising thread, so they must stay in place while the mixer lives.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/score.h"

namespace crumple {
namespace {

constexpr int kMostVoices = 32;
constexpr int kMostOfOneSound = 4;
/// A sound started again this soon would only be heard as the first one, louder.
constexpr float kSameMoment = 0.025f;
constexpr float kFadePerSample = 1 / (0.012f * kSampleRate);
constexpr float kGlidePerSample = 1 / (0.004f * kSampleRate);

}  // namespace

Mixer::Mixer(Unready unready) : unready_(unready) {
    voices_.reserve(2 * kMostVoices);
}

void Mixer::start(Group group, const Score& score, bool loop, float volume) {
    // Done before the lock is taken, so launching a thread does not hold up the mixing.
    const std::shared_future<Pcm>& pcm = synthesised(score);
    const std::scoped_lock lock(mutex_);
    const auto justStarted = [&](const Voice& voice) {
        return voice.group == group && voice.score == &score && !voice.stopped && voice.played < samplesIn(kSameMoment);
    };
    if (std::ranges::any_of(voices_, justStarted)) return;
    makeRoomFor(score);
    // A loop has no silent beginning of its own.
    voices_.push_back({group, &score, pcm, loop, volume, /*fade=*/score.isLoop() ? 0.0f : 1.0f});
}

void Mixer::stop(Group group) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) voice.stopped |= voice.group == group;
}

void Mixer::setVolume(Group group, float volume) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.group != group || voice.stopped) continue;
        voice.volume = volume;
        // A voice not yet heard takes the volume at once, or it would begin at the old level and
        // glide.
        if (voice.played == 0) voice.gain = volume;
    }
}

void Mixer::mix(std::span<PcmFrame> output) {
    for (PcmFrame& frame : output) {
        if (blockUsed_ == block_.size()) mixBlock();
        frame = block_[blockUsed_++];
    }
}

const std::shared_future<Pcm>& Mixer::synthesised(const Score& score) {
    std::shared_future<Pcm>& pcm = synthesised_[&score];
    if (!pcm.valid()) pcm = std::async(std::launch::async, &Score::synthesise, &score);
    return pcm;
}

/// The oldest one-shots give way.
void Mixer::makeRoomFor(const Score& score) {
    // Both counts include the voice about to be added. With four alike already sounding, the
    // newest three bring `alike` to 4, and the oldest makes it 5 and is stopped. Loops neither
    // count nor give way.
    int all = 1;
    int alike = 1;
    for (auto voice = voices_.rbegin(); voice != voices_.rend(); ++voice) {
        if (voice->stopped || voice->loop) continue;
        voice->stopped = (voice->score == &score && ++alike > kMostOfOneSound) || ++all > kMostVoices;
    }
}

void Mixer::mixBlock() {
    Limiter::Block sum;
    {
        const std::scoped_lock lock(mutex_);
        std::erase_if(voices_, [&](Voice& voice) {
            if (voice.played > 0) return !voice.addTo(sum);
            // Stopped before its first frame, a voice is dropped unheard. One that is not ready
            // stays for a later block, unless `unready_` says to wait; then `addTo` blocks on the
            // future with the mutex held.
            if (voice.stopped) return true;
            const bool ready = voice.pcm.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            return (ready || unready_ == Unready::wait) && !voice.addTo(sum);
        });
    }
    block_ = limiter_.process(sum);
    blockUsed_ = 0;
}

bool Mixer::Voice::addTo(Limiter::Block& block) {
    const Pcm& frames = pcm.get();
    if (frames.empty()) return false;
    for (Vec2& sum : block) {
        if (!loop && played == frames.size()) return false;
        const PcmFrame frame = frames[played++ % frames.size()];
        fade = clamp01(fade + (stopped ? -kFadePerSample : kFadePerSample));
        // The last step snaps, because the glide alone would only creep towards the volume.
        gain = std::abs(gain - volume) < 1e-5f ? volume : blend(gain, volume, kGlidePerSample);
        sum += Vec2(frame.left, frame.right) * (gain * fade / PcmFrame::kFullScale);
    }
    return fade > 0;
}

}  // namespace crumple
