/*
 * Wraps the JSON library so that bad input or odd bytes come back as values, not exceptions.
 */
#include "engine/host/Json.h"

namespace eng {

namespace {
constexpr int kMaxDepth = 256;
} // namespace

std::string dumpJson(const Json& json, int indent) {
    // The library writes a single line only for a negative indent, so 0 is passed as -1.
    return json.dump(indent > 0 ? indent : -1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<Json> parseJson(std::string_view text) {
    bool tooDeep = false;
    const Json::parser_callback_t watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            tooDeep = true;
        return !tooDeep; // what lies deeper is dropped, so it is never built
    };
    // The last argument turns exceptions off; a syntax error yields a discarded value instead.
    Json value = Json::parse(text.begin(), text.end(), watchDepth, false);
    if (value.is_discarded() || tooDeep)
        return std::nullopt;
    return value;
}

const Json* member(const Json& json, std::string_view key) {
    if (!json.is_object())
        return nullptr;
    // The returned pointer points into the object and lives no longer than it.
    const auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

} // namespace eng
