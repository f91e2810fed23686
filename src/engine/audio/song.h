#pragma once

#include "engine/audio/notation.h"
#include "engine/audio/recipe.h"

namespace crumple {

/// A piece of music in four-four time that loops: tracks playing patterns over the chords of its sections.
/// "music/stroll" is music/stroll.yaml.
class Song final : public Score {
public:
    static constexpr std::string_view kPrefix = "music/";

    /// The song that a value names.
    static const Song& named(const Value& name);
    /// For `Content::asset`.
    explicit Song(const std::string& name);

    float seconds() const override { return bars_ * barSeconds_; }
    bool isLoop() const override { return true; }
    Pcm synthesise() const override;

private:
    struct Event {
        float at;
        float volume;
        Note note;
    };
    struct Track {
        std::string name;
        const Recipe* instrument;
        float volume;
        float pan;
        int lowest;  ///< Chords and their roots are played in the octave from this note up.
        Echo echo;
        std::vector<Event> events;

        Samples render() const;
    };

    void readTrack(const Value& value);
    void appendSection(const Value& section, const Value& tracks);
    void appendPattern(Track& track, const Pattern& pattern, const std::vector<Chord>& chords) const;
    float secondsAt(float bar) const;

    std::vector<Track> tracks_;
    float barSeconds_;
    float swing_;
    float hall_;
    int bars_ = 0;
};

}  // namespace crumple
