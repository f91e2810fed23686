/*
 * Records the mix of a whole round and compares its loudness with the moments at which bones
 * break.
 */
#include "engine/audio/audio.h"
#include "game/round/player_ragdoll.h"

#include "engine/audio/recording.h"
#include "support/game_test.h"
#include "support/loudness.h"

namespace crumple {
namespace {

using RoundSound = GameTest;

TEST_F(RoundSound, IsSilentBeforeTheLaunchHeardAtEveryBreakAndNeverClipped) {
    // Music is off, so that the silence before the launch can be exactly zero.
    play("give FIRSTTIME 1\ngive Sound 1\ngive Music 0");
    enterRound();
    const Pcm& mix = audio().record().frames();
    play("wait 1");
    EXPECT_EQ(peakOf(mix), 0);

    play("hold PlayerControlManager.OnStartPress 0.9");
    // Holds the length of the recording at each break, which is where its sound should begin.
    std::vector<std::size_t> breaks;
    runUntil([&] {
        if (PlayerMovement::Instance->countTimeBone > std::ssize(breaks)) breaks.push_back(mix.size());
        return !BadLogic::playing;
    });
    // Lets the recording run on, so that the window of 0.2 s after a late break lies within it.
    play("wait 3");
    ASSERT_FALSE(breaks.empty());
    for (const std::size_t moment : breaks) EXPECT_GT(peakOf(std::span(mix).subspan(moment, kSampleRate / 5)), 0.1f);
    EXPECT_LT(peakOf(mix), 1);
}

}  // namespace

}  // namespace crumple
