/*
 * Resolves layer names to indexes and bit masks from the "layers" list in engine.yaml, where a
 * name's position is its index. Lookups from code and from content share findLayer and differ only
 * in how an unknown name ends. Layer::named reports a bug, while the codecs fail on the value that
 * holds the name.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include "engine/content/codec.h"
#include "engine/content/content.h"

namespace crumple {
namespace {

struct LayerNames {
    explicit LayerNames(const std::string& file) {
        const Value list = content().load(file).require("layers");
        names = list.as<std::vector<std::string>>();
        // LayerMask keeps one bit per layer in 16 bits, so 15 is the highest index that fits.
        if (names.size() > Layer::kMost) list.fail(fmt::format("there can be at most {} layers", Layer::kMost));
    }

    std::vector<std::string> names;
};

std::optional<Layer> findLayer(std::string_view name) {
    const auto& names = content().asset<LayerNames>("engine.yaml").names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return Layer{static_cast<int>(found - names.begin())};
}

}  // namespace

Layer Layer::named(std::string_view name) {
    const auto layer = findLayer(name);
    if (!layer) bug(fmt::format("unknown layer '{}'", name));
    return *layer;
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 2 give 1 | 4 = 5; a repeated name sets the same bit again.
    for (const std::string_view name : names) mask.bits |= 1 << Layer::named(name).index;
    return mask;
}

Layer Codec<Layer>::read(const Value& value) {
    const auto layer = findLayer(value.text());
    if (!layer) value.fail(fmt::format("unknown layer '{}'", value.text()));
    return *layer;
}

LayerMask Codec<LayerMask>::read(const Value& value) {
    LayerMask mask;
    for (const Layer layer : value.as<std::vector<Layer>>()) mask.bits |= 1 << layer.index;
    return mask;
}

}  // namespace crumple
