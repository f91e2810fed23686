#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/content/value.h"

namespace crumple {

/// One of the layers listed in engine.yaml. The first is the default.
struct Layer {
    static constexpr int kMost = 16;

    static Layer named(std::string_view name);
    bool operator==(const Layer&) const = default;

    int index = 0;
};

struct LayerMask {
    static constexpr LayerMask all() { return {0xffff}; }
    static LayerMask of(std::initializer_list<std::string_view> names);
    constexpr bool has(Layer layer) const { return bits >> layer.index & 1; }

    std::uint16_t bits = 0;
};

template <>
struct Codec<Layer> {
    static Layer read(const Value& value);
};

/// A layer's name or a list of them.
template <>
struct Codec<LayerMask> {
    static LayerMask read(const Value& value);
};

}  // namespace crumple
