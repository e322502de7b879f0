// Apple XML property lists, read into a tree. Only what atlases need is interpreted (dict, array,
// string, integer, real, true/false, date and data kept as text); the reader is strict about
// structure (every dict key has one value) and limits nesting, because the bytes come from files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Date, Data, Array, Dict };

    Kind kind = Kind::String;
    std::string text;                 // string, date and data contents
    int64_t integer = 0;              // integer (and real truncated)
    double real = 0;                  // real (and integer widened)
    bool boolean = false;             // true / false
    std::vector<std::string> keys;    // dict: keys[i] names children[i]
    std::vector<PlistValue> children; // dict values or array items

    // The value of `key` in a dict; null when absent or when this is not a dict.
    const PlistValue* find(std::string_view key) const;
    const std::string* findString(std::string_view key) const;
    bool isDict() const { return kind == Kind::Dict; }
};

// Dicts and arrays nested deeper than this make the file invalid.
inline constexpr int kMaxPlistDepth = 32;

// The root value of the plist; nullopt when the text is not a well-formed property list.
std::optional<PlistValue> parsePlist(std::string_view xml);

} // namespace eng
