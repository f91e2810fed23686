/*
 * Parses hexadecimal colours, taking the digits as one number and their count as the format.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

namespace crumple {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so anything left over
    // is refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;

    // Repeats the digit: "#f80" gives 0xff, 0x88 and 0x00.
    const auto nibble = [bits](int index) { return static_cast<int>(bits >> 4 * index & 0xf) * 0x11; };
    const auto byte = [bits](int index) { return static_cast<int>(bits >> 8 * index & 0xff); };
    switch (text.size()) {
        case 3: return fromBytes(nibble(2), nibble(1), nibble(0));
        case 6: return fromBytes(byte(2), byte(1), byte(0));
        case 8: return fromBytes(byte(3), byte(2), byte(1), byte(0));
        default: return std::nullopt;
    }
}

}  // namespace crumple
