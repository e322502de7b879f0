// Conversions between wide texts and byte texts in which every byte is one character
// 0..255. They are exact only for characters up to U+00FF: a wider character keeps just its
// low byte, so texts in other scripts must go through the text streams' encodings instead.
#pragma once

#include <string>

// Each character's low byte; empty for null.
std::string GE_U2A(wchar_t const* text);
// Each byte as the character 0..255; empty for null.
std::wstring GE_A2U(char const* text);
