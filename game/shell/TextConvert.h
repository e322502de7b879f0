// Number-to-text conversions for labels and dialog texts.
#pragma once

#include <locale>
#include <sstream>
#include <string>

// The text a default-formatted output stream gives: integers in decimal with "-" for negatives,
// floats with 6 significant digits in the shorter of fixed and scientific notation and no
// trailing zeros (256000.0f gives "256000", 0.5f gives "0.5").
template <typename T> std::string toText(T value) {
    std::ostringstream out;
    // A global locale with digit grouping must not change what the player reads.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// All texts of the game are UTF-8 already; labels still pass through here so that every text
// takes the same road to the screen.
inline std::string asLabelText(const std::string& text) {
    return text;
}
