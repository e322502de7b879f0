// UTF-8 to code points and back. Bytes that do not form a valid, shortest-form sequence of a code point
// (surrogates and values past U+10FFFF included) each become U+FFFD, so no text can make a
// reader run past its end or hide characters.
#pragma once

#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);
// Appends the code point's UTF-8 bytes (the caller passes only valid code points).
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace eng
