#include "engine/base/names.h"

#include <utf8proc.h>

#include <algorithm>
#include <utility>

namespace crumple {
namespace {

constexpr std::size_t kBytesPerCharacter = 4;

/// Left out of any name: they would break its line, or change how the texts around it read.
bool isBarred(utf8proc_int32_t point) {
    constexpr utf8proc_int32_t kDirectionControls[] = {0x061c, 0x200e, 0x200f, 0x202a, 0x202b, 0x202c,
                                                       0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069};
    const utf8proc_category_t kind = utf8proc_category(point);
    return kind == UTF8PROC_CATEGORY_CC || kind == UTF8PROC_CATEGORY_ZL || kind == UTF8PROC_CATEGORY_ZP ||
           kind == UTF8PROC_CATEGORY_CS || std::ranges::count(kDirectionControls, point) > 0;
}

/// Whether it leaves a mark of its own: spaces, joiners, fillers and accents on nothing do not.
bool isVisible(utf8proc_int32_t point) {
    switch (utf8proc_category(point)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CN:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_ME: return false;
        default: return !utf8proc_get_property(point)->ignorable;
    }
}

}  // namespace

std::string cleanName(std::string_view text, std::size_t longest) {
    std::string clean, character;  // what is kept, and the character being gathered, kept once it is whole
    std::size_t characters = 0;
    bool visible = false, characterVisible = false;
    utf8proc_int32_t previous = 0, state = 0;
    const auto keep = [&] {
        if (characters == longest || clean.size() + character.size() > longest * kBytesPerCharacter) return false;
        clean += std::exchange(character, {});
        ++characters;
        visible = visible || std::exchange(characterVisible, false);
        return true;
    };
    while (!text.empty()) {
        utf8proc_int32_t point = 0;
        const auto bytes =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &point);
        if (bytes > 0 && !isBarred(point)) {
            if (!character.empty() && utf8proc_grapheme_break_stateful(previous, point, &state) && !keep()) break;
            character.append(text.substr(0, bytes));
            characterVisible = characterVisible || isVisible(point);
            previous = point;
        }
        text.remove_prefix(bytes > 0 ? bytes : 1);
    }
    if (!character.empty()) keep();
    return visible ? clean : std::string();
}

}  // namespace crumple
