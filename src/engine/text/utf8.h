#pragma once

#include <string>
#include <string_view>

namespace crumple {

/// Bytes that are not valid UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
/// The same, added to the end of `characters`, whose memory is reused.
void decodeUtf8(std::string_view text, std::u32string& characters);
std::string encodeUtf8(std::u32string_view text);

/// In any script, and whatever the language.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace crumple
