#include "engine/host/Json.h"

#include <cmath>
#include <cstdio>

namespace eng {

Json& Json::push(Json value) {
    if (!std::holds_alternative<Array>(value_))
        value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

Json& Json::set(std::string key, Json value) {
    if (!std::holds_alternative<Object>(value_))
        value_ = Object{};
    std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
    return *this;
}

namespace {

void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c); // UTF-8 passes through
            }
        }
    }
    out += '"';
}

} // namespace

std::string Json::dump(int indent) const {
    std::string out;
    write(out, indent, 0);
    out += '\n';
    return out;
}

void Json::write(std::string& out, int indent, int depth) const {
    auto newline = [&](int d) {
        if (indent > 0) {
            out += '\n';
            out.append(static_cast<size_t>(indent * d), ' ');
        }
    };
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (auto* b = std::get_if<bool>(&value_)) {
        out += *b ? "true" : "false";
    } else if (auto* i = std::get_if<int64_t>(&value_)) {
        out += std::to_string(*i);
    } else if (auto* d = std::get_if<double>(&value_)) {
        if (!std::isfinite(*d)) {
            out += "null";
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", *d);
            out += buf;
        }
    } else if (auto* s = std::get_if<std::string>(&value_)) {
        writeString(out, *s);
    } else if (auto* a = std::get_if<Array>(&value_)) {
        if (a->empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (size_t k = 0; k < a->size(); ++k) {
            if (k)
                out += ',';
            newline(depth + 1);
            (*a)[k].write(out, indent, depth + 1);
        }
        newline(depth);
        out += ']';
    } else if (auto* o = std::get_if<Object>(&value_)) {
        if (o->empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (size_t k = 0; k < o->size(); ++k) {
            if (k)
                out += ',';
            newline(depth + 1);
            writeString(out, (*o)[k].first);
            out += indent > 0 ? ": " : ":";
            (*o)[k].second.write(out, indent, depth + 1);
        }
        newline(depth);
        out += '}';
    }
}

} // namespace eng
