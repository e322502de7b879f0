/*
 * Turns property-list XML into a tree of PlistValue and looks values up in it. pugixml parses the
 * text, parsePlist picks the single element under plist, and convert walks down from there,
 * filling the value its caller passes in. A failure at any depth returns false all the way up, so
 * the caller gets a whole tree or nothing.
 */
#include "engine/assets/Plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

std::optional<int64_t> parseInteger(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so "+12" has to lose its sign first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" is caught by the end check;
    // a number too large for 64 bits sets ec.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

std::optional<double> parseReal(std::string_view s) {
    std::string text(s);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r'))
        ++end;
    // Text left after the number, as in "1.5x", is refused, and so are the infinities and NaN that
    // strtod accepts.
    if (text.empty() || !end || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool convert(const pugi::xml_node& node, PlistValue& out, int depth) {
    // The root is at depth 0 and each nested element adds one, so any element at depth 33 fails
    // the whole file. This bounds the recursion.
    if (depth > kMaxPlistDepth)
        return false;
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
        std::strcmp(name, "data") == 0) {
        out.kind = std::strcmp(name, "string") == 0 ? PlistValue::Kind::String
                   : std::strcmp(name, "date") == 0 ? PlistValue::Kind::Date
                                                    : PlistValue::Kind::Data;
        out.text = node.text().get();
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        auto value = parseInteger(node.text().get());
        if (!value)
            return false;
        out.kind = PlistValue::Kind::Integer;
        out.integer = *value;
        out.real = static_cast<double>(*value);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        auto value = parseReal(node.text().get());
        if (!value)
            return false;
        out.kind = PlistValue::Kind::Real;
        out.real = *value;
        // Casting a double beyond the int64_t range is undefined behaviour. The limit lies just
        // under the type's maximum of about 9.22e18; larger magnitudes leave integer at 0, while
        // -2.7 becomes -2.
        out.integer = std::fabs(*value) < 9.0e18 ? static_cast<int64_t>(*value) : 0;
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out.kind = PlistValue::Kind::Boolean;
        out.boolean = name[0] == 't';
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        out.kind = PlistValue::Kind::Array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            PlistValue item;
            if (!convert(child, item, depth + 1))
                return false;
            out.children.push_back(std::move(item));
        }
        return true;
    }
    if (std::strcmp(name, "dict") == 0) {
        out.kind = PlistValue::Kind::Dict;
        // Null means that no key is waiting. The pointer refers to text owned by the pugixml
        // document, which parsePlist keeps alive during the walk; an empty key element still gives
        // a non-null pointer.
        const char* pendingKey = nullptr;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::strcmp(child.name(), "key") == 0) {
                if (pendingKey)
                    return false; // a key without a value
                pendingKey = child.text().get();
                continue;
            }
            if (!pendingKey)
                return false; // a value without a key
            PlistValue value;
            if (!convert(child, value, depth + 1))
                return false;
            // Key and value are added together, and only after the value converted, so keys[i]
            // keeps naming children[i].
            out.keys.emplace_back(pendingKey);
            out.children.push_back(std::move(value));
            pendingKey = nullptr;
        }
        // A key still waiting at the end has no value, which makes the dict invalid.
        return pendingKey == nullptr;
    }
    return false;
}

} // namespace

// Searches in file order, so the first of two equal keys wins. The pointer leads into children and
// lasts only while this value is alive and unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
    if (kind != Kind::Dict)
        return nullptr;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return &children[i];
    return nullptr;
}

// A value of another kind gives null just as an absent key does: an integer 5 is not turned into
// "5".
const std::string* PlistValue::findString(std::string_view key) const {
    const PlistValue* value = find(key);
    return value && value->kind == Kind::String ? &value->text : nullptr;
}

std::optional<PlistValue> parsePlist(std::string_view xml) {
    pugi::xml_document document;
    // No entity expansion beyond the XML built-ins; DOCTYPE declarations are skipped.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return std::nullopt;
    const pugi::xml_node plist = document.child("plist");
    if (!plist)
        return std::nullopt;
    pugi::xml_node root;
    for (pugi::xml_node child = plist.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (root)
            return std::nullopt; // one root value only
        root = child;
    }
    if (!root)
        return std::nullopt;
    PlistValue value;
    if (!convert(root, value, 0))
        return std::nullopt;
    return value;
}

} // namespace eng
