/*
 * Checks the sound effects and the music, both as scene objects and as synthesised samples. The
 * first tests spawn the bank and the player and look at switches, scene changes and the choice of
 * character. The later ones synthesise the effects and songs and measure peaks, ends and loop
 * points.
 */
#include "game/shell/sound_bank.h"

#include <set>

#include "engine/audio/score.h"
#include "game/shared/character.h"
#include "game/shell/music_player.h"
#include "support/loudness.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

class SoundBank : public RulesTest {
protected:
    void addBankAndPlayer() {
        instantiate(Template("run_long/sound_bank"));
        instantiate(Template("run_long/music_player"));
        runFrames();
    }
};

// Walks the node tree depth first and keeps duplicates, which the uniqueness check relies on.
void collectTexts(const Node& node, std::vector<std::string>& texts) {
    if (node.kind == Node::Kind::text) texts.push_back(node.text);
    for (const Node& item : node.items) collectTexts(item, texts);
}

TEST_F(SoundBank, TheFirstBankAndPlayerFollowTheSwitchesAndPlayOnInALaterScene) {
    // Set before the bank exists, so the bank has to read the switch as it starts. The music has
    // its own and stays at full volume.
    preferences().setInt("Sound", 0);
    addBankAndPlayer();
    EXPECT_EQ(FXSound::THIS().fxSound->volume, 0);
    EXPECT_EQ(Music::THIS().musicAudioSource->volume, 1);
    Music::THIS().play(0);
    FXSound::THIS().play(FXSound::THIS().NewRecord);

    files.provide("scenes/Later.yaml", "children: [{use: run_long/sound_bank}, {use: run_long/music_player}]");
    world().loadScene("Later");
    runFrames(3);
    // The later scene brings its own bank and player. Two sources, not four, means that the
    // newcomers went and the first pair lived through the load.
    EXPECT_EQ(findComponents<AudioSource>().size(), 2);
    EXPECT_TRUE(FXSound::THIS().fxSound->isPlaying());

    FXSound::THIS().silence();
    EXPECT_FALSE(FXSound::THIS().fxSound->isPlaying());
    EXPECT_TRUE(Music::THIS().musicAudioSource->isPlaying());
}

TEST_F(SoundBank, ACharacterOutsideTheListSoundsLikeTheFirst) {
    addBankAndPlayer();
    const int last = characterCount() - 1;
    // Numbers just past either end of the list fall back to entry 0. Comparing addresses proves
    // that it is the entry itself.
    for (const auto& [stored, used] : {std::pair{last, last}, {last + 1, 0}, {-1, 0}}) {
        preferences().setInt("GetCharacterNumber", stored);
        EXPECT_EQ(&FXSound::THIS().character(), &FXSound::THIS()._Character[used]);
    }
}

TEST_F(SoundBank, EveryEffectIsItsOwnAudibleUnclippedAndSilentAtBothEnds) {
    std::vector<std::string> names;
    // The names come from the template's text, so an effect added there is tested without a change
    // here.
    collectTexts(files.load(Template("run_long/sound_bank").file())["FXSound"].node(), names);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Sound sound(name);
        const Pcm pcm = sound.score().synthesise();
        EXPECT_NEAR(static_cast<float>(pcm.size()) / kSampleRate, sound.seconds(), 0.001f);
        EXPECT_THAT(peakOf(pcm), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
        // The first and last samples form a clip of two, so that peakOf can measure both. Ends
        // near zero avoid a click.
        EXPECT_LT(peakOf(Pcm{pcm.front(), pcm.back()}), 0.005f);
    }
}

TEST_F(SoundBank, EverySongLoopsWithoutASeam) {
    addBankAndPlayer();
    for (const Sound song : Music::THIS().music) {
        const Pcm pcm = song.score().synthesise();
        const auto ending = std::span(pcm).last(samplesIn(0.01));
        // A silent ending would make the seam check say little.
        EXPECT_GT(peakOf(ending), 0);
        // The step from the last sample back to the first may be no larger than the steps within
        // the last hundredth of a second.
        EXPECT_LE(jumpBetween(pcm.back(), pcm.front()), largestJumpIn(ending));
        EXPECT_LT(peakOf(pcm), 0.9f);
    }
}

}  // namespace
}  // namespace crumple
