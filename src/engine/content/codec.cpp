/*
 * Converts parsed content values into C++ values. A text that does not fit is reported through the
 * value's own `fail`, which can say where it stands.
 */
#include "engine/content/codec.h"

#include <fmt/format.h>

#include "engine/base/parse.h"

namespace crumple {
namespace {

// Counts on `fail` to throw, because the optional is dereferenced straight after it.
template <class T>
T expect(const std::optional<T>& parsed, const Value& value, std::string_view what) {
    if (!parsed) value.fail(fmt::format("'{}' is not {}", value.text(), what));
    return *parsed;
}

}  // namespace

bool Codec<bool>::read(const Value& value) {
    // The order of the names matters: `true` has index 1.
    return readChoice(value, std::array{"false", "true"}) == 1;
}

int Codec<int>::read(const Value& value) {
    return expect(parseNumber<int>(value.text()), value, "a whole number");
}

float Codec<float>::read(const Value& value) {
    return expect(parseNumber<float>(value.text()), value, "a number");
}

Vec2 Codec<Vec2>::read(const Value& value) {
    // A single number goes to both axes, so 3 reads as (3, 3).
    if (value.isText()) return Vec2(value.as<float>());
    const auto [x, y] = value.as<std::array<float, 2>>();
    return {x, y};
}

Color Codec<Color>::read(const Value& value) {
    // In the list form the first entry is read by this same codec, so it takes any form of colour,
    // and the second is the alpha.
    if (!value.isList()) return expect(Color::parse(value.text()), value, "a colour");
    const std::vector<Value> items = readExactly(value, 2);
    return items[0].as<Color>().withAlpha(items[1].as<float>());
}

// Gives the index of the name, which is also the enumerator's value for enumerations, so
// reordering the names changes what content means.
std::size_t readChoice(const Value& value, std::span<const char* const> names) {
    const std::string text = value.text();
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) value.fail(fmt::format("'{}' is not one of {}", text, fmt::join(names, ", ")));
    return found - names.begin();
}

std::vector<Value> readExactly(const Value& value, std::size_t count) {
    std::vector<Value> items = value.items();
    if (items.size() != count) value.fail(fmt::format("expected {} entries, not {}", count, items.size()));
    return items;
}

}  // namespace crumple
