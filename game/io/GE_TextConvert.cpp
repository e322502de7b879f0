/*
 * Converts between wide and byte texts one character at a time, stopping at the terminating 0.
 */
#include "game/io/GE_TextConvert.h"

std::string GE_U2A(wchar_t const* text) {
    std::string narrow;
    for (; text != nullptr && *text != L'\0'; ++text)
        narrow.push_back(static_cast<char>(static_cast<unsigned int>(*text) & 0xFF));
    return narrow;
}

std::wstring GE_A2U(char const* text) {
    std::wstring wide;
    // Going through unsigned char keeps byte 0xE9 as 233 even where char is signed.
    for (; text != nullptr && *text != '\0'; ++text)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*text)));
    return wide;
}
