/*
 * Reads sounds from YAML and renders them. A recipe is a list of layers, which are tones or other
 * recipes, with cues that say when, how loud and at what pitch a layer sounds. Reading is
 * recursive, as `named` leads to the constructor, on to `readLayer` and back to `named` for a
 * `use`. `render` mixes the cues, then adds the echo and normalises, and `synthesise` folds the
 * loop and masters the result.
 */
#include "engine/audio/recipe.h"

#include "engine/audio/notation.h"
#include "engine/content/check.h"
#include "engine/content/content.h"
#include "engine/content/use_chain.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

constexpr float kDefaultLoudness = -17;
/// About as long as the ear takes to judge how loud a short sound is.
constexpr float kLoudnessWindow = 0.1f;
constexpr std::string_view kLayerKeys[] = {"use", "at", "volume", "transpose", "notes", "bar"};

std::optional<Value> findEntry(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string file = fmt::format("sounds/{}.yaml", name.substr(0, slash));
    // The last slash parts the file from the entry: "ui/click" is the entry `click` of
    // `sounds/ui.yaml`. A name without a slash finds nothing.
    if (slash == name.npos || !content().has(file)) return std::nullopt;
    const Value entry = content().load(file)[name.substr(slash + 1)];
    return entry ? std::optional(entry) : std::nullopt;
}

float readSeconds(const Value& value) {
    const float seconds = value.orElse(0.0f);
    if (seconds < 0) value.fail("a time cannot be negative");
    return seconds;
}

/// The rest of a layer's keys.
Tone readTone(const Value& layer) {
    // A copy, so that taking out the layer's own keys leaves the loaded content whole and `Tone`
    // is given just the keys meant for it.
    Node rest = layer.node();
    std::erase_if(rest.items, [](const Node& item) { return std::ranges::count(kLayerKeys, item.key) > 0; });
    return Value(rest, layer.scope()).as<Tone>();
}

void checkRecipes(Findings& findings) {
    for (const std::string& file : content().list("sounds", ".yaml")) {
        findings.attempt([&] {
            for (const Value& entry : content().load(fmt::format("sounds/{}.yaml", file)).members()) {
                // Goes through `named`, as a `use` does, so the check covers the layers that a
                // recipe borrows. The inner attempt is per entry, the outer one per file.
                findings.attempt([&] { Recipe::named(Value(entry.nodeWithText(file + '/' + entry.key()))); });
            }
        });
    }
}

const ContentCheck kCheck(checkRecipes);

}  // namespace

const Recipe& Recipe::named(const Value& name) {
    // The constructor takes the entry without checking for it, so a missing one has to fail here.
    if (!findEntry(name.text())) name.fail(fmt::format("there is no sound '{}'", name.text()));
    // Must stay in scope while the asset is fetched: building it can come back here for the sounds
    // that it uses, and they then join the chain.
    const UseChain reading("sounds/" + name.text(), name, fmt::format("the sound '{}'", name.text()));
    return content().asset<Recipe>(name.text());
}

Recipe::Recipe(const std::string& name) {
    const Value entry = findEntry(name).value();
    entry.allowOnly({"layers", "echo", "loudness", "loop"});
    for (const Value& layer : entry.require("layers").items()) layers_.push_back(readLayer(layer));
    echo_ = entry["echo"].orElse(Echo{});
    loudness_ = entry["loudness"].orElse(kDefaultLoudness);
    loop_ = entry["loop"].as<std::optional<float>>();
    // This also keeps the length handed to `foldIntoLoop` above 0.
    if (loop_ && *loop_ < kLoudnessWindow) entry["loop"].fail("the loop is too short");
}

Recipe::Layer Recipe::readLayer(const Value& value) {
    Layer layer;
    if (const Value used = value["use"]) {
        value.allowOnly({"use", "at", "volume", "transpose", "notes", "bar"});
        layer.used = &named(used);
    } else {
        layer.tone = readTone(value);
    }

    // The note's seconds are left at 0, which `Cue::under` takes to mean the length of the note
    // being played.
    const Cue first{readSeconds(value["at"]), value["volume"].orElse(1.0f), {value["transpose"].orElse(0.0f)}};
    const Value notes = value["notes"];
    if (!notes) {
        layer.cues = {first};
        return layer;
    }
    const float bar = readSeconds(value.require("bar"));
    for (const Step& step : notes.as<Pattern>().steps) {
        if (step.kind != Step::Kind::note) notes.fail("only a song has chords");
        // With `at` 0.5 and a bar of 2 s, a step that starts at 0.25 and lasts 0.5 bars sounds at
        // 1 s for 1 s. Pitches add to `transpose`, and volumes multiply.
        const Note note{first.note.semitones + step.value, step.length * bar};
        layer.cues.push_back({first.at + step.start * bar, first.volume * step.volume, note});
    }
    return layer;
}

Note Recipe::Cue::under(Note whole) const {
    // Pitches add up through nested recipes, while a cue's own length wins over the one from
    // outside.
    return {whole.semitones + note.semitones, note.seconds > 0 ? note.seconds : whole.seconds};
}

float Recipe::duration(Note note) const {
    float end = 0;
    for (const Layer& layer : layers_) {
        for (const Cue& cue : layer.cues) end = std::max(end, cue.at + layer.duration(cue.under(note)));
    }
    return end + echo_.tail();
}

Samples Recipe::render(Note note) const {
    Samples mix;
    for (const Layer& layer : layers_) {
        for (const Cue& cue : layer.cues) addTo(mix, layer.render(cue.under(note)), samplesIn(cue.at), cue.volume);
    }
    // The echo comes before normalising, so the peak of 1 holds for the sound with its repeats.
    echo_.applyTo(mix);
    normalise(mix);
    return mix;
}

Pcm Recipe::synthesise() const {
    Samples samples = render({});
    // Folding comes after the echo, so that the tail rings on into the loop's beginning, and
    // before mastering, because the overlap can raise the peak.
    if (loop_) foldIntoLoop(samples, samplesIn(*loop_));
    return master(samples, samples, loudness_, kLoudnessWindow);
}

}  // namespace crumple
