/*
 * Converts between UTF-8 and code points with utf8proc, and compares strings by decoding both and
 * matching them one code point at a time.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace crumple {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    decodeUtf8(text, characters);
    return characters;
}

void decodeUtf8(std::string_view text, std::u32string& characters) {
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto used =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters += used > 0 ? static_cast<char32_t>(character) : U'\ufffd';
        // An invalid byte is skipped alone, so that decoding resumes at the next one: 'a', 0xff,
        // 'b' gives three characters.
        text.remove_prefix(used > 0 ? used : 1);
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        utf8proc_uint8_t buffer[4];
        // A value beyond U+10FFFF encodes to no bytes and so drops out.
        bytes.append(buffer, buffer + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), buffer));
    }
    return bytes;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    const auto upper = [](char32_t c) { return utf8proc_toupper(static_cast<utf8proc_int32_t>(c)); };
    // Case is mapped one character to one, so "ß" does not equal "SS".
    return std::ranges::equal(decodeUtf8(a), decodeUtf8(b), {}, upper, upper);
}

}  // namespace crumple
