#include "protocol/names.h"

#include <array>
#include <bit>

namespace crumple {
namespace {

/// The length in bytes of the printable character that `text` starts with; 0 if it starts with anything else.
std::size_t printableLength(std::string_view text) {
    // Anything lower has a shorter encoding, or is a control character.
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0x20, 0xa0, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length >= kLowestOfLength.size() || length > text.size()) return 0;
    char32_t code = lead & (0x7f >> ones);
    for (const unsigned char next : text.substr(1, length - 1)) {
        if (std::countl_one(next) != 1) return 0;
        code = code << 6 | (next & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < kLowestOfLength[length] || code == 0x7f || surrogate || code > 0x10ffff ? 0 : length;
}

}  // namespace

std::string cleanName(std::string_view text, std::size_t longest) {
    std::string clean;
    while (!text.empty() && longest > 0) {
        const std::size_t length = printableLength(text);
        clean += text.substr(0, length);
        if (length > 0) --longest;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return clean;
}

}  // namespace crumple
