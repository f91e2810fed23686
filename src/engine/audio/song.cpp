/*
 * Reads a song into timed notes for each track, then renders them to a stereo mix that loops. The
 * constructor needs the bar length, the swing and the tracks before it walks the order, where each
 * section adds its events after the bars already laid down. synthesise() renders each track, pans
 * it over two channels, adds the hall and folds both to the song's length.
 */
#include "engine/audio/song.h"

#include "engine/content/check.h"
#include "engine/content/content.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

constexpr int kBeatsInBar = 4;
constexpr int kOctave = 12;
constexpr int kDefaultLowest = -14;
/// Every song is equally loud, and quiet enough for effects to stand out.
constexpr float kLoudness = -21;
constexpr float kLoudnessWindow = 3;
/// Notes stop a little short, so that a repeated one is heard as two.
constexpr float kHeldShare = 0.9f;
// The left hall has size 1, so a slightly larger one here makes the two channels reverberate
// differently.
constexpr float kRightHallSize = 1.07f;

// A remainder in C++ keeps the sign of its dividend, hence the second `+ kOctave`. With lowest
// -14, note -20 gives -6, then 6, and lands on -8, the same note an octave up.
int intoOctave(int note, int lowest) {
    return lowest + ((note - lowest) % kOctave + kOctave) % kOctave;
}

/// The notes of a step, in semitones above A4.
std::vector<int> notesOf(const Step& step, const Chord& chord, int lowest) {
    if (step.kind == Step::Kind::note) return {step.value};
    if (step.kind == Step::Kind::chordTone) {
        // A tone past the end of the chord is the root an octave up: with three intervals, value 3
        // gives 12.
        const int interval = step.value < std::ssize(chord.intervals) ? chord.intervals[step.value] : kOctave;
        return {intoOctave(chord.root, lowest) + interval};
    }
    // Kept within one octave, each voice moves to a near note of the next chord.
    std::vector<int> notes;
    // With lowest -14, a root of 0 and intervals 0, 4 and 7 give -12, -8 and -5.
    for (const int interval : chord.intervals) notes.push_back(intoOctave(chord.root + interval, lowest));
    return notes;
}

void checkSongs(Findings& findings) {
    for (const std::string& name : content().list("music", ".yaml")) {
        findings.attempt([&] { content().asset<Song>(fmt::format("{}{}", Song::kPrefix, name)); });
    }
}

const ContentCheck kCheck(checkSongs);

}  // namespace

const Song& Song::named(const Value& name) {
    // Checked before loading, so that the failure is reported at the value that names the song.
    if (!content().has(name.text() + ".yaml")) name.fail(fmt::format("there is no song '{}'", name.text()));
    return content().asset<Song>(name.text());
}

Song::Song(const std::string& name) {
    const Value file = content().load(name + ".yaml");
    file.allowOnly({"tempo", "swing", "hall", "tracks", "sections", "order"});
    const float tempo = file.require("tempo").as<float>();
    if (tempo <= 0) file["tempo"].fail("'tempo' must be above 0");
    // At a tempo of 120, a bar lasts 4 * 60 / 120 = 2 seconds.
    barSeconds_ = kBeatsInBar * 60 / tempo;
    swing_ = file["swing"].orElse(0.0f);
    // At 1, the second half of a beat would have no length.
    if (swing_ < 0 || swing_ >= 1) file["swing"].fail("'swing' must lie between 0 and 1");
    hall_ = file["hall"].orElse(0.0f);

    for (const Value& track : file.require("tracks").members()) readTrack(track);
    for (const Value& sectionName : file.require("order").items()) {
        const Value section = file.require("sections")[sectionName.text()];
        if (!section) sectionName.fail(fmt::format("there is no section '{}'", sectionName.text()));
        appendSection(section, file["tracks"]);
    }
    if (bars_ == 0) file["order"].fail("a song needs a bar");
}

void Song::readTrack(const Value& value) {
    value.allowOnly({"instrument", "volume", "pan", "lowest", "echo", "pattern"});
    const std::optional<int> lowest = value["lowest"] ? parseNote(value["lowest"].text()) : kDefaultLowest;
    if (!lowest) value["lowest"].fail("expected a note");
    tracks_.push_back({value.key(), &Recipe::named(value.require("instrument")), value["volume"].orElse(1.0f),
                       value["pan"].orElse(0.0f), *lowest, value["echo"].orElse(Echo{})});
}

void Song::appendSection(const Value& section, const Value& tracks) {
    const auto chords = section.require("chords").as<std::vector<Chord>>();
    for (const Value& member : section.members()) {
        if (member.key() != "chords" && !tracks[member.key()]) {
            section.failAt(member.key(), fmt::format("there is no track '{}'", member.key()));
        }
    }
    for (Track& track : tracks_) {
        // A section's own pattern replaces the track's usual one; with neither, the track rests.
        const Value written = section[track.name] ? section[track.name] : tracks[track.name]["pattern"];
        if (!written) continue;
        const auto pattern = written.as<Pattern>();
        // Patterns repeat whole: one of 2 bars fills a section of 4, but not one of 3.
        if (chords.size() % pattern.bars != 0) {
            written.fail(fmt::format("{} bars do not fit a section of {}", pattern.bars, chords.size()));
        }
        appendPattern(track, pattern, chords);
    }
    // Moved on only after the last track, as appendPattern counts from bars_ for each of them.
    bars_ += static_cast<int>(chords.size());
}

void Song::appendPattern(Track& track, const Pattern& pattern, const std::vector<Chord>& chords) const {
    for (std::size_t firstBar = 0; firstBar < chords.size(); firstBar += pattern.bars) {
        for (const Step& step : pattern.steps) {
            // A step starts so many bars into its pattern: in the repeat from bar 2, a start of
            // 1.5 takes the chord of bar 3.
            const Chord& chord = chords[firstBar + static_cast<std::size_t>(step.start)];
            const float at = (bars_ + firstBar) * barSeconds_ + secondsAt(step.start);
            const float held = (secondsAt(step.start + step.length) - secondsAt(step.start)) * kHeldShare;
            for (const int note : notesOf(step, chord, track.lowest)) {
                // Whole milliseconds, so that equal notes are found equal and rendered once.
                track.events.push_back({at, step.volume, {static_cast<float>(note), std::round(held * 1000) / 1000}});
            }
        }
    }
}

/// Swing stretches the first half of each beat and squeezes the second.
float Song::secondsAt(float bar) const {
    const float beat = bar * kBeatsInBar;
    // Largest halfway through a beat and 0 on it: a swing of 0.5 moves beat 0.5 to 0.75 and leaves
    // beat 1 alone.
    const float fromNearestBeat = std::abs(beat - std::round(beat));
    return (beat + swing_ * fromNearestBeat) / kBeatsInBar * barSeconds_;
}

Samples Song::Track::render() const {
    std::map<Note, Samples> rendered;
    Samples samples;
    for (const Event& event : events) {
        // The volume is not part of the key, so equal notes share one rendering however loud each
        // is.
        const auto [sound, isNew] = rendered.try_emplace(event.note);
        if (isNew) sound->second = instrument->render(event.note);
        addTo(samples, sound->second, samplesIn(event.at), event.volume);
    }
    echo.applyTo(samples);
    return samples;
}

Pcm Song::synthesise() const {
    Samples left;
    Samples right;
    for (const Track& track : tracks_) {
        const Samples samples = track.render();
        // A pan of -1, 0 or 1 becomes an angle of 0, 45 or 90 degrees.
        const Vec2 balance = directionOf(45 * (1 + track.pan));
        addTo(left, samples, 0, track.volume * balance.x);
        addTo(right, samples, 0, track.volume * balance.y);
    }
    // Reverberated before folding, so that the hall's tail is folded into the loop as well.
    reverberate(left, hall_, 1);
    reverberate(right, hall_, kRightHallSize);
    foldIntoLoop(left, samplesIn(seconds()));
    foldIntoLoop(right, samplesIn(seconds()));
    return master(left, right, kLoudness, kLoudnessWindow);
}

}  // namespace crumple
