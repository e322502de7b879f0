// UTF-8 to code points. Bytes that do not form a valid, shortest-form sequence of a code point
// (surrogates and values past U+10FFFF included) each become U+FFFD, so no text can make a
// reader run past its end or hide characters.
#pragma once

#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);

} // namespace eng
