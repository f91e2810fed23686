/*
 * Synthesises sounds and songs from YAML and checks their length and pitch, then checks which file
 * and line an error names when the YAML is wrong.
 */
#include "engine/audio/score.h"
#include "engine/audio/sound.h"
#include "support/engine_test.h"
#include "support/loudness.h"

namespace crumple {
namespace {

using Synthesis = EngineTest;

/// Of a plain sine, over a tenth of a second; 0 for silence.
float hertzAt(const Pcm& pcm, float seconds) {
    // Each rise is one cycle: 44 in a tenth of a second make 440 Hz. Whole counts give steps of
    // 10, hence the tolerance below.
    int rises = 0;
    for (std::size_t i = samplesIn(seconds); i < samplesIn(seconds + 0.1f); ++i) {
        rises += pcm.at(i).left < 0 && pcm.at(i + 1).left >= 0;
    }
    return rises * 10.0f;
}

TEST_F(Synthesis, ASongPlaysItsPatternsInTimeOverItsChords) {
    files.provide("sounds/test.yaml",
                  "sine: {layers: [{wave: sine}]}\nhigh: {layers: [{use: test/sine, transpose: 12}]}");
    files.provide("music/test.yaml", R"(
tempo: 240
tracks: {lead: {instrument: test/high, lowest: A3, pattern: 1 5}}
sections: {chords: {chords: [Am, C]}, tune: {chords: [C], lead: C#4 - . Bb4}}
order: [chords, tune]
)");
    const Pcm pcm = Sound("music/test").score().synthesise();
    EXPECT_EQ(pcm.size(), samplesIn(3));
    // At tempo 240 a bar of four beats lasts 1 s. Over Am, `1 5` gives A3 and E4 for half a second
    // each, an octave higher by the transpose: 440 and 659. In the tune each mark takes 0.25 s:
    // C#4 held through `-`, a rest at 2.5 s and Bb4 from 2.75 s.
    const std::pair<float, float> heard[] = {{0.1f, 440}, {0.6f, 659}, {1.1f, 523}, {1.6f, 784},
                                             {2.3f, 554}, {2.6f, 0},   {2.8f, 932}};
    for (const auto& [seconds, hertz] : heard) EXPECT_NEAR(hertzAt(pcm, seconds), hertz, 10) << seconds;
}

TEST_F(Synthesis, BrokenSoundsAreReportedWhereTheyAreWritten) {
    files.provide("sounds/bad.yaml", R"(circle: {layers: [{use: bad/circle}]}
key: {layers: [{wave: sine, pich: 3}]}
note: {layers: [{wave: sine, notes: C4 H4, bar: 1}]}
click: {layers: [{wave: sine, attack: 0}]}
)");
    files.provide("music/bad.yaml", R"(tempo: 100
tracks: {bass: {instrument: instruments/kick}}
sections: {verse: {chords: [C, F, G], bass: 1 | 5}}
order: [verse]
)");
    // An absent sound is reported where it is asked for, the others where they are defined.
    const std::pair<const char*, const char*> cases[] = {
        {"bad/absent", "fixture1.yaml:1: there is no sound"},
        {"bad/circle", "bad.yaml:1: the sound 'bad/circle' uses itself"},
        {"bad/key", "bad.yaml:2: unknown field 'pich'"},
        {"bad/note", "bad.yaml:3: 'H4' is not a note"},
        {"bad/click", "bad.yaml:4: 'attack' is so short"},
        {"music/bad", "bad.yaml:3: 2 bars do not fit a section of 3"},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_THAT(errorOf(fmt::format("AudioSource: {{clip: {}}}", name)), testing::HasSubstr(error));
    }
}

}  // namespace
}  // namespace crumple
