/*
 * Plays short synthesised hums through audio sources and judges the mix by its peak and by its
 * largest jump between samples. A test takes the recording first and then runs time forward, which
 * adds what is heard to it. The sources are looped, muted, stopped and piled up, and must keep
 * time even with no sound card open.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording.h"
#include "support/engine_test.h"
#include "support/loudness.h"

namespace crumple {
namespace {

/// Low sines, in which a click or a clipped peak stands out as a jump.
constexpr char kHums[] = R"(
short: {loudness: 0, layers: [{wave: sine, pitch: 100, length: 0.49, attack: 0.02, release: 0.01}]}
long: {loudness: 0, layers: [{wave: sine, pitch: 101, length: 2, attack: 0.02}]}
loop: {loudness: 0, loop: 0.2, layers: [{wave: sine, pitch: 100, length: 0.2, attack: 0.05, release: 0.05}]}
)";
constexpr float kHumPeak = 0.85f;
// A 100 Hz sine of this peak climbs by at most 2 * pi * 100 * 0.85, about 534 a second, which is
// little over one sample, while a cut from the peak to silence jumps by 0.85.
constexpr float kSmooth = 0.025f;

class Playback : public EngineTest {
protected:
    Playback() { files.provide("sounds/hum.yaml", kHums); }

    AudioSource& addSource() { return spawn("AudioSource: {clip: hum/loop, loop: true}").get<AudioSource>(); }
    /// What is heard in the next seconds.
    Pcm listen(const Recording& mix, float seconds) {
        // An index, since an iterator taken here might not outlast the recording's growth.
        const std::size_t from = mix.frames().size();
        runSeconds(seconds);
        return {mix.frames().begin() + from, mix.frames().end()};
    }
};

TEST_F(Playback, ASourceKeepsRealTimeWithoutAnOutputEvenInAPause) {
    AudioSource& source = addSource();
    gameTime().setScale(0);
    source.playOneShot(Sound("hum/short"));
    // An empty sound must neither fail nor keep the source playing beyond the 0.49 s of the short
    // hum.
    source.playOneShot(Sound());
    runSeconds(0.48f);
    EXPECT_TRUE(source.isPlaying());
    runSeconds(0.04f);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    runSeconds(3);
    EXPECT_TRUE(source.isPlaying());
    source.object().setActive(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Playback, LoopingMutingAndStoppingNeverClick) {
    const Recording& mix = audio().record();
    AudioSource& source = addSource();
    source.play();
    runSeconds(0.5f);
    EXPECT_NEAR(peakOf(listen(mix, 0.1f)), kHumPeak, 0.01f);

    source.volume = 0;
    runSeconds(0.1f);
    EXPECT_EQ(peakOf(listen(mix, 0.1f)), 0);
    source.volume = 0.5f;
    EXPECT_NEAR(peakOf(listen(mix, 0.1f)), kHumPeak / 2, 0.01f);

    engine.setInBackground(true);
    runSeconds(0.1f);
    EXPECT_EQ(peakOf(listen(mix, 0.1f)), 0);
    engine.setInBackground(false);

    source.playOneShot(Sound("hum/long"));
    runSeconds(0.12f);
    source.stop();
    runFrames();
    EXPECT_EQ(peakOf(listen(mix, 0.1f)), 0);
    // Taken over the whole recording, so it covers every change above.
    EXPECT_LT(largestJumpIn(mix.frames()), kSmooth);
}

TEST_F(Playback, ASoundStartedManyTimesInAFrameIsHeardOnceButCanRestartAfterAStop) {
    const Recording& mix = audio().record();
    AudioSource& source = addSource();
    source.volume = 0.25f;
    for (int i = 0; i < 20; ++i) source.playOneShot(Sound("hum/short"));
    source.stop();
    // One hum at a quarter of the volume peaks at 0.2125; twenty together would reach 4.25, and
    // none would sound if those before the stop still counted.
    for (int i = 0; i < 20; ++i) source.playOneShot(Sound("hum/short"));
    EXPECT_NEAR(peakOf(listen(mix, 0.3f)), kHumPeak / 4, 0.01f);
}

TEST_F(Playback, APileOfLoudSoundsIsLimitedRatherThanClipped) {
    const Recording& mix = audio().record();
    for (int i = 0; i < 100; ++i) {
        AudioSource& source = addSource();
        source.playOneShot(Sound(i % 2 ? "hum/short" : "hum/long"));
        if (i % 5 == 0) runFrames(3);
    }
    runSeconds(1);
    EXPECT_THAT(peakOf(mix.frames()), testing::AllOf(testing::Gt(0.9f), testing::Le(Limiter::kCeiling)));
    EXPECT_LT(largestJumpIn(mix.frames()), 2 * kSmooth);
}

TEST_F(Playback, GoesOnWithOrWithoutASoundCard) {
    for (const bool present : {false, true}) {
        // Must be set before the card is opened, as SDL picks its driver then; no driver is called
        // "missing", so that opening leaves no mixer.
        setenv("SDL_AUDIODRIVER", present ? "dummy" : "missing", /*overwrite=*/1);
        audio().openSoundCard();
        EXPECT_EQ(audio().mixer() != nullptr, present);
        AudioSource& source = addSource();
        source.play();
        runFrames(5);
        EXPECT_TRUE(source.isPlaying());
    }
}

}  // namespace
}  // namespace crumple
