#pragma once

#include "engine/audio/effects.h"
#include "engine/audio/score.h"
#include "engine/audio/tone.h"

namespace crumple {

/// A sound effect or an instrument, as layers of tones and of other recipes. "ui/click" is the entry "click" of
/// sounds/ui.yaml.
class Recipe final : public Score {
public:
    /// The recipe that a value names.
    static const Recipe& named(const Value& name);
    /// For `Content::asset`.
    explicit Recipe(const std::string& name);

    float seconds() const override { return loop_ ? *loop_ : duration({}); }
    bool isLoop() const override { return loop_.has_value(); }
    Pcm synthesise() const override;

    float duration(Note note) const;
    /// Peaks at 1.
    Samples render(Note note) const;

private:
    /// One sounding of a layer.
    struct Cue {
        float at;
        float volume;
        Note note;  ///< Added to the recipe's own; held as long as that, if its seconds are 0.

        Note under(Note whole) const;
    };
    struct Layer {
        float duration(Note note) const { return used ? used->duration(note) : tone.duration(note); }
        Samples render(Note note) const { return used ? used->render(note) : tone.render(note); }

        const Recipe* used = nullptr;  ///< Sounds in place of the tone.
        Tone tone;
        std::vector<Cue> cues;
    };

    static Layer readLayer(const Value& value);

    std::vector<Layer> layers_;
    Echo echo_;
    float loudness_;
    std::optional<float> loop_;
};

}  // namespace crumple
