#include "app/frame_pacer.h"

#include <thread>

#include "engine/scene/game_time.h"

namespace crumple {
namespace {

constexpr auto kFrame = duration_cast<FramePacer::Clock::duration>(std::chrono::duration<float>(GameTime::kFrame));
/// Beyond this the game slows down rather than jump ahead of the player.
constexpr int kMostFramesAtOnce = 6;

}  // namespace

int FramePacer::wait() {
    std::this_thread::sleep_until(due_);
    const std::int64_t frames = 1 + (Clock::now() - due_) / kFrame;
    due_ += frames * kFrame;
    return static_cast<int>(std::min<std::int64_t>(frames, kMostFramesAtOnce));
}

}  // namespace crumple
