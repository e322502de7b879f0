// Whole-text number parsing in the "C" notation, as std::from_chars does it. A standard library
// without floating-point from_chars (emscripten's) gets the same through strtod.
#pragma once

#include <charconv>
#include <string_view>

#if !defined(__cpp_lib_to_chars)
#include <cstdlib>
#include <string>
#endif

namespace eng {

// True when all of `text` is one decimal floating-point number (as from_chars reads it).
inline bool parseDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
#else
    // strtod also takes leading blanks, a '+' and hexadecimal, which from_chars does not.
    if (text.empty() || text[0] == '+' || text[0] == ' ' || text[0] == '\t' || text[0] == '\n' ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return false;
    out = value;
    return true;
#endif
}

} // namespace eng
