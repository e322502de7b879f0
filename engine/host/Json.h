// A small JSON value with insertion-ordered objects, for the runner's state dumps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default; // null
    Json(std::nullptr_t) {}
    Json(bool b) : value_(b) {}
    Json(int i) : value_(static_cast<int64_t>(i)) {}
    Json(int64_t i) : value_(i) {}
    Json(uint64_t i) : value_(static_cast<int64_t>(i)) {}
    Json(double d) : value_(d) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    Json(Object o) : value_(std::move(o)) {}

    static Json array() { return Json(Array{}); }
    static Json object() { return Json(Object{}); }
    // Appends to an array or adds a member to an object.
    Json& push(Json value);
    Json& set(std::string key, Json value);

    std::string dump(int indent = 2) const;
    // Reads a whole JSON text (scenario tests read the runner's dumps back); null when the text
    // is not one well-formed value.
    static std::optional<Json> parse(std::string_view text);

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    const bool* asBool() const { return std::get_if<bool>(&value_); }
    const int64_t* asInt() const { return std::get_if<int64_t>(&value_); }
    const double* asDouble() const { return std::get_if<double>(&value_); }
    const std::string* asString() const { return std::get_if<std::string>(&value_); }
    const Array* asArray() const { return std::get_if<Array>(&value_); }
    const Object* asObject() const { return std::get_if<Object>(&value_); }
    // The first member named `key` of an object, or null.
    const Json* find(std::string_view key) const;

private:
    void write(std::string& out, int indent, int depth) const;
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

} // namespace eng
