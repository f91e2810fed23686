/*
 * Reads, checks, copies and remaps an owner's declared fields through their offsets and type
 * functions, without knowing its C++ class. Reading and checking work on layers in which a later
 * one overrides an earlier. The list of layers must not be empty, as its last one also serves to
 * report what is missing.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace crumple {

// With a speed of 1 in the first layer and 2 in the second, this gives 2; if only the first has
// it, 1.
Value lastGiven(std::span<const Value> layers, std::string_view name) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const Value value = (*layer)[name]) return value;
    }
    return layers.back()[name];
}

const Field* Fields::find(std::string_view name) const {
    const auto found = std::ranges::find(all, name, &Field::name);
    return found == all.end() ? nullptr : &*found;
}

void Fields::read(void* owner, std::span<const Value> layers, std::span<const std::string_view> otherKeys) const {
    // Unknown keys in any layer are refused before a single field is written.
    for (const Value& layer : layers) {
        for (const Value& member : layer.members()) {
            const auto readsIt = [&](const Field& field) {
                return field.assemble ? std::ranges::count(field.keys, member.key()) > 0 : field.name == member.key();
            };
            if (std::ranges::none_of(all, readsIt) && std::ranges::find(otherKeys, member.key()) == otherKeys.end()) {
                layer.failAt(member.key(), fmt::format("unknown field '{}'", member.key()));
            }
        }
    }
    for (const Field& field : all) {
        // A compound field gets all the layers, even when none gives its keys. Any other field
        // that is absent and not required keeps the value it has.
        if (field.assemble) {
            field.assemble(field.in(owner), layers);
        } else if (const Value value = lastGiven(layers, field.name)) {
            field.type->read(field.in(owner), value);
        } else if (field.required) {
            value.fail(fmt::format("the field '{}' is required", field.name));
        }
    }
}

void Fields::check(const void* owner, std::span<const Value> layers) const {
    for (const Field& field : all) {
        for (const Rule& rule : field.rules) {
            // Rules look at the value in the owner, so a default that no layer replaced is checked
            // too.
            const std::string problem = rule(field.in(owner));
            if (!problem.empty()) lastGiven(layers, field.name).fail(fmt::format("'{}' {}", field.name, problem));
        }
    }
    for (const Rule& rule : rules) {
        if (const std::string problem = rule(owner); !problem.empty()) layers.back().fail(problem);
    }
}

// Both pointers must be to owners that these fields describe, since the same offsets serve for
// both. State that is not declared as a field is left alone.
void Fields::copy(void* owner, const void* from) const {
    for (const Field& field : all) field.type->assign(field.in(owner), field.in(from));
}

void Fields::remap(void* owner, const Twins& twins) const {
    for (const Field& field : all) field.type->remap(field.in(owner), twins);
}

}  // namespace crumple
