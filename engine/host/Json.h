// The JSON of the runner's state dumps and of the tests that read them back: nlohmann's
// insertion-ordered JSON, so a dump lists its members in the order they were set.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::ordered_json;

// The text of a dump: indented by `indent` (0: one line), ending in a newline. Bytes that are no
// UTF-8 become U+FFFD instead of failing the dump; numbers that are not finite are written null.
std::string dumpJson(const Json& json, int indent = 2);
// Reads a whole JSON text; nullopt when it is not one well-formed value, or nests deeper than a
// dump ever does (the writer recurses once per level).
std::optional<Json> parseJson(std::string_view text);
// The member `key` of an object, or null (also when `json` is no object).
const Json* member(const Json& json, std::string_view key);

} // namespace eng
